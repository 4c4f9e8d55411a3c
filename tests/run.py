"""Runs the unit tests and the journeys side by side, and reports them together."""

import argparse
import concurrent.futures
import importlib
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import traceback

JOURNEYS = pathlib.Path(__file__).resolve().parent / "journeys"
sys.path.insert(0, str(JOURNEYS))

from harness import Stage  # noqa: E402

UNIT_PROGRAMS = ["engine-tests", "game-tests", "backend-tests"]
UNIT_TIMEOUT_SECONDS = 900


def journey_names():
    return sorted(path.stem.replace("_", "-") for path in JOURNEYS.glob("*.py"))


def run_units(program, options):
    """Returns (passed, failed, what to print)."""
    with tempfile.NamedTemporaryFile(suffix=".json") as report:
        run = subprocess.run([options.build / program, "--gtest_brief=1", f"--gtest_output=json:{report.name}"],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace",
                             timeout=UNIT_TIMEOUT_SECONDS)
        counts = json.loads(report.read() or '{"tests": 0, "failures": 0}')
    failed = max(counts["failures"], 1) if run.returncode else 0
    return counts["tests"] - counts["failures"], failed, run.stdout if failed else ""


def run_journey(name, options):
    stage = Stage(name, options)
    try:
        with stage:
            importlib.import_module(name.replace("-", "_")).journey(stage)
        return 1, 0, ""
    except Exception:
        return 0, 1, traceback.format_exc() + stage.evidence()


def timed(job, name, options):
    start = time.monotonic()
    passed, failed, details = job(name, options)
    print(f"{details}{'FAIL' if failed else 'ok  '} {name} ({time.monotonic() - start:.0f} s)", flush=True)
    return passed, failed


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=lambda path: pathlib.Path(path).resolve(), required=True)
    parser.add_argument("--units", action="store_true")
    parser.add_argument("--journeys", nargs="*", metavar="NAME", help="all of them when none is named")
    parser.add_argument("--shots", type=lambda path: pathlib.Path(path).resolve(), help="draw, and save pictures here")
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--language", default="en", help="the players' system language: en, de or ja")
    parser.add_argument("--jobs", type=int, default=max(1, os.cpu_count() // 3))
    options = parser.parse_args()
    for name in set(options.journeys or []) - set(journey_names()):
        parser.exit(2, f"there is no journey '{name}'; there are: {', '.join(journey_names())}\n")

    jobs = [(run_units, program) for program in UNIT_PROGRAMS if options.units]
    if options.journeys is not None:
        jobs += [(run_journey, name) for name in options.journeys or journey_names()]
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(lambda job: timed(*job, options), jobs))
    passed, failed = (sum(result[column] for result in results) for column in (0, 1))
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

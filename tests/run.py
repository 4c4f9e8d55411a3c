"""Runs the unit tests and the journeys side by side, and reports them together."""

import argparse
import concurrent.futures
import fcntl
import functools
import importlib
import json
import os
import pathlib
import re
import resource
import shutil
import subprocess
import sys
import time
import traceback

JOURNEYS = pathlib.Path(__file__).resolve().parent / "journeys"
SOAK_RUNS = JOURNEYS.with_name("soak")
OUTSIDER = JOURNEYS.with_name("outsider")
sys.path[:0] = [str(JOURNEYS), str(SOAK_RUNS), str(JOURNEYS.parent)]

from harness import SANITIZER_REPORT, Stage  # noqa: E402

UNIT_PROGRAMS = ["engine-tests", "game-tests", "backend-tests"]
# The long programs run in parts side by side, so that none of them holds the run up, under the sanitizers least of
# all. Each part gets the time limit of a whole program.
UNIT_PARTS = {"game-tests": 6, "backend-tests": 2}
UNIT_TIMEOUT_SECONDS = 900
# The cases that open thousands of sockets, or that time an honest player beside a flood: each runs alone once the
# others are over, so that it takes no open files from them and is slowed by none of them.
ALONE = {"slow-connections", "password-guesses"}
FUZZ_TARGETS = ["match-messages", "match-messages-to-clients", "relay-packets", "backend-requests", "archive", "bundle",
                "preferences"]
FUZZ_SECONDS = 60
FUZZ_SECONDS_PER_INPUT = 20


def names_in(folder):
    return sorted(path.stem.replace("_", "-") for path in folder.glob("*.py"))


def unit_jobs(program):
    """The parts of a unit program, as (name, part, parts)."""
    parts = UNIT_PARTS.get(program, 1)
    return [(program if parts == 1 else f"{program} {part + 1}/{parts}", part, parts) for part in range(parts)]


def run_units(name, options, program, part, parts):
    """Returns (passed, failed, what to print). The program's fixtures make their folders in a scratch folder of its
    own under the build folder, which goes when the program ends, however it ends."""
    scratch = options.build / "units" / name.replace(" ", "-").replace("/", "-of-")
    shutil.rmtree(scratch, ignore_errors=True)
    scratch.mkdir(parents=True)
    report = scratch / "report.json"
    environment = {**os.environ, "TMPDIR": str(scratch), "GTEST_TOTAL_SHARDS": str(parts),
                   "GTEST_SHARD_INDEX": str(part)}
    try:
        run = subprocess.run([options.build / program, "--gtest_brief=1", f"--gtest_output=json:{report}"],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace",
                             timeout=UNIT_TIMEOUT_SECONDS, env=environment)
        output, returncode = run.stdout, run.returncode
    except subprocess.TimeoutExpired as timeout:
        # What it printed comes as bytes here, whatever the run was told.
        output = timeout.output.decode(errors="replace") if isinstance(timeout.output, bytes) else timeout.output or ""
        output, returncode = f"{output}\n{name} was still running after {UNIT_TIMEOUT_SECONDS} s\n", -1
    counts = json.loads(report.read_text() if report.exists() else '{"tests": 0, "failures": 0}')
    shutil.rmtree(scratch, ignore_errors=True)
    failed = max(counts["failures"], 1) if returncode or SANITIZER_REPORT.search(output) else 0
    return counts["tests"] - counts["failures"], failed, output if failed else ""


def run_journey(name, options, package="", keep_folder=True):
    stage = Stage(name, options)
    try:
        with stage:
            importlib.import_module(package + name.replace("-", "_")).journey(stage)
        if not keep_folder:
            shutil.rmtree(stage.folder, ignore_errors=True)
        return 1, 0, ""
    except Exception:
        failure = traceback.format_exc()
        # What the logs hold helps to read the failure, and failing to gather it costs nothing else.
        try:
            return 0, 1, failure + stage.evidence()
        except Exception as error:
            return 0, 1, f"{failure}(its logs could not be read: {error})\n"


def run_outsider(name, options):
    """A case of tests/outsider: a journey whose attack speaks only the wire, in a package of its own so that its
    names cannot meet the journeys'."""
    return run_journey(name, options, package="outsider.")


def run_fuzzer(target, options):
    """The corpus grows from run to run, and the input of a finding is saved beside it. In a minute, weighing the
    rarity of what each input reaches costs more time than it saves: it took three quarters of some targets' time."""
    corpus = options.build / "fuzz" / target
    # A target's worlds and fixtures make folders that its end may leave behind: they stay in the build folder, from
    # one start to the next, and not in the system's temporary folder.
    scratch = options.build / "fuzz" / "scratch" / target
    shutil.rmtree(scratch, ignore_errors=True)
    scratch.mkdir(parents=True)
    run = subprocess.run([options.build / "tumblewick-fuzz", target, corpus, f"-max_total_time={FUZZ_SECONDS}",
                          f"-timeout={FUZZ_SECONDS_PER_INPUT}", f"-artifact_prefix={corpus}-", "-verbosity=0",
                          "-print_funcs=0", "-print_final_stats=1", "-entropic=0"],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace",
                         timeout=UNIT_TIMEOUT_SECONDS, env={**os.environ, "TMPDIR": str(scratch)})
    if run.returncode:
        return 0, 1, run.stdout
    inputs = re.search(r"number_of_executed_units: (\d+)", run.stdout)[1]
    return 1, 0, f"{target}: {inputs} inputs\n"


def timed(name, job):
    """Runs a job, and prints and counts whatever it gave, its own failure included."""
    start = time.monotonic()
    try:
        passed, failed, details = job()
    except Exception:
        passed, failed, details = 0, 1, traceback.format_exc()
    print(f"{details}{'FAIL' if failed else 'ok  '} {name} ({time.monotonic() - start:.0f} s)", flush=True)
    return passed, failed


def raise_open_files_limit():
    """A login is often given a soft limit of 1024 open files, fewer than a flood and its backend hold: the soft limit
    goes up to the hard one, for this run and the programs that it starts."""
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    if soft == hard:
        return
    try:
        resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    except (ValueError, OSError):
        pass


def in_language(options, language):
    """The options of the same run for players whose system speaks another language."""
    return argparse.Namespace(**{**vars(options), "language": language})


def hold_build(build):
    """Locks the build folder's scratch space for this run's lifetime; False when another run holds it."""
    global _build_lock
    build.mkdir(parents=True, exist_ok=True)
    _build_lock = open(build / ".test-run.lock", "w")
    try:
        fcntl.flock(_build_lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return True
    except BlockingIOError:
        return False


_build_lock = None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=lambda path: pathlib.Path(path).resolve(), required=True)
    parser.add_argument("--units", nargs="*", metavar="PROGRAM", help="the usual three when none is named")
    parser.add_argument("--journeys", nargs="*", metavar="NAME", help="all of them when none is named")
    parser.add_argument("--outsider", nargs="*", metavar="NAME", help="the attacks on the wire, likewise")
    parser.add_argument("--soak", nargs="*", metavar="NAME", help="the long runs, likewise")
    parser.add_argument("--fuzz", nargs="*", metavar="NAME", help="the fuzzer's targets, likewise")
    parser.add_argument("--shots", type=lambda path: pathlib.Path(path).resolve(), help="draw, and save pictures here")
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--language", default="en", help="the players' system language: en, de or ja")
    parser.add_argument("--also-in", nargs="*", default=[], metavar="LANGUAGE",
                        help="run the journeys again for players whose system speaks these languages")
    parser.add_argument("--names-only", action="store_true", help="check the names given, and run nothing")
    parser.add_argument("--jobs", type=int, default=max(1, os.cpu_count() // 3))
    options = parser.parse_args()

    jobs, alone = [], []
    if options.units is not None:
        jobs += [(name, functools.partial(run_units, name, options, program, part, parts))
                 for program in options.units or UNIT_PROGRAMS for name, part, parts in unit_jobs(program)]
    for kind, job, known in (("journeys", run_journey, names_in(JOURNEYS)),
                             ("outsider", run_outsider, names_in(OUTSIDER)), ("soak", run_journey, names_in(SOAK_RUNS)),
                             ("fuzz", run_fuzzer, FUZZ_TARGETS)):
        if (wanted := getattr(options, kind)) is None:
            continue
        for name in set(wanted) - set(known):
            parser.exit(2, f"there is no '{name}'; there are: {', '.join(known)}\n")
        for name in wanted or known:
            (alone if name in ALONE else jobs).append((name, functools.partial(job, name, options)))
            if kind == "journeys":
                # Their folders, of some 50 MB each, stay only when they fail.
                jobs += [(f"{name} ({language})",
                          functools.partial(job, name, in_language(options, language), keep_folder=False))
                         for language in options.also_in]
    if options.names_only:
        return 0
    raise_open_files_limit()
    # The stories and fuzz runs keep their folders under the build folder by name, so two runs on one build would
    # empty each other's folders mid-run: the second one is refused.
    uses_folders = any(getattr(options, kind) is not None for kind in ("journeys", "outsider", "soak", "fuzz"))
    if uses_folders and not hold_build(options.build):
        parser.exit(2, f"another test run is using {options.build}: wait for it, or build elsewhere\n")
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(lambda job: timed(*job), jobs))
    results += [timed(*job) for job in alone]
    passed, failed = (sum(result[column] for result in results) for column in (0, 1))
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

"""Measures the real programs, adds the figures of tumblewick-bench, prints a table and writes them all as JSON."""

import argparse
import json
import pathlib
import re
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "journeys"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))

from harness import Stage, together  # noqa: E402
from steps import launch, lobby, match  # noqa: E402

SKILL = "Terminator"
# Other work on the machine only adds time, so the best of a few runs counts.
RUNS = 3
# Sent at once and with short frames, since the drive sleeps out a frame whenever it has to wait for a command.
DRAW_HOME = ["await MainMenu/Play 60", "fps 1000", "speed 1", "wait 0.0001", "drawn"]


def peak_megabytes(player):
    status = pathlib.Path(f"/proc/{player.program.process.pid}/status").read_text()
    return int(re.search(r"VmHWM:\s*(\d+) kB", status)[1]) / 1024


def unseen_matches(stage):
    """Each figure is that of the level which is worst at it."""
    def run(level):
        player = stage.player("bots", scene="LevelTrial", testbed=True)
        figures = player.do("time-match", level, SKILL, 0), peak_megabytes(player)
        player.quit()
        return figures

    speeds, peaks = zip(*(max(run(level) for _ in range(RUNS)) for level in match.level_ids()))
    return {"sim_speed": min(speeds), "sim_peak_mb": max(peaks)}


def drawn_rounds(stage):
    """Each figure is that of the level which is worst at it."""
    stage.environment["LIBGL_ALWAYS_SOFTWARE"] = "1"
    rounds = []
    for level in match.level_ids():
        player = stage.player("viewer", scene="LevelTrial", testbed=True, draws=True)
        rounds.append(player.do("time-frames", level, SKILL, 0))
        player.quit()
    slow_frames = [sorted(frame["seconds"] for frame in frames)[len(frames) * 95 // 100] for frames in rounds]
    return {"frame_p95_ms": 1000 * max(slow_frames),
            "frame_triangles": max(frame["triangles"] for frames in rounds for frame in frames),
            "frame_draws": max(frame["draws"] for frames in rounds for frame in frames)}


def second_launch(stage):
    """From the program's start until the home panel is drawn. At full speed the game's fixed waits take no time."""
    stage.start_backend()
    player = launch.new_guest(stage, draws=True)

    def relaunch():
        player.quit()
        start = time.monotonic()
        player.start()
        player.program.write_line("\n".join(DRAW_HOME))
        answers = [player.program.read_line(60) for _ in DRAW_HOME]
        assert json.loads(answers[-1])["draws"] > 0, answers
        return time.monotonic() - start

    return {"launch_work_ms": 1000 * min(relaunch() for _ in range(RUNS))}


def round_traffic(stage):
    """Of the busiest client, with the IP and UDP headers, while four people shoot without a pause."""
    stage.start_backend()
    players = [launch.new_guest(stage, name) for name in ("ann", "bob", "cat", "dan")]
    for player in players:
        player.do("speed 1")
    together(players, lobby.open_choices)
    code = lobby.host(players[0])
    for guest in players[1:]:
        lobby.join(guest, code)
    together(players, lambda player: player.tap("ReadyUp"))

    def play(player):
        match.await_play(player)
        before, start = sum(player.do("traffic").values()), time.monotonic()
        match.play_round(player)
        return (sum(player.do("traffic").values()) - before) / (time.monotonic() - start)

    return {"client_bytes_per_s": max(together(players, play)[1:])}


def rounds_under_reset_flood(stage):
    """An honest player's sign-in, launch and report while two hundred strangers post made-up reset codes."""
    from outsider import password_guesses
    from outsider.wire import Wire
    from outsider.wire.floods import honest_member

    url = stage.start_backend().url
    slowest, _, failed = password_guesses.honest_rounds_under_flood(url, honest_member(Wire(url)))
    assert not failed, f"{failed} honest rounds failed"
    return {"reset_flood_round_p95_s": slowest}


def compiled_benchmarks(stage):
    lines = subprocess.check_output([stage.build / "tumblewick-bench"], text=True).splitlines()
    return {key: float(value) for key, value in map(str.split, lines)}


BENCHMARKS = {each.__name__: each
              for each in (unseen_matches, drawn_rounds, second_launch, round_traffic, rounds_under_reset_flood,
                           compiled_benchmarks)}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build", type=lambda path: pathlib.Path(path).resolve())
    parser.add_argument("json", type=pathlib.Path)
    parser.add_argument("--only", choices=BENCHMARKS, nargs="+", default=BENCHMARKS)
    parser.set_defaults(shots=None, size="1280x720", language="en")
    options = parser.parse_args()

    figures = {}
    for name in options.only:
        with Stage(f"bench-{name}", options) as stage:
            for key, value in BENCHMARKS[name](stage).items():
                figures[key] = value
                print(f"{key:<26}{value:>12,.3f}", flush=True)
    options.json.write_text(json.dumps(figures, indent=2) + "\n")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Lets four bots play a match off-screen, and prints the scoreboard. ./play runs it where there is no display."""

import argparse
import json
import pathlib
import subprocess
import sys
import tempfile

ROUNDS = 2
LOOK_SECONDS = 0.02
PATIENCE_SECONDS = 120
PICTURES_AT_TIME_LEFT = (36, 23, 10)
# From the end of a round until its results have been counted up.
TALLY_SECONDS = 8


class Game:
    def __init__(self, process):
        self._process = process

    def do(self, command):
        print(command, file=self._process.stdin, flush=True)
        answer = self._process.stdout.readline().strip()
        if not answer or answer.startswith("error: "):
            sys.exit(f"{command}: {answer or 'the game has ended'}")
        return None if answer == "ok" else json.loads(answer)

    def run_until(self, condition, command="match"):
        for _ in range(int(PATIENCE_SECONDS / LOOK_SECONDS)):
            if (state := self.do(command)) and condition(state):
                return state
            self.do(f"wait {LOOK_SECONDS}")
        sys.exit(f"the match is stuck at {state}; errors: {self.do('errors')}")


def watch_round(game, number, pictures):
    game.run_until(lambda state: state["round"] == number and state["playing"])
    for time_left in PICTURES_AT_TIME_LEFT:
        game.run_until(lambda state: state["timeLeft"] <= time_left)
        game.do(f"shot {pictures}/round-{number}-at-{time_left}.png")
    game.run_until(lambda state: not state["playing"])
    final = number == ROUNDS
    results = game.run_until(lambda state: state["final"] == final, "results")
    # The last results would report the match to a server, and the bots have no account.
    if not final:
        game.do(f"wait {TALLY_SECONDS}")
        game.do(f"shot {pictures}/round-{number}-results.png")
    return results


def scoreboard(results):
    """The lines of the results screen once its magnets have stolen: best place first, and equal places in the
    order of its rows."""
    seats = sorted(results["seats"], key=lambda seat: seat["place"])
    return [f"{seat['place']}. {seat['name']:<14}{seat['score']:>7,}" for seat in seats]


def print_scoreboard(title, results):
    print(f"\n{title}")
    for line in scoreboard(results):
        print(f"  {line}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("drive", help="the tumblewick-drive program")
    parser.add_argument("pictures", type=pathlib.Path, help="the folder for the screenshots")
    options = parser.parse_args()
    options.pictures.mkdir(parents=True, exist_ok=True)

    with tempfile.TemporaryDirectory() as data, open(options.pictures / "game.log", "w") as log:
        command = [options.drive, "--data", data, "--scene", "BotMatch", "--speed", "max"]
        with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True) as process:
            game = Game(process)
            for number in range(1, ROUNDS + 1):
                print_scoreboard(f"Scoreboard at the end of round {number}", watch_round(game, number, options.pictures))
            errors = game.do("errors")
            game.do("quit")
    print(f"\nScreenshots are in {options.pictures.resolve()}")
    if errors:
        sys.exit("The game logged errors:\n" + "\n".join(errors))


if __name__ == "__main__":
    main()

"""Playing a match. A player's `match` command gives the round, the time left and the seats."""

import pathlib
import re

LOOK_SECONDS = 0.25
ROUND_SECONDS = 45
CATALOGUE = pathlib.Path(__file__).resolve().parents[3] / "assets" / "catalogues" / "levels.yaml"


def level_ids():
    return [int(number) for number in re.findall(r"\bID: (\d+)", CATALOGUE.read_text())]


def await_match(player, condition, seconds=120):
    """Lets the game run until the condition holds for the match's state, and returns that state."""
    for _ in range(int(seconds / LOOK_SECONDS)):
        if (state := player.do("match")) and condition(state):
            return state
        player.wait(LOOK_SECONDS)
    raise AssertionError(f"{player.name} still waits after {seconds} s; the match is {state}")


def await_play(player, round_number=1):
    """Waits out the loading, the intro and the countdown of that round."""
    return await_match(player, lambda state: state["playing"] and state["round"] == round_number)


def await_round_end(player):
    return await_match(player, lambda state: not state["playing"])


def shoot(player, seconds):
    """Taps at targets for that long, or until the round ends."""
    player.do("shoot", seconds)


def play_round(player, round_number=1):
    """Shoots through a whole round, and returns the state at its end."""
    state = await_play(player, round_number)
    while state and state["playing"]:
        shoot(player, ROUND_SECONDS)
        state = player.do("match")
    return state


def own_seat(state):
    return next(seat for seat in state["seats"] if seat["local"])


def scores(state):
    """By seat number."""
    return {seat["seat"]: seat["score"] for seat in state["seats"]}


def seat(state, number):
    return next(each for each in state["seats"] if each["seat"] == number)

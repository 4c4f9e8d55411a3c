"""From the home panel, through the lobby and the level reveal, to the game scene."""

import contextlib

from harness import CommandError, expect
from steps import match

GLANCE_SECONDS = 0.1


def await_text(player, target, text, seconds=60):
    for _ in range(int(seconds / GLANCE_SECONDS)):
        # One look, not two: a player in a lobby runs on between commands, and the target may go meanwhile.
        with contextlib.suppress(CommandError):
            if player.do("text", target) == text:
                return
        player.wait(GLANCE_SECONDS)
    raise AssertionError(f"{player.name} never saw {text!r} in {target}")


def open_choices(player):
    player.tap("MainMenu/Play")
    player.see("Choices")


def press_quick_match(player):
    """From the choices, until the player is seated."""
    player.tap("QuickMatch")
    player.see("@GatheringPlayers")


def start_quick_match(player):
    """From the home panel until the game scene loads. Returns the levels' names."""
    open_choices(player)
    press_quick_match(player)
    return await_game(player)


def host(player):
    """Opens a lobby for friends, from the choices, and returns its code."""
    player.tap("HostLobby")
    player.see("JoinCode")
    return player.text("JoinCode")


def enter_code(player, code):
    player.tap("JoinLobby")
    player.type("TextEditPanel/Input", code)
    player.tap("TextEditPanel/Button1")


def join(player, code):
    enter_code(player, code)
    player.see("JoinCode")
    expect(player.text("JoinCode"), code)


def seat_name(player, seat):
    """Waits until somebody stands on that pedestal."""
    player.see(f"Seat{seat}/Name")
    return player.text(f"Seat{seat}/Name")


def revealed_levels(player):
    player.see("Pick2/LevelName", 120)
    return [player.text(f"Pick{number}/LevelName") for number in (1, 2)]


def await_game(player):
    """Returns the names of the levels that are revealed on the way."""
    levels = revealed_levels(player)
    player.gone("LevelPicker", 120)
    return levels


def await_game_scene(player):
    """Until the game scene loads. The host loads it when its own reveal ends, which cuts short the reveal of a guest
    that a busy machine held up as the levels were drawn."""
    match.await_match(player, lambda _: True)

"""The settings in a match: the debug switches, and forfeiting, which works twice in a row and no more."""

from harness import expect
from steps.launch import at_menu, new_guest
from steps.match import await_match, await_play
from steps.options import answer, enter_debug_password


def open_settings_in_match(player):
    player.do("open-scene BotMatch")
    await_play(player)
    player.tap("InGameUI/Settings")
    player.see("GameSettings/Forfeit")


def stop_and_start_the_clock(player):
    enter_debug_password(player, "GameSettings")
    player.tap("GameSettings/Debug", "DebugPage/Timer")
    stopped_at = player.do("match")["timeLeft"]
    player.wait(3)
    player.shot("debug")
    expect(player.do("match")["timeLeft"], stopped_at)
    player.tap("DebugPage/Timer", "GameSettings/Debug")
    await_match(player, lambda state: state["timeLeft"] < stopped_at, 5)


def forfeit(player):
    player.tap("GameSettings/Forfeit")
    answer(player, "@ForfeitBody")
    at_menu(player)
    expect(player.do("match"), False)


def journey(stage):
    stage.start_backend()
    player = new_guest(stage, testbed=True)
    open_settings_in_match(player)
    stop_and_start_the_clock(player)
    expect(player.sees("GameSettings/Notifications"), False)
    forfeit(player)
    open_settings_in_match(player)
    forfeit(player)

    open_settings_in_match(player)
    player.tap("ForfeitInfo")
    answer(player, "@ForfeitInfoBody")
    player.shot("refused")
    expect([item["enabled"] for item in player.do("dump") if item["name"] == "Forfeit"], [False])
    player.tap("GameSettings/Debug", "DebugPage/Quit")
    at_menu(player)
    expect(player.errors(), [])

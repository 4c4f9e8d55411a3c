"""Alone, bots fill the lobby. Four players of one bracket who press Play in time share a lobby and a match. A lobby
that bots have filled is not offered to the next player."""

from harness import expect, together
from steps import launch, lobby, match

SPEED = 1


def alone(stage):
    player = launch.new_guest(stage, "loner")
    player.shot("home")
    lobby.open_choices(player)
    player.wait(1)
    player.shot("choices")
    player.tap("QuickMatch")
    player.see("StartTimer")
    expect(player.text("StartTimer/Seconds"), "14")
    assert not player.sees("Seat2/Name"), "a bot came before its time"
    expect(len({lobby.seat_name(player, seat) for seat in (1, 2, 3, 4)}), 4)
    player.wait(1.5)
    player.shot("lobby")
    levels = lobby.revealed_levels(player)
    player.wait(0.6)
    player.shot("reveal")
    expect(len(set(levels)), 2)
    expect(len(match.await_play(player)["seats"]), 4)
    expect(player.errors(), [])
    player.quit()


def four_strangers(stage):
    players = [stage.player(name, speed=SPEED) for name in ("ann", "bob", "cat", "dan")]
    together(players, launch.start_as_guest)
    names = [player.text("Me/Name") for player in players]
    together(players, lobby.open_choices)
    lobby.press_quick_match(players[0])
    together(players[1:], lobby.press_quick_match)
    for seated in together(players, lambda player: [lobby.seat_name(player, seat) for seat in (1, 2, 3, 4)]):
        expect(sorted(seated), sorted(names))
    levels = together(players, lobby.await_game)
    expect(levels, [levels[0]] * 4)
    states = together(players, match.await_play)
    expect({match.own_seat(state)["seat"] for state in states}, {1, 2, 3, 4})
    expect([player.errors() for player in players], [[]] * 4)


def no_seat_is_left_for_bots(stage):
    """Bots have taken the last seats of a lobby, whose match is about to start: a player who presses Quick Match now
    is not sent there, but opens a lobby of their own."""
    late = launch.new_guest(stage, "late", speed=SPEED)
    name = late.text("Me/Name")
    lobby.open_choices(late)
    host = launch.new_guest(stage, "host", speed=SPEED)
    lobby.open_choices(host)
    lobby.press_quick_match(host)
    host.see("Seat4/Name")
    # Its next second, at which the match starts, is far off now.
    host.do("speed", 0.1)
    late.tap("QuickMatch")
    late.see("StartTimer")
    assert int(late.text("StartTimer/Seconds")) > 6, "the late player is in the full lobby"
    expect(lobby.seat_name(late, 1), name)
    assert not late.sees("@DisconnectReasonUnknown")
    host.do("speed", SPEED)
    expect(late.errors(), [])
    for player in (host, late):
        player.quit()


def journey(stage):
    stage.start_backend()
    alone(stage)
    four_strangers(stage)
    no_seat_is_left_for_bots(stage)

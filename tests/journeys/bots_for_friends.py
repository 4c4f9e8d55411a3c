"""A host starts a friends' lobby with bots. The lobby stays the friends' own, and a friend who comes during the
countdown plays the match in a seat of their own."""

from harness import expect, together
from steps import launch, lobby, match

SPEED = 1


def shows_the_friends_lobby(player, code, joining=False):
    """One who is joining sees the clock as soon as the lobby shows, and never a READY that decides nothing."""
    if joining:
        expect(player.text("JoinCode"), code)
        assert player.sees("StartTimer"), f"{player.name} sees no clock on joining"
    else:
        player.see("StartTimer")
        expect(player.text("JoinCode"), code)
    assert not player.sees("@GatheringPlayers"), f"{player.name} sees a public lobby"
    assert not player.sees("ReadyUp"), f"{player.name} may still ready up, which decides nothing now"
    assert not player.sees("StartWithBots"), f"{player.name} may start what has started"


def journey(stage):
    stage.start_backend()
    players = ann, bob, cat = [stage.player(name, speed=SPEED) for name in ("ann", "bob", "cat")]
    together(players, launch.start_as_guest)
    together(players, lobby.open_choices)

    code = lobby.host(ann)
    lobby.join(bob, code)
    ann.see("Seat2/Name")
    ann.tap("StartWithBots")
    together([ann, bob], lambda player: shows_the_friends_lobby(player, code))
    ann.shot("counting")

    lobby.join(cat, code)
    ann.see("Seat3/Name")
    shows_the_friends_lobby(cat, code, joining=True)
    cat.shot("joined")

    levels = together(players, lobby.await_game)
    expect(levels, [levels[0]] * len(players))
    states = together(players, match.await_play)
    seats = [match.own_seat(state) for state in states]
    expect([(seat["seat"], seat["bot"]) for seat in seats], [(1, False), (2, False), (3, False)])
    expect([seat["bot"] for seat in states[0]["seats"] if seat["seat"] == 4], [True])
    expect([player.errors() for player in players], [[]] * len(players))

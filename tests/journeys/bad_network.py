"""Two friends reach their match although a fifth of the datagrams is lost and the rest are late, mixed or doubled."""

from harness import expect, together
from steps import launch, lobby, match

SPEED = 1


def journey(stage):
    stage.start_backend()
    friends = ann, bob = [stage.player(name, speed=SPEED) for name in ("ann", "bob")]
    bob.do("network", 20, 100, 40, 5)
    together(friends, launch.start_as_guest)
    together(friends, lobby.open_choices)
    lobby.join(bob, lobby.host(ann))
    together(friends, lambda player: player.tap("ReadyUp"))

    levels = together(friends, lobby.await_game)
    expect(levels[0], levels[1])
    states = together(friends, match.await_play)
    expect([match.own_seat(state)["seat"] for state in states], [1, 2])
    expect([player.errors() for player in friends], [[], []])

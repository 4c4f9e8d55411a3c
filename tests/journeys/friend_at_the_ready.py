"""A friend arrives at the host in the very frame in which the last of the others readies up. Every peer then counts
the same countdown down, and the match that follows has the newcomer in it."""

from harness import expect, together
from steps import launch, lobby, match

SPEED = 1
# The newcomer's match traffic is this late each way, which leaves time to hold the host up while its seat record is
# on the way.
DELAY_MS = 2000


def journey(stage):
    backend = stage.start_backend()
    # Joining over so slow a link takes longer than a lobby waits for its first seat record by default.
    backend.admin("config", "TW_clientMatchmakingNoPlayerInfoTimeoutSeconds", 30)
    players = ann, bob, cat = [stage.player(name, speed=SPEED) for name in ("ann", "bob", "cat")]
    together(players, launch.start_as_guest)
    together(players, lobby.open_choices)

    code = lobby.host(ann)
    lobby.join(bob, code)
    ann.tap("ReadyUp")
    bob.see("Seat1/IsReady")

    cat.do("network", 0, DELAY_MS)
    lobby.join(cat, code)
    # Cat has been let in, and its seat record now travels to the host. Bob's ready mark must reach the host first,
    # and both in the same frame.
    ann.program.suspend()
    try:
        bob.tap("ReadyUp")
        bob.wait(DELAY_MS / 1000 + 1)
    finally:
        ann.program.resume()
    ann.see("Seat3/Name")

    together(players, lambda player: player.see("FriendsTimer"))
    together(players, lambda player: player.see("StartTimer"))
    levels = together(players, lobby.await_game)
    expect(levels, [levels[0]] * len(players))
    states = together(players, match.await_play)
    expect(sorted(match.own_seat(state)["seat"] for state in states), [1, 2, 3])
    expect([player.errors() for player in players], [[]] * len(players))

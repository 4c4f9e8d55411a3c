"""Friends meet by a code, ready up, and reach the same levels. Whoever cannot join is told why."""

from harness import expect, together
from steps import launch, lobby, match

SPEED = 1


def is_refused(player, code, message):
    lobby.enter_code(player, code)
    player.see(message)
    player.tap("@ContinueButton")
    player.gone(message)


def leave(player):
    player.tap("Matchmaking/Back", "@ButtonYes")
    launch.at_menu(player)


def journey(stage):
    backend = stage.start_backend()
    players = [stage.player(name, speed=SPEED) for name in ("ann", "bob", "cat", "dan", "eve")]
    ann, bob, cat, dan, eve = players
    together(players, launch.start_as_guest)
    together(players, lobby.open_choices)

    code = lobby.host(ann)
    ann.tap("CopyCode")
    expect(ann.do("clipboard"), code)
    is_refused(eve, "NOSUCH", "@ErrorLobbyNotFound")
    backend.admin("folders", 0, 999, "other")
    stranger = launch.new_guest(stage, "fay")
    lobby.open_choices(stranger)
    is_refused(stranger, code, "@ErrorLobbyVersionMistmatch")
    stranger.quit()
    for guest in (bob, cat, dan):
        lobby.join(guest, code)
    is_refused(eve, code, "@ErrorLobbyFull")

    cat.tap("ReadyUp")
    ann.see("Seat3/IsReady")
    ann.shot("four")
    together([cat, dan], leave)
    ann.gone("Seat3/Name")
    ann.gone("Seat4/Name")
    cat.quit()
    dan.quit()

    # Had the leaver's mark stayed, one more would make two marks for two seats.
    friends = [ann, bob]
    ann.tap("ReadyUp")
    bob.see("Seat1/IsReady")
    assert not bob.sees("FriendsTimer"), "the countdown began with one player ready"
    bob.tap("ReadyUp")
    together(friends, lambda player: player.see("FriendsTimer"))
    bob.tap("ReadyUp")
    together(friends, lambda player: player.gone("FriendsTimer"))
    ann.wait(4)
    assert ann.sees("ReadyUp") and not ann.sees("StartTimer"), "the cancelled countdown went on"

    bob.tap("ReadyUp")
    together(friends, lambda player: player.see("StartTimer"))
    levels = together(friends, lobby.await_game)
    expect(levels[0], levels[1])
    is_refused(eve, code, "@ErrorLobbyInProgress")
    states = together(friends, match.await_play)
    expect([match.own_seat(state)["seat"] for state in states], [1, 2])
    expect([player.errors() for player in (ann, bob, eve)], [[]] * 3)

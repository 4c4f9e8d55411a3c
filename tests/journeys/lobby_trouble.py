"""Whatever goes wrong on the way to a match, the player is told, and the next try begins afresh."""

import shutil

from harness import expect, together
from steps import launch, lobby

SPEED = 2


def is_sent_back(player, message):
    player.see(message)
    player.tap("@ContinueButton")
    player.see("Choices")


def services_fail_in_turn(backend, player):
    """The sign-in has been failing since before the launch."""
    player.tap("HostLobby")
    is_sent_back(player, "@CommErrorRetry")
    backend.admin("unforce")
    for path, message in (("secure/play/start", "PopupPanel"), ("relay/allocate", "@ErrorUnspecified"),
                          ("lobby/create", "@ErrorUnspecified")):
        backend.admin("force", path, 503, "--times", 1)
        player.tap("HostLobby")
        is_sent_back(player, message)
    expect(len(launch.requests(backend, "play/start")), 2)


def copy_account(player, folder):
    """Early, so that the copy makes up an identity of its own for the online services."""
    player.tap("Intro/Terms", "Intro/Play")
    player.see("QualityBlocker")
    player.quit()
    shutil.copytree(player.data, folder)
    player.start()


def an_account_gets_one_seat(stage, backend, host, code):
    """The guest's account, on a second device, tries twice and gives up."""
    twin = stage.player("twin", speed=SPEED)
    launch.at_menu(twin)
    lobby.open_choices(twin)
    joins = len(launch.requests(backend, "joinbycode"))
    lobby.enter_code(twin, code)
    twin.see("@DisconnectReasonUnknown")
    expect(len(launch.requests(backend, "joinbycode")), joins + 2)
    assert not host.sees("Seat3/Name"), "one account has two seats"
    twin.quit()


def the_lobby_cannot_go_public(backend, host, guest):
    backend.admin("force", "lobby/update", 503, "--times", 1)
    together([host, guest], lambda player: player.tap("ReadyUp"))
    is_sent_back(host, "@ErrorUnspecified")
    guest.see("@DisconnectReasonUnknown")
    guest.tap("PopupPanel/Button1")
    lobby.open_choices(guest)


def the_only_friend_leaves_at_the_last_moment(host, guest):
    code = lobby.host(host)
    expect([host.sees(target) for target in ("Seat2/Name", "Seat1/IsReady", "@Ready")], [False, False, True])
    lobby.join(guest, code)
    together([host, guest], lambda player: player.do("speed", 0.5))
    together([host, guest], lambda player: player.tap("ReadyUp"))
    guest.see("FriendsTimer")
    guest.tap("Matchmaking/Back", "@ButtonYes")
    host.gone("Seat2/Name")
    host.do("speed", SPEED)
    host.see("@GatheringPlayers")
    host.see("StartTimer")
    assert not host.sees("JoinCode") and not host.sees("ReadyUp"), "the friends' lobby is still shown"
    host.do("speed max")
    lobby.await_game(host)


def journey(stage):
    backend = stage.start_backend()
    backend.admin("force", "auth/anonymous", 503)
    players = [stage.player(name, speed=SPEED) for name in ("ann", "bob")]
    ann, bob = players
    launch.start_as_guest(ann)
    copy_account(bob, stage.folder / "twin")
    launch.at_menu(bob)
    together(players, lobby.open_choices)

    services_fail_in_turn(backend, ann)
    code = lobby.host(ann)
    lobby.join(bob, code)
    an_account_gets_one_seat(stage, backend, ann, code)
    the_lobby_cannot_go_public(backend, ann, bob)
    the_only_friend_leaves_at_the_last_moment(ann, bob)
    expect([player.errors(besides=["Code=503"]) for player in players], [[], []])

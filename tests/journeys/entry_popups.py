"""What waits for a player who is sent out of a match comes in turn: the reason, the news, and then an invitation."""

import json

from harness import expect
from steps import lobby
from steps.launch import new_guest
from steps.match import await_play
from steps.options import answer, open_side_menu
from steps.social import rename

HEADLINES = ["Ducks", "Fireworks", "Rain"]
LOBBY_SPEED = 1


def last_push(player):
    return json.loads((player.data / "notifications.json").read_text())["lastPushId"]


def invite(backend, player, code):
    """Returns once the push has arrived, which takes time on the wall clock."""
    before = last_push(player)
    player.do("speed", LOBBY_SPEED)
    backend.admin("push", "Dozer", "Come and play!", "--type", "FriendContestActivity", "--join-code", code)
    for _ in range(600):
        if last_push(player) != before:
            return
        player.wait(0.1)
    raise AssertionError("the push never arrived")


def reads_news(player):
    seen = []
    for _ in HEADLINES:
        seen.append(player.text("Story/Headline"))
        expect(player.sees("@Invite"), False)
        player.tap("Story/Continue")
        player.gone(f'"{seen[-1]}"')
    expect(sorted(seen), HEADLINES)


def journey(stage):
    backend = stage.start_backend()
    host, idler = new_guest(stage, "host"), new_guest(stage, "idler", testbed=True)
    rename(idler, "Dozer")
    host.do("speed", LOBBY_SPEED)
    lobby.open_choices(host)
    code = lobby.host(host)

    for headline in HEADLINES:
        backend.admin("news", headline, "Tonight at nine.", "--critical")
    lobby.start_quick_match(idler)
    await_play(idler)
    for _ in range(2):
        invite(backend, idler, code)
    idler.do("speed max")
    idler.do("disconnect Inactivity")

    idler.see("@DisconnectReasonInactivity")
    idler.wait(2)
    expect([idler.sees("Story"), idler.sees("@Invite")], [False, False])
    answer(idler, "@DisconnectReasonInactivity")
    reads_news(idler)
    idler.see('"Come and play!"')
    idler.wait(1)
    idler.shot("invitation")
    idler.do("speed", LOBBY_SPEED)
    idler.tap("@Join")
    expect(idler.text("JoinCode"), code)
    expect(lobby.seat_name(host, 2), "Dozer")

    idler.tap("Matchmaking/Back", "@ButtonYes")
    idler.see("MainMenu")
    idler.wait(2)
    expect(idler.sees("@Invite"), False)

    # An invitation accepted over the side menu puts it away before the lobby slides in.
    open_side_menu(idler)
    invite(backend, idler, code)
    idler.shot("invitation-over-the-side-menu")
    idler.tap("@Join")
    lobby.await_text(idler, "JoinCode", code)
    expect([idler.sees("SideMenu"), idler.sees("Dimming")], [False, False])
    idler.shot("joined-from-the-side-menu")
    expect(lobby.seat_name(host, 2), "Dozer")
    idler.tap("Matchmaking/Back", "@ButtonYes")
    idler.see("MainMenu")

    # An invitation also fetches a player out of another lobby.
    lobby.open_choices(idler)
    lobby.host(idler)
    invite(backend, idler, code)
    idler.tap("@Join")
    lobby.await_text(idler, "JoinCode", code)
    expect(lobby.seat_name(host, 2), "Dozer")
    expect(idler.errors(), [])

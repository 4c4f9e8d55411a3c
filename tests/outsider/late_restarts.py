"""A host starts its lobby's match again a few seconds before the match could have ended, and once more when it has.
Its guest, who played the first match to its end, is paid for it once; the host's restarts pay nobody twice."""

from .wire import Wire, sign_up_guest

# As the economy's rules have it: no match is shorter.
SHORTEST_MATCH_SECONDS = 88


def coins(player):
    return player.launch().record["playerResponse"]["sc"]


def journey(stage):
    url = stage.start_backend(fast_games=False).url
    host = sign_up_guest(Wire(url, source="127.0.0.2"), "Host")
    guest = sign_up_guest(Wire(url, source="127.0.0.3"), "Guest")
    clock = lambda seconds: stage.backend.admin("clock", str(seconds))

    host.online_id(with_account=True)
    guest.online_id(with_account=True)
    lobby = host.online("lobby/create", {"name": "n", "maxPlayers": 4, "isPrivate": True, "data": {}})
    assert lobby.ok, lobby
    joined = guest.online("lobby/joinbycode", {"code": lobby.record["code"]})
    assert joined.ok, joined
    lobby_id = lobby.record["id"]
    host.set_lobby_state(lobby_id, "1")
    before = {"host": coins(host), "guest": coins(guest)}

    # The backend's clock counts whole seconds and runs on meanwhile: a restart a second before the end could fall at
    # its very second, on a slow run, and be a match of its own.
    clock(SHORTEST_MATCH_SECONDS - 3)
    host.set_lobby_state(lobby_id, "0")
    host.set_lobby_state(lobby_id, "1")
    clock(5)
    paid = {}
    for name, player in (("guest", guest), ("host", host)):
        answer = player.report_match(lobby_id, placement=2)
        assert answer.ok, f"the {name} is not paid for the match that played to its end: {answer}"
        paid[name] = answer.record["scAwarded"]
        assert paid[name] > 0 and coins(player) == before[name] + paid[name], (name, answer)

    # The second start could have ended by now too, but nobody played two matches in its time.
    clock(SHORTEST_MATCH_SECONDS)
    for name, player in (("guest", guest), ("host", host)):
        again = player.report_match(lobby_id, placement=1)
        assert again.ok and again.record["scAwarded"] == paid[name], f"the {name}'s report again: {again}"
        assert coins(player) == before[name] + paid[name], f"the {name} was paid twice for one match"

    # A start that comes as long after the last one as a match takes is a match of its own.
    host.set_lobby_state(lobby_id, "0")
    host.set_lobby_state(lobby_id, "1")
    clock(SHORTEST_MATCH_SECONDS)
    for name, player in (("guest", guest), ("host", host)):
        assert player.report_match(lobby_id, placement=2).ok
        assert coins(player) == before[name] + 2 * paid[name], f"the {name} is not paid for the next match"

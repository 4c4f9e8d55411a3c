"""A host lets its guest in over the relay and keeps it there, but takes it out of the lobby just before it starts the
match. The guest, who played the match to its end, is paid for it all the same."""

from .wire import Wire, sign_up_guest
from .wire.relay import RelayPeer, bind_all

# As the economy's rules have it: no match is shorter.
SHORTEST_MATCH_SECONDS = 88


def journey(stage):
    url = stage.start_backend(fast_games=False).url
    host = sign_up_guest(Wire(url, source="127.0.0.2"), "Host")
    guest = sign_up_guest(Wire(url, source="127.0.0.3"), "Guest")
    host.online_id(with_account=True)
    guest_id = guest.online_id(with_account=True)

    ticket = host.online("relay/allocate", {"maxConnections": 4})
    assert ticket.ok, ticket
    code = host.online("relay/joincode", {"allocationId": ticket.record["allocationId"]})
    assert code.ok, code
    data = {"j": {"value": code.record, "index": 0}}
    lobby = host.online("lobby/create", {"name": "n", "maxPlayers": 4, "isPrivate": True, "data": data})
    assert lobby.ok, lobby
    lobby_id = lobby.record["id"]
    assert guest.online("lobby/joinbycode", {"code": lobby.record["code"]}).ok
    guest_ticket = guest.online("relay/join", {"joinCode": code.record})
    assert guest_ticket.ok, guest_ticket
    peers = [RelayPeer(ticket.record, source="127.0.0.2"), RelayPeer(guest_ticket.record, source="127.0.0.3")]
    try:
        assert bind_all(peers), "the host and its guest cannot bind"
        removed = host.online("lobby/removeplayer", {"lobbyId": lobby_id, "playerId": guest_id})
        assert removed.ok, removed
        host.set_lobby_state(lobby_id, "1")
    finally:
        for peer in peers:
            peer.close()

    stage.backend.admin("clock", str(SHORTEST_MATCH_SECONDS))
    answer = guest.report_match(lobby_id, placement=2)
    assert answer.ok and answer.record["scAwarded"] > 0, f"the guest is not paid for the match it played: {answer}"

"""Three strangers quick-join a public lobby, each bring their ticket to its relay once, and leave. Before the match
they hold its seats for nobody, so the lobby must give them up within seconds, as it gives up those of strangers who
never came."""

import struct
import time

from .wire import Wire
from .wire.lobbies import OPEN_STATE, new_secret, quick_join
from .wire.relay import DISCONNECT, RelayPeer, bind_all, pump_all

HOST_ADDRESS = "127.0.0.2"
# A little longer than the lobby lets a seat wait for its player.
GIVE_UP_SECONDS = 10


def journey(stage):
    backend = stage.start_backend()
    host_wire, host_secret = Wire(backend.url, source=HOST_ADDRESS), new_secret()
    ticket = host_wire.online("relay/allocate", {"maxConnections": 4}, host_secret).record
    code = host_wire.online("relay/joincode", {"allocationId": ticket["allocationId"]}, host_secret).record
    host = RelayPeer(ticket, source=HOST_ADDRESS)
    assert bind_all([host]), "the host cannot bind"
    data = {"j": {"value": code, "index": 0}, "s": OPEN_STATE}
    lobby = host_wire.online("lobby/create", {"name": "n", "maxPlayers": 4, "isPrivate": False, "data": data},
                             host_secret).record

    strangers = []
    for number in range(3):
        wire, secret = Wire(backend.url, source=f"127.0.0.{20 + number}"), new_secret()
        joined = quick_join(wire, secret)
        assert joined.ok and joined.record["id"] == lobby["id"], joined
        peer = RelayPeer(wire.online("relay/join", {"joinCode": code}, secret).record, source=wire.source)
        assert bind_all([peer]), "a stranger cannot bind"
        strangers.append(peer)
    pump_all([host, *strangers], 1.0)
    members = host_wire.online("lobby/get", {"lobbyId": lobby["id"]}, host_secret).record["playerIds"]
    assert len(members) == 4, members

    for peer in strangers:
        peer.send_datagram(peer.datagram(struct.pack(">BBHI", DISCONNECT, 0xFF, 0, 0)))
        peer.close()
    deadline = time.monotonic() + GIVE_UP_SECONDS
    while time.monotonic() < deadline:
        pump_all([host], 0.5)
        members = host_wire.online("lobby/get", {"lobbyId": lobby["id"]}, host_secret).record["playerIds"]
        if len(members) == 1:
            break
    assert len(members) == 1, f"the strangers still hold {len(members) - 1} seats after {GIVE_UP_SECONDS} s"
    assert quick_join(Wire(backend.url, source="127.0.0.30"), new_secret()).record["id"] == lobby["id"]
    host.close()

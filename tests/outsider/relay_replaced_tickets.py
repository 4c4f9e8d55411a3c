"""A stranger asks again and again for a ticket to its own allocation, which each time gives up the ticket before, and
brings each new one in a connect from another address that never answers. The relay must not keep room for
connections whose tickets are gone: an honest host and its friend must still meet within seconds."""

import secrets
import socket
import time

from .wire import Wire
from .wire.relay import RelayPeer, Seal, pump_all, stranger_connect

# More than the relay has room for.
CONNECTS = 1100
RESEND_SECONDS = 0.25


def bind_resending(peers, seconds=5.0):
    """Connects each peer, sending its connect again as the game does until it is answered, and waits until each has
    been told its id."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and any(peer.bound_as is None for peer in peers):
        for peer in peers:
            if peer.peer_id is None:
                peer.connect()
        pump_all(peers, RESEND_SECONDS)
    return all(peer.bound_as is not None for peer in peers)


def journey(stage):
    wire = Wire(stage.start_backend().url)
    owner, stranger = secrets.token_hex(32), secrets.token_hex(32)
    own = wire.online("relay/allocate", {"maxConnections": 4}, owner).record
    code = wire.online("relay/joincode", {"allocationId": own["allocationId"]}, owner).record
    relay = ("127.0.0.1", own["port"])

    start, sent = time.monotonic(), 0
    for i in range(CONNECTS):
        answer = wire.online("relay/join", {"joinCode": code}, stranger)
        assert answer.ok, answer
        each = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        each.bind((f"127.0.{1 + i // 250}.{1 + i % 250}", 0))
        each.sendto(stranger_connect(Seal(answer.record["key"]).connect_id), relay)
        each.close()
        sent += 1
    print(f"the stranger brought {sent} tickets, each in place of the one before, in {time.monotonic() - start:.1f} s")

    secret = secrets.token_hex(32)
    host_wire = Wire(wire.url, source="127.0.0.2")
    ticket = host_wire.online("relay/allocate", {"maxConnections": 4}, secret).record
    friends_code = host_wire.online("relay/joincode", {"allocationId": ticket["allocationId"]}, secret).record
    joined = Wire(wire.url, source="127.0.0.3").online("relay/join", {"joinCode": friends_code},
                                                       secrets.token_hex(32)).record
    host, friend = RelayPeer(ticket, source="127.0.0.2"), RelayPeer(joined, source="127.0.0.3")
    try:
        assert bind_resending([host, friend]), "the honest host and its friend cannot meet at the relay"
        friend.send_data(0, b"hello")
        pump_all([host, friend], 0.5)
        assert (friend.bound_as, b"hello") in host.heard, host.heard
    finally:
        host.close()
        friend.close()

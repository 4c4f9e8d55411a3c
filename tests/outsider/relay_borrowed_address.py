"""A stranger takes the tickets of more allocations than an address may have unanswered connections, each under a new
online id, and brings each in a connect that names as its sender the address of players behind one network, then
never answers. Those players must still meet at the relay within seconds, resending their connects as the game does."""

import secrets
import socket
import time

from .wire import Wire
from .wire.relay import RelayPeer, Seal, pump_all, stranger_connect

# More than the relay lets one address have unanswered at once.
TICKETS = 24
NEIGHBOURS = "127.0.0.6"
RESEND_SECONDS = 0.25


def meet(url):
    """True when a host and its friend, both behind the neighbours' address, are bound within 5 s and hear each
    other."""
    secret = secrets.token_hex(32)
    wire = Wire(url, source=NEIGHBOURS)
    ticket = wire.online("relay/allocate", {"maxConnections": 4}, secret).record
    code = wire.online("relay/joincode", {"allocationId": ticket["allocationId"]}, secret).record
    joined = wire.online("relay/join", {"joinCode": code}, secrets.token_hex(32)).record
    peers = [RelayPeer(ticket, source=NEIGHBOURS), RelayPeer(joined, source=NEIGHBOURS)]
    try:
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline and any(peer.bound_as is None for peer in peers):
            for peer in peers:
                if peer.peer_id is None:
                    peer.connect()
            pump_all(peers, RESEND_SECONDS)
        if any(peer.bound_as is None for peer in peers):
            return False
        host, friend = peers
        friend.send_data(0, b"hello")
        host.send_data(friend.bound_as, b"welcome")
        pump_all(peers, 0.5)
        return (friend.bound_as, b"hello") in host.heard and (0, b"welcome") in friend.heard
    finally:
        for peer in peers:
            peer.close()


def journey(stage):
    wire = Wire(stage.start_backend().url, source="127.0.0.1")
    tickets = [wire.online("relay/allocate", {"maxConnections": 4}, secrets.token_hex(32)).record
               for _ in range(TICKETS)]
    relay = ("127.0.0.1", tickets[0]["port"])
    borrowed = []
    for ticket in tickets:
        each = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        each.bind((NEIGHBOURS, 0))
        each.sendto(stranger_connect(Seal(ticket["key"]).connect_id), relay)
        borrowed.append(each)
    try:
        time.sleep(0.2)
        assert meet(wire.url), "the neighbours could not meet at the relay"
    finally:
        for each in borrowed:
            each.close()

"""One stranger tries to fill the relay: it asks for every allocation with a new online id each time, knocks with
connections that never bind, and takes the tickets of an honest host's allocation without ever coming. An honest host
and its friend, each at an address of its own, must still meet within seconds."""

import secrets
import socket
import time

from .wire import Wire
from .wire.relay import SEALED, RelayPeer, bind_all, pump_all, stranger_connect

ALLOCATIONS = 4000
KNOCKS = 1060
TICKETS = 32
# Tickets that nobody brings are given up once an honest game would have brought them: after the ticket's answer,
# which may take 10 s on a slow network, and 5 s more to reach the relay.
TICKET_PATIENCE_SECONDS = 15


def knock(relay, count):
    """ENet connect commands, each with a connect id of its own, that are never followed by a bind."""
    stranger = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    for _ in range(count):
        stranger.sendto(stranger_connect(secrets.token_bytes(4), SEALED), relay)
    stranger.close()


def journey(stage):
    wire = Wire(stage.start_backend().url)

    taken, deadline = [], time.monotonic() + 10
    while len(taken) < ALLOCATIONS and time.monotonic() < deadline:
        answer = wire.online("relay/allocate", {"maxConnections": 4}, secrets.token_hex(32))
        if not answer.ok:
            break
        taken.append(answer.record)
    print(f"the stranger took {len(taken)} allocations")

    host_wire = Wire(wire.url, source="127.0.0.2")
    allocated = host_wire.online("relay/allocate", {"maxConnections": 4}, "h" * 64)
    assert allocated.ok, f"the honest host gets no allocation: {allocated}"
    ticket = allocated.record
    knock(("127.0.0.1", ticket["port"]), KNOCKS)
    time.sleep(0.5)
    host = RelayPeer(ticket, source="127.0.0.2")
    assert bind_all([host]), "the honest host cannot bind to the relay"

    code = host_wire.online("relay/joincode", {"allocationId": ticket["allocationId"]}, "h" * 64).record
    strangers = sum(wire.online("relay/join", {"joinCode": code}, secrets.token_hex(32)).ok for _ in range(TICKETS))
    print(f"the strangers took {strangers} tickets")
    start = time.monotonic()
    while True:
        joined = Wire(wire.url, source="127.0.0.3").online("relay/join", {"joinCode": code}, "f" * 64)
        if joined.ok or time.monotonic() - start > TICKET_PATIENCE_SECONDS + 3:
            break
        pump_all([host], 1.0)
    assert joined.ok, f"the friend gets no ticket: {joined}"
    friends_ticket = joined.record
    print(f"the friend got a ticket after {time.monotonic() - start:.1f} s")
    friend = RelayPeer(friends_ticket, source="127.0.0.3")
    assert bind_all([host, friend]), "the friend cannot bind"
    friend.send_data(0, b"hello")
    pump_all([host, friend], 0.5)
    assert (friend.bound_as, b"hello") in host.heard, host.heard

"""A stranger with free online ids brings the tag of one ticket in 1,100 ENet connects from as many sockets of one
address, and keeps that up for 40 s with the tags of as many more tickets as its address is given. Meanwhile honest
hosts and their friends, each at an address of its own, must meet at the relay within seconds, one pair after another,
and hear each other."""

import secrets
import socket
import threading
import time

from .wire import Wire
from .wire.relay import RelayPeer, Seal, bind_all, pump_all, stranger_connect

CONNECTS = 1100
FLOOD_SECONDS = 40
PAIRS = 9
# Sockets open at once, well under a new user's limit of open files.
SOCKETS_AT_ONCE = 100


def new_tags(wire, most):
    """The tags of as many new tickets as the stranger's address is given, each under a new online id."""
    tags = []
    while len(tags) < most:
        answer = wire.online("relay/allocate", {"maxConnections": 4}, secrets.token_hex(32))
        if not answer.ok:
            break
        tags.append(Seal(answer.record["key"]).connect_id)
    return tags


def flood(wire, relay, tags, stop):
    """Each connect comes from a socket of its own, so that none is the same connection sent again. Tickets that
    nobody brings are given up after a while, so the stranger keeps asking for new ones."""
    sent = 0
    while not stop.is_set():
        tags = (new_tags(wire, 64) + tags)[:64]
        for tag in tags:
            for _ in range(0, CONNECTS, SOCKETS_AT_ONCE):
                sockets = [socket.socket(socket.AF_INET, socket.SOCK_DGRAM) for _ in range(SOCKETS_AT_ONCE)]
                for each in sockets:
                    each.sendto(stranger_connect(tag), relay)
                    each.close()
                sent += SOCKETS_AT_ONCE
    print(f"the stranger sent {sent} connects with the tags of {len(tags)} tickets")


def meet(url, pair):
    """Returns the seconds until the host heard its friend, or None."""
    start, secret = time.monotonic(), secrets.token_hex(32)
    host_wire = Wire(url, source="127.0.0.2")
    ticket = host_wire.online("relay/allocate", {"maxConnections": 4}, secret).record
    code = host_wire.online("relay/joincode", {"allocationId": ticket["allocationId"]}, secret).record
    joined = Wire(url, source="127.0.0.3").online("relay/join", {"joinCode": code}, secrets.token_hex(32)).record
    host, friend = RelayPeer(ticket, source="127.0.0.2"), RelayPeer(joined, source="127.0.0.3")
    try:
        if not bind_all([host, friend]):
            return None
        friend.send_data(0, f"hello {pair}".encode())
        host.send_data(friend.bound_as, f"welcome {pair}".encode())
        pump_all([host, friend], 0.5)
        heard = (friend.bound_as, f"hello {pair}".encode()) in host.heard and (0, f"welcome {pair}".encode()) in friend.heard
        return time.monotonic() - start if heard else None
    finally:
        host.close()
        friend.close()


def journey(stage):
    wire = Wire(stage.start_backend().url)
    first = wire.online("relay/allocate", {"maxConnections": 4}, secrets.token_hex(32)).record
    stop = threading.Event()
    flooding = threading.Thread(target=flood, args=(Wire(wire.url), ("127.0.0.1", first["port"]),
                                                    [Seal(first["key"]).connect_id], stop))
    flooding.start()
    try:
        start, times = time.monotonic(), []
        for pair in range(PAIRS):
            times.append(meet(wire.url, pair))
            time.sleep(max(0.0, start + (pair + 1) * FLOOD_SECONDS / PAIRS - time.monotonic()))
    finally:
        stop.set()
        flooding.join()
    print("the pairs met after " + ", ".join("never" if each is None else f"{each:.1f} s" for each in times))
    assert None not in times, times

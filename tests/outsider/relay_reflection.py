"""A stranger sends the relay one ENet connect with a live ticket's tag from a socket that never answers, as it would
with another's address written in as the sender. Until that address answers, the relay must send it no more than
about the connect's own size: one answer, and one more only each time the connect comes again."""

import secrets
import socket
import struct
import time

from .wire import Wire
from .wire.relay import FLAG_SENT_TIME, Seal, stranger_connect

# Longer than the relay waits for a connection that never answers.
LISTEN_SECONDS = 14
ASKS = 3
TINY_ASKS = 20


def replies(listener, seconds):
    heard, deadline = [], time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            heard.append(listener.recv(65536))
        except BlockingIOError:
            time.sleep(0.01)
    return heard


def journey(stage):
    wire = Wire(stage.start_backend().url)
    ticket = wire.online("relay/allocate", {"maxConnections": 4}, secrets.token_hex(32)).record
    relay = ("127.0.0.1", ticket["port"])
    connect = stranger_connect(Seal(ticket["key"]).connect_id)

    silent = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    silent.bind(("127.0.0.4", 0))
    silent.setblocking(False)
    silent.sendto(connect, relay)
    heard = replies(silent, LISTEN_SECONDS)
    print(f"one connect of {len(connect)} bytes drew {len(heard)} datagrams, {sum(map(len, heard))} bytes")
    assert len(heard) == 1 and len(heard[0]) <= len(connect) * 1.25, [len(each) for each in heard]

    # Each time the connect comes again, from the same socket, the relay answers once more, and no more than that.
    asking = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    asking.bind(("127.0.0.4", 0))
    asking.setblocking(False)
    ticket = wire.online("relay/allocate", {"maxConnections": 4}, secrets.token_hex(32)).record
    connect = stranger_connect(Seal(ticket["key"]).connect_id)
    heard = []
    for _ in range(ASKS):
        asking.sendto(connect, relay)
        heard += replies(asking, 1.0)
    heard += replies(asking, LISTEN_SECONDS - ASKS)
    print(f"{ASKS} connects drew {len(heard)} datagrams, {sum(map(len, heard))} bytes")
    assert len(heard) <= ASKS and sum(map(len, heard)) <= ASKS * len(connect) * 1.25, [len(each) for each in heard]

    # Nor does anything smaller than the answer buy one: a stranger who writes in another's address cannot read the
    # answer, but the peer id that it names is easily guessed, and here it is read from the first answer.
    tiny = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    tiny.bind(("127.0.0.4", 0))
    tiny.setblocking(False)
    ticket = wire.online("relay/allocate", {"maxConnections": 4}, secrets.token_hex(32)).record
    connect = stranger_connect(Seal(ticket["key"]).connect_id)
    tiny.sendto(connect, relay)
    heard = replies(tiny, 1.0)
    assert len(heard) == 1, [len(each) for each in heard]
    peer_id, = struct.unpack_from(">H", heard[0], 4 + 4 + 4)
    sent = len(connect)
    for _ in range(TINY_ASKS):
        nudge = struct.pack(">HH", peer_id | FLAG_SENT_TIME, 0)
        tiny.sendto(nudge, relay)
        sent += len(nudge)
        heard += replies(tiny, 0.05)
    heard += replies(tiny, 1.0)
    print(f"a connect and {TINY_ASKS} nudges of 4 bytes, {sent} bytes in all, drew {len(heard)} datagrams, "
          f"{sum(map(len, heard))} bytes")
    assert sum(map(len, heard)) <= sent * 1.25, [len(each) for each in heard]

"""A guest who knows a join code sends the host far more than a match ever does. The relay must show it out."""

import secrets
import time

from .wire import Wire
from .wire.relay import RelayPeer, bind_all, pump_all

MESSAGE_BYTES = 1000
MESSAGES = 1000


def journey(stage):
    wire = Wire(stage.start_backend().url)
    host_secret = secrets.token_hex(32)
    ticket = wire.online("relay/allocate", {"maxConnections": 4}, host_secret).record
    code = wire.online("relay/joincode", {"allocationId": ticket["allocationId"]}, host_secret).record
    host = RelayPeer(ticket)
    guest = RelayPeer(wire.online("relay/join", {"joinCode": code}, secrets.token_hex(32)).record)
    assert bind_all([host, guest]), "the host and its guest cannot bind"

    # A megabyte in a second, paced so that nothing is lost on the way.
    start = time.monotonic()
    for sent in range(MESSAGES):
        guest.send_data(0, bytes(MESSAGE_BYTES))
        if sent % 50 == 49:
            pump_all([host, guest], max(0.0, start + (sent + 1) / MESSAGES - time.monotonic()))
    pump_all([host, guest], 2.0)
    print(f"the host heard {host.bytes_heard} bytes of {MESSAGES * MESSAGE_BYTES}")
    assert host.left == [guest.bound_as], "the flooding guest keeps its place"
    assert host.bytes_heard < MESSAGES * MESSAGE_BYTES / 2, host.bytes_heard

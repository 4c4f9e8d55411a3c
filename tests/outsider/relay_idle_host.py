"""A stranger opens a lobby that names its allocation, binds to the relay as its host and keeps the connection alive,
but never sends the lobby a heartbeat. When the lobby lapses, the allocation must end with it."""

import secrets
import time

from .wire import Wire
from .wire.relay import RelayPeer, bind_all, pump_all

# Three missed heartbeats, and a little more.
LOBBY_LIFE_SECONDS = 50 + 5


def journey(stage):
    wire = Wire(stage.start_backend().url)
    secret = secrets.token_hex(32)
    ticket = wire.online("relay/allocate", {"maxConnections": 4}, secret).record
    code = wire.online("relay/joincode", {"allocationId": ticket["allocationId"]}, secret).record
    host = RelayPeer(ticket)
    assert bind_all([host]), "the host cannot bind"
    assert wire.online("lobby/create", {"name": "n", "maxPlayers": 4, "isPrivate": True,
                                        "data": {"j": {"value": code}}}, secret).ok

    deadline = time.monotonic() + LOBBY_LIFE_SECONDS
    while not host.closed and time.monotonic() < deadline:
        pump_all([host], 1.0)
        # Anything at all reaches the services' tables, so the lapsed lobby is noticed.
        wire.online("lobby/joined", {}, secret)
    assert host.closed, "the allocation outlives its lapsed lobby"

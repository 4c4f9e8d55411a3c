"""A stranger guesses relay join codes as fast as it can, with a new online id for each guess. It must soon be told
to slow down, while a player at another address still joins with the right code."""

import secrets

from .wire import Wire

GUESSES = 200


def journey(stage):
    wire = Wire(stage.start_backend().url)
    statuses = [wire.online("relay/join", {"joinCode": secrets.token_hex(16)}, secrets.token_hex(32)).status
                for _ in range(GUESSES)]
    print(f"{statuses.count(404)} guesses were answered, {statuses.count(429)} refused")
    assert statuses.count(429) > 0 and statuses.count(404) <= 40, statuses

    host = "h" * 64
    host_wire = Wire(wire.url, source="127.0.0.2")
    ticket = host_wire.online("relay/allocate", {"maxConnections": 4}, host).record
    code = host_wire.online("relay/joincode", {"allocationId": ticket["allocationId"]}, host).record
    joined = Wire(wire.url, source="127.0.0.3").online("relay/join", {"joinCode": code}, "f" * 64)
    assert joined.ok, f"the friend cannot join: {joined}"

"""The lobby service as a stranger reaches it: plain JSON under a secret of its own choosing, from any address of
loopback, so that one case can play several machines."""

import secrets

# The columns of a lobby's values, by the numbers that the service writes.
OPEN_STATE = {"value": "0", "index": 2}


def new_secret():
    return secrets.token_hex(32)


def create(wire, secret, private=False):
    """A lobby like the game's, whose relay join code nobody has handed out."""
    data = {"j": {"value": secrets.token_hex(16), "index": 0}, "s": OPEN_STATE}
    return wire.online("lobby/create", {"name": "n", "maxPlayers": 4, "isPrivate": private, "data": data}, secret)


def quick_join(wire, secret, filters=(OPEN_STATE,)):
    return wire.online("lobby/quickjoin", {"filters": list(filters)}, secret)


def join_by_code(wire, secret, code):
    return wire.online("lobby/joinbycode", {"code": code}, secret)

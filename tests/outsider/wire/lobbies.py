"""The lobby service as a stranger reaches it: plain JSON under a secret of its own choosing, from any address of
loopback, so that one case can play several machines."""

import http.client
import secrets

from . import TIMEOUT_SECONDS, Wire

# The columns of a lobby's values, by the numbers that the service writes.
OPEN_STATE = {"value": "0", "index": 2}


class WireFrom(Wire):
    """Requests whose connections come from `source`, an address of loopback other than the usual one."""

    def __init__(self, url, source):
        super().__init__(url)
        assert source.startswith("127."), "the outsider speaks only from loopback"
        self.source = source

    def request(self, method, path, body=b"", headers=None, timeout=TIMEOUT_SECONDS):
        connection = http.client.HTTPConnection(self.host, self.port, timeout=timeout, source_address=(self.source, 0))
        try:
            connection.request(method, path, body=body, headers=headers or {})
            response = connection.getresponse()
            return response.status, response.read()
        finally:
            connection.close()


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

"""A client of the backend that knows only what travels on the wire: the game server's sealed records over HTTP, the
online services' plain JSON, and raw bytes on a socket. It shares no code with the game, so that a case written with
it sends exactly what a cheat could send."""

import base64
import gzip
import http.client
import json
import pathlib
import re
import secrets
import socket
import time
import urllib.parse

from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

SETTINGS = pathlib.Path(__file__).resolve().parents[3] / "config" / "settings.yaml"
TIMEOUT_SECONDS = 30
BLOCK_BYTES = 16


def _setting(text, name):
    found = re.search(rf"^\s*{name}:\s*\"?([^\"\n]*)\"?\s*$", text, re.MULTILINE)
    assert found, f"the settings have no {name}"
    return found[1].strip()


class Envelope:
    """The game server's envelope: AES-128-CBC with PKCS#7 padding under a player's id or the default key, the
    public init vector, Base64 around it, and gzip inside the answers."""

    def __init__(self, settings=SETTINGS):
        text = pathlib.Path(settings).read_text()
        self.default_key = _setting(text, "currentDefaultKey")
        self.init_vector = _setting(text, "initVector")
        self.app_version = _setting(text, "appVersion")

    def _aes(self, key):
        key = (key or self.default_key)[:BLOCK_BYTES]
        return Cipher(algorithms.AES(key.encode()), modes.CBC(self.init_vector.encode()))

    def seal(self, text, key="", zip=False):
        data = text.encode() if isinstance(text, str) else text
        if zip:
            data = gzip.compress(data)
        padder = padding.PKCS7(128).padder()
        encryptor = self._aes(key).encryptor()
        data = encryptor.update(padder.update(data) + padder.finalize()) + encryptor.finalize()
        return base64.b64encode(data).decode()

    def open(self, text, key="", unzip=True):
        decryptor = self._aes(key).decryptor()
        data = decryptor.update(base64.b64decode(text)) + decryptor.finalize()
        unpadder = padding.PKCS7(128).unpadder()
        data = unpadder.update(data) + unpadder.finalize()
        return (gzip.decompress(data) if unzip else data).decode()


class Answer:
    """One HTTP answer. `record` is the JSON it carries, opened from the cipher where it was sealed."""

    def __init__(self, status, body, record):
        self.status = status
        self.body = body
        self.record = record

    @property
    def ok(self):
        return 200 <= self.status < 300

    def __repr__(self):
        return f"Answer({self.status}, {self.record if self.record is not None else self.body[:200]!r})"


class Wire:
    """Requests to one backend, each on a fresh connection, as a stranger's script would send them."""

    def __init__(self, url, cipher=None):
        parts = urllib.parse.urlsplit(url)
        assert parts.hostname in ("127.0.0.1", "localhost", "::1"), "the outsider speaks only to loopback"
        self.url = url.rstrip("/")
        self.host = parts.hostname
        self.port = parts.port
        self.cipher = cipher or Envelope()

    def request(self, method, path, body=b"", headers=None, timeout=TIMEOUT_SECONDS):
        """Returns (status, body bytes). `path` starts below the root, with its slash."""
        connection = http.client.HTTPConnection(self.host, self.port, timeout=timeout)
        try:
            connection.request(method, path, body=body, headers=headers or {})
            response = connection.getresponse()
            return response.status, response.read()
        finally:
            connection.close()

    def game_headers(self, token=""):
        return {"Client-Version": self.cipher.app_version, "Client-Platform": "Android", "Authentication": token,
                "Client-Locale": "en_US", "Content-Type": "application/json; charset=UTF-8"}

    def api(self, method, path, record=None, token="", key="", sealed=True, raw_body=None):
        """A call to the game server below "api/tw/". The body is sealed under `key` (a player's id, or the default
        key when empty) unless `sealed` is false or `raw_body` gives the bytes to send as they are. The answer is
        opened under the same key when it can be."""
        if raw_body is not None:
            body = raw_body
        elif record is None:
            body = b""
        else:
            text = json.dumps(record)
            body = (self.cipher.seal(text, key) if sealed else text).encode()
        status, answer = self.request(method, f"/api/tw/{path}", body, self.game_headers(token))
        return Answer(status, answer, self._record(answer, key))

    def _record(self, body, key):
        text = body.decode(errors="replace").strip()
        if not text:
            return None
        for reading in (lambda: json.loads(text), lambda: json.loads(self.cipher.open(text, key))):
            try:
                return reading()
            except Exception:
                pass
        return None

    def online(self, path, record, secret, headers=None):
        """A call to the online services below "online/": plain JSON, with the caller's secret as a bearer."""
        headers = {"Authorization": f"Bearer {secret}", "Content-Type": "application/json", **(headers or {})}
        status, answer = self.request("POST", f"/online/{path}", json.dumps(record).encode(), headers)
        try:
            record = json.loads(answer) if answer.strip() else None
        except ValueError:
            record = None
        return Answer(status, answer, record)

    def raw(self):
        return RawConnection(self.host, self.port)


DEVICE = {"uniqueDeviceId": "", "deviceName": "script", "deviceModel": "script", "deviceOS": "Android 13",
          "processorCount": 8, "screenWidth": 1280, "screenHeight": 720}


class Player:
    """A signed-in account: its token and the player id that seals its records."""

    def __init__(self, wire, login):
        self.wire = wire
        self.login = login
        self.token = login["authToken"]
        self.player_id = login["playerId"]
        self.life_id = login["lifeId"]
        self.online_secret = secrets.token_hex(32)

    @property
    def profile(self):
        return self.login["playerResponse"]

    def post(self, path, record, **options):
        return self.wire.api("POST", path, record, token=self.token, key=self.player_id, **options)

    def get(self, path, **options):
        return self.wire.api("GET", path, token=self.token, key=self.player_id, **options)

    def launch(self):
        return self.post("secure/launch", DEVICE)

    def online(self, path, record):
        """The online services under this player's own secret, as its device would call them."""
        return self.wire.online(path, record, self.online_secret)

    def online_id(self, with_account=False):
        """Signs in to the online services. `with_account` sends the game server's token along, as the game does so
        that the online id holds this account's seats."""
        headers = {"Authentication": self.token} if with_account else {}
        answer = self.wire.online("auth/anonymous", {}, self.online_secret, headers)
        assert answer.ok, answer
        return answer.record["playerId"]


    def start_match(self, seats=1):
        """Opens a lobby as its host and starts its match, as a host's game does. Returns the lobby's id, which the
        match's report names."""
        self.online_id(with_account=True)
        lobby = self.online("lobby/create", {"name": "n", "maxPlayers": seats, "isPrivate": False, "data": {}})
        assert lobby.ok, lobby
        self.set_lobby_state(lobby.record["id"], "1")
        return lobby.record["id"]

    def set_lobby_state(self, lobby_id, state):
        """"1" starts a hosted lobby's match, and "0" opens it again."""
        answer = self.online("lobby/update", {"lobbyId": lobby_id, "data": {"s": {"value": state, "index": 0}}})
        assert answer.ok, answer

    def report_match(self, lobby_id, placement=1, **counters):
        """A match report, with the counters given and none of the others."""
        record = {"score": 4000, "accuracy": 0.5, "placement": placement, "lobbyId": lobby_id, **counters}
        return self.post("secure/play/report", record)


def sign_up_guest(wire, nickname=""):
    """A new guest, as a first launch makes one."""
    device = dict(DEVICE, uniqueDeviceId=secrets.token_hex(8))
    answer = wire.api("POST", "base/user/playasdefault", {"nickname": nickname, "deviceInfo": device})
    assert answer.ok and answer.record, f"no guest: {answer}"
    return Player(wire, answer.record)


def sign_in(wire, email, password):
    """Returns the player, or the refusal's Answer."""
    answer = wire.api("POST", "base/user/login", {"email": email, "password": password, "deviceInfo": DEVICE})
    return Player(wire, answer.record) if answer.ok and answer.record else answer


class RawConnection:
    """A socket that sends what it is told, when it is told, for the cases that hold a connection open or send a
    request by halves."""

    def __init__(self, host, port, timeout=TIMEOUT_SECONDS):
        self.socket = socket.create_connection((host, port), timeout=timeout)

    def send(self, data):
        """Returns False once the other side has closed."""
        try:
            self.socket.sendall(data.encode() if isinstance(data, str) else data)
            return True
        except OSError:
            return False

    def trickle(self, data, pause_seconds, until=None):
        """Sends a byte at a time with a pause between, and stops early when the backend closes or `until` passes
        (a time.monotonic() value). Returns how many bytes went."""
        data = data.encode() if isinstance(data, str) else data
        for sent in range(len(data)):
            if until is not None and time.monotonic() >= until:
                return sent
            if not self.send(data[sent:sent + 1]):
                return sent
            time.sleep(pause_seconds)
        return len(data)

    def read(self, seconds=TIMEOUT_SECONDS):
        """All that arrives until the other side closes or `seconds` pass."""
        self.socket.settimeout(0.1)
        deadline = time.monotonic() + seconds
        data = b""
        while time.monotonic() < deadline:
            try:
                chunk = self.socket.recv(65536)
            except socket.timeout:
                continue
            except OSError:
                break
            if not chunk:
                break
            data += chunk
        return data

    def is_closed(self, seconds=1.0):
        """Whether the backend has closed its side, waiting up to `seconds` for it."""
        self.socket.settimeout(seconds)
        try:
            return self.socket.recv(1, socket.MSG_PEEK) == b""
        except socket.timeout:
            return False
        except OSError:
            return True

    def close(self):
        self.socket.close()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()


def statuses(raw_answers):
    """The status codes of the HTTP/1.1 answers in bytes read from one connection, in order."""
    return [int(code) for code in re.findall(rb"HTTP/1\.[01] (\d{3}) ", raw_answers)]


def request_text(method, path, host, body=b"", headers=None):
    """The bytes of one HTTP/1.1 request, for a RawConnection."""
    lines = [f"{method} {path} HTTP/1.1", f"Host: {host}"]
    lines += [f"{name}: {value}" for name, value in (headers or {}).items()]
    if body or method == "POST":
        lines.append(f"Content-Length: {len(body)}")
    return ("\r\n".join(lines) + "\r\n\r\n").encode() + (body.encode() if isinstance(body, str) else body)

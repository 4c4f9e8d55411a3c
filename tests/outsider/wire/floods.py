"""Floods that a stranger sends from an address of its own, and an honest player's rounds that are timed meanwhile.
Each flood runs on one thread, holds a bounded number of sockets and stops when told."""

import secrets
import socket
import threading
import time

from . import DEVICE, Player, request_text, sign_in, sign_up_guest

STRANGER = "127.0.0.2"
HONEST_PASSWORD = "toffee-apple"


def honest_member(wire):
    """A player with an e-mail login, as the honest player of the timed rounds."""
    guest = sign_up_guest(wire)
    email = f"honest-{secrets.token_hex(4)}@fair.example"
    answer = guest.post("base/user/newnativelogin", {"email": email, "password": HONEST_PASSWORD, "deviceInfo": DEVICE})
    assert answer.ok, answer
    return email


def honest_round(wire, email):
    """Signs in, launches and reports a match; returns the seconds it took, or None when a step failed. The report
    may be refused for a match that the services never saw start: only that it is answered counts here."""
    start = time.monotonic()
    try:
        player = sign_in(wire, email, HONEST_PASSWORD)
        if not isinstance(player, Player):
            return None
        if not player.launch().ok:
            return None
        report = player.post("secure/play/report", {"score": 900, "placement": 1, "lobbyId": secrets.token_hex(6)})
        if report.status >= 500:
            return None
    except OSError:
        return None
    return time.monotonic() - start


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def time_honest_rounds(wire, email, seconds):
    """Rounds one after another for `seconds`. Returns (times of those answered, how many failed)."""
    times, failed = [], 0
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        taken = honest_round(wire, email)
        if taken is None:
            failed += 1
        else:
            times.append(taken)
    return times, failed


class Flood(threading.Thread):
    """Keeps `count` sockets from the stranger's address doing what `step` says until stopped. `step(socket, round)`
    sends the next piece; a socket that the backend closes is opened anew, as a stranger's script would."""

    def __init__(self, wire, count, opening=b"", step=None, pause=3.0, source=STRANGER):
        super().__init__(daemon=True)
        self.wire, self.count, self.opening, self.step, self.pause, self.source = (wire, count, opening, step, pause,
                                                                                   source)
        self.stopping = threading.Event()
        self.opened = 0
        self.refused = 0

    def _open(self):
        try:
            sock = socket.create_connection((self.wire.host, self.wire.port), timeout=2,
                                            source_address=(self.source, 0))
            sock.setblocking(False)
            if self.opening:
                sock.send(self.opening)
            self.opened += 1
            return sock
        except OSError:
            self.refused += 1
            return None

    @staticmethod
    def _is_closed(sock):
        try:
            data = sock.recv(65536)
            return data == b""
        except BlockingIOError:
            return False
        except OSError:
            return True

    def run(self):
        sockets = [self._open() for _ in range(self.count)]
        turn = 0
        while not self.stopping.wait(self.pause):
            turn += 1
            for index, sock in enumerate(sockets):
                if self.stopping.is_set():
                    break
                if sock is None or self._is_closed(sock):
                    if sock is not None:
                        sock.close()
                    sockets[index] = self._open()
                    continue
                if self.step:
                    try:
                        sock.send(self.step(turn))
                    except OSError:
                        pass
        for sock in sockets:
            if sock is not None:
                sock.close()

    def stop(self):
        self.stopping.set()
        self.join(timeout=30)


def slow_headers(wire, count=600):
    """A request line, then one header line every three seconds."""
    opening = f"POST /api/tw/secure/launch HTTP/1.1\r\nHost: {wire.host}\r\n".encode()
    return Flood(wire, count, opening, lambda turn: f"X-Slow-{turn}: {turn}\r\n".encode())


def slow_bodies(wire, count=600):
    """Whole headers of a long body, then one byte of it every three seconds."""
    opening = f"POST /api/tw/secure/launch HTTP/1.1\r\nHost: {wire.host}\r\nContent-Length: 100000\r\n\r\n".encode()
    return Flood(wire, count, opening, lambda turn: b"x")


def idle_connections(wire, count=3000):
    """Connections that never send a byte."""
    return Flood(wire, count, pause=1.0)


def long_polls(wire, count=560):
    """Polls of the push endpoint with made-up device tokens, each opened anew once answered."""
    def poll():
        body = f'{{"deviceToken":"{secrets.token_hex(16)}","after":0}}'
        return request_text("POST", "/push/poll", wire.host, body, {"Content-Type": "application/json"})

    flood = Flood(wire, count, pause=1.0)
    flood.opening = poll()
    return flood


class Guesses(threading.Thread):
    """Waves of `count` password guesses sent at once, each on its own connection, at another player's account."""

    def __init__(self, wire, email, count=560, source=STRANGER):
        super().__init__(daemon=True)
        self.wire, self.count, self.source = wire, count, source
        record = f'{{"email":"{email}","password":"guess","deviceInfo":{{}}}}'
        body = wire.cipher.seal(record)
        self.request = request_text("POST", "/api/tw/base/user/login", wire.host, body, wire.game_headers())
        self.stopping = threading.Event()
        self.sent = 0

    def run(self):
        while not self.stopping.is_set():
            sockets = []
            for _ in range(self.count):
                try:
                    sock = socket.create_connection((self.wire.host, self.wire.port), timeout=2,
                                                    source_address=(self.source, 0))
                    sock.sendall(self.request)
                    sockets.append(sock)
                    self.sent += 1
                except OSError:
                    pass
            deadline = time.monotonic() + 5
            for sock in sockets:
                sock.settimeout(max(0.01, deadline - time.monotonic()))
                try:
                    sock.recv(4096)
                except OSError:
                    pass
                sock.close()

    def stop(self):
        self.stopping.set()
        self.join(timeout=60)

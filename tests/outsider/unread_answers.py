"""A stranger asks for the largest bundle three hundred times on one connection, all at once, and reads none of the
answers, over HTTP and then over TLS. The backend may hold only a little of what it cannot send yet: it must grow by
less than 100 MB, where answering every request ahead of the stranger's reading would take gigabytes."""

import socket
import ssl
import subprocess
import time

from .wire import Wire, request_text, statuses
from .wire.process import resident_megabytes

BUNDLE = "/content/Prod/Android/v1/Art.bundle"
REQUESTS = 300
WATCHED_SECONDS = 8
MOST_GROWTH_MEGABYTES = 100


def certificate(folder):
    key, certificate = folder / "key.pem", folder / "certificate.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-days", "1",
                    "-keyout", key, "-out", certificate], check=True, capture_output=True, timeout=60)
    return ["--certificate", certificate, "--key", key]


def connection(wire, secure, unread=False):
    sock = socket.create_connection((wire.host, wire.port), timeout=10, source_address=("127.0.0.2", 0))
    if unread:
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    if secure:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
        context.check_hostname = False
        context.verify_mode = ssl.CERT_NONE
        sock = context.wrap_socket(sock)
    return sock


def growth(stage, backend, secure):
    """How much the backend grew while the answers waited unread, in megabytes."""
    wire = Wire(backend.url.replace("https://", "http://"))
    pid = backend.program.process.pid
    with connection(wire, secure) as honest:
        honest.sendall(request_text("GET", BUNDLE, wire.host, headers={"Connection": "close"}))
        honest.settimeout(30)
        answer = b""
        while chunk := honest.recv(1 << 20):
            answer += chunk
    assert statuses(answer[:100]) == [200] and len(answer) > 1_000_000, answer[:300]

    before = resident_megabytes(pid)
    peak = before
    with connection(wire, secure, unread=True) as stranger:
        stranger.sendall(request_text("GET", BUNDLE, wire.host) * REQUESTS)
        deadline = time.monotonic() + WATCHED_SECONDS
        while time.monotonic() < deadline:
            peak = max(peak, resident_megabytes(pid))
            time.sleep(0.1)
    stage.note(f"{'TLS' if secure else 'HTTP'}: {before:.0f} MB before, {peak:.0f} MB at most while unread")
    return peak - before


def journey(stage):
    grown = {"HTTP": growth(stage, stage.start_backend(), secure=False)}
    secure = stage.start_backend(*certificate(stage.folder))
    grown["TLS"] = growth(stage, secure, secure=True)
    too_much = {name: f"{megabytes:.0f} MB" for name, megabytes in grown.items() if megabytes >= MOST_GROWTH_MEGABYTES}
    assert not too_much, f"the backend grew while its answers waited unread: {too_much}"

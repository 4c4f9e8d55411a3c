"""A stranger opens a long poll, sends 620 KB of pipelined requests behind it and closes its sending half, then
waits. Nothing more can be read from that connection, so until the poll is answered it must cost the backend next
to nothing: under 5 % of a core. A backend left idle must use no more."""

import secrets
import socket
import time

from .wire import Wire, request_text
from .wire.process import cpu_seconds

PIPELINED_BYTES = 620 * 1024
WATCHED_SECONDS = 8
MOST_SHARE_OF_A_CORE = 0.05


def share_of_a_core(pid, seconds):
    before, start = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pid) - before) / (time.monotonic() - start)


def journey(stage):
    backend = stage.start_backend()
    wire = Wire(backend.url)
    pid = backend.program.process.pid
    # Started, and its first requests answered, before the idle backend is watched.
    assert wire.request("GET", "/content/Prod/Android/Versions4.txt")[0] == 200
    idle = share_of_a_core(pid, WATCHED_SECONDS / 2)
    stage.note(f"idle: {100 * idle:.1f} % of a core")

    poll = request_text("POST", "/push/poll", wire.host, f'{{"deviceToken":"{secrets.token_hex(16)}","after":0}}',
                        {"Content-Type": "application/json"})
    filler = request_text("GET", "/content/Prod/Android/Versions4.txt", wire.host, headers={"X-Pad": "x" * 900})
    with socket.create_connection((wire.host, wire.port), timeout=10, source_address=("127.0.0.2", 0)) as stranger:
        stranger.sendall(poll)
        stranger.setblocking(False)
        sent = 0
        pipelined = filler * (PIPELINED_BYTES // len(filler) + 1)
        deadline = time.monotonic() + 5
        while sent < len(pipelined) and time.monotonic() < deadline:
            try:
                sent += stranger.send(pipelined[sent:])
            except BlockingIOError:
                time.sleep(0.01)
        stranger.shutdown(socket.SHUT_WR)
        waiting = share_of_a_core(pid, WATCHED_SECONDS)
    stage.note(f"{sent} bytes behind the poll, then half-closed: {100 * waiting:.1f} % of a core")
    assert idle < MOST_SHARE_OF_A_CORE, f"the idle backend uses {100 * idle:.1f} % of a core"
    assert waiting < MOST_SHARE_OF_A_CORE, f"the half-closed connection costs {100 * waiting:.1f} % of a core"

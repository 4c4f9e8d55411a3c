"""A stranger asks for the first two kilobytes of the largest bundle thousands of times on one connection, all at
once, and reads none of the answers. Each answer is small, so hundreds of them wait at once behind what the system
holds; they must not each hold the file open, or one connection would use up the backend's descriptors, and honest
players would be refused connections and content alike."""

import socket
import time

from .wire import Wire, request_text
from .wire.process import open_files

BUNDLE = "/content/Prod/Android/v1/Art.bundle"
RANGE = {"Range": "bytes=0-1999"}
REQUESTS = 9000
WATCHED_SECONDS = 5
MOST_MORE_OPEN = 64


def journey(stage):
    backend = stage.start_backend()
    wire = Wire(backend.url)
    pid = backend.program.process.pid
    status, part = wire.request("GET", BUNDLE, headers=RANGE)
    assert status == 206 and len(part) == 2000, (status, len(part))
    before = peak = open_files(pid)

    with socket.create_connection((wire.host, wire.port), timeout=10, source_address=("127.0.0.2", 0)) as stranger:
        stranger.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        # Sent as far as the backend takes it in; it stops reading once enough waits unsent.
        stranger.setblocking(False)
        unsent = memoryview(request_text("GET", BUNDLE, wire.host, headers=RANGE) * REQUESTS)
        deadline = time.monotonic() + WATCHED_SECONDS
        while time.monotonic() < deadline:
            try:
                unsent = unsent[stranger.send(unsent):] if unsent else unsent
            except BlockingIOError:
                pass
            peak = max(peak, open_files(pid))
            time.sleep(0.02)
        status, whole = wire.request("GET", BUNDLE)
    stage.note(f"{before} descriptors before, {peak} at most while the answers waited unread")
    assert status == 200 and len(whole) > 1_000_000, (status, len(whole))
    assert peak - before < MOST_MORE_OPEN, f"{peak - before} more descriptors open for one connection's unread answers"

"""A stranger asks for one byte of the largest bundle, again and again, each time on a connection of its own. Each
answer must be that byte, and the backend must read only a few kilobytes for it, not the whole file of megabytes,
or a few such strangers would keep every honest request waiting on the disk."""

from .wire import Wire
from .wire.process import bytes_read

BUNDLE = "/content/Prod/Android/v1/Art.bundle"
REQUESTS = 50
MOST_BYTES_READ_EACH = 16 * 1024


def journey(stage):
    backend = stage.start_backend()
    wire = Wire(backend.url, source="127.0.0.2")
    pid = backend.program.process.pid
    status, whole = wire.request("GET", BUNDLE)
    assert status == 200 and len(whole) > 1_000_000, (status, len(whole))

    cases = [(f"bytes={at}-{at}", whole[at:at + 1]) for at in (0, len(whole) // 2, len(whole) - 1)]
    cases += [(f"bytes=-3", whole[-3:]), (f"bytes={len(whole) - 2}-", whole[-2:])]
    for asked, expected in cases:
        assert wire.request("GET", BUNDLE, headers={"Range": asked}) == (206, expected), asked
    assert wire.request("GET", BUNDLE, headers={"Range": f"bytes={len(whole)}-"})[0] == 416

    before = bytes_read(pid)
    for index in range(REQUESTS):
        at = index * 9973 % len(whole)
        assert wire.request("GET", BUNDLE, headers={"Range": f"bytes={at}-{at}"}) == (206, whole[at:at + 1])
    each = (bytes_read(pid) - before) / REQUESTS
    stage.note(f"{each:,.0f} bytes read for each one-byte range of a {len(whole):,}-byte bundle")
    assert each < MOST_BYTES_READ_EACH, f"the backend read {each:,.0f} bytes for each one-byte range"

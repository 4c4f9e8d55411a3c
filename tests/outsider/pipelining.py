"""Two hundred requests sent together on one connection. HTTP/1.1 lets a server answer them all in order, or answer
the first with "Connection: close" and close; answering one and then waiting is neither."""

from .wire import Wire, request_text, statuses

REQUESTS = 200
MANIFEST = "/content/Prod/Android/Versions4.txt"


def journey(stage):
    wire = Wire(stage.start_backend().url)
    paths = [MANIFEST if index % 3 else f"/no-such-page/{index}" for index in range(REQUESTS)]
    expected = [200 if path == MANIFEST else 404 for path in paths]
    with wire.raw() as connection:
        assert connection.send(b"".join(request_text("GET", path, wire.host) for path in paths))
        answers = connection.read(seconds=10)
    got = statuses(answers)
    closes_after_first = got == expected[:1] and b"connection: close" in answers.lower()
    assert got == expected or closes_after_first, f"{len(got)} answers to {REQUESTS}: {got[:10]}"

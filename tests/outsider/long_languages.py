"""A stranger asks for web pages with the longest Accept-Language headers a browser would never send: one tag of
3,000 letters, and a thousand short ones. Each answer is the page that the request asked for, in a language that the
backend speaks, and never a failure of the server."""

from .wire import Wire

HEADERS = ["a" * 3000, ", ".join(chr(ord("a") + index % 26) * 2 for index in range(1000)),
           ",".join(["de;q=0.5", "b" * 3000 + ";q=0.9"]), "-" * 3000, "ja-" + "J" * 3000]


def journey(stage):
    wire = Wire(stage.start_backend().url)
    for header in HEADERS:
        status, body = wire.request("GET", "/tw/nothere/", headers={"Accept-Language": header})
        assert status == 404 and b"<h1>" in body, (header[:40], status, body[:200])
    status, body = wire.request("GET", "/tw/nothere/", headers={"Accept-Language": "b" * 3000 + ", de"})
    assert status == 404 and b'lang="de"' in body, (status, body[:300])

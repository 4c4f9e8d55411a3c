"""One stranger asks for every lobby that the table holds, under a new secret for each, and then an honest host asks
for one. Another asks for many under one secret. What nobody brings to a relay does not stay."""

import time

from .wire import Wire
from .wire.lobbies import create, new_secret

TABLE = 4000
# A lobby whose host never reaches its relay ends once an honest host would have: after the lobby's answer and the
# host's arrival at the relay.
ARRIVAL_SECONDS = 15
SHARE = 64


def journey(stage):
    url = stage.start_backend().url
    stranger = Wire(url, source="127.0.0.2")
    started = time.monotonic()
    made = sum(create(stranger, new_secret()).ok for _ in range(TABLE))
    seconds = time.monotonic() - started
    honest = create(Wire(url, source="127.0.0.1"), new_secret())
    assert honest.ok, f"the stranger made {made} lobbies in {seconds:.1f} s, and an honest host got {honest}"
    # A share for the address, and one more each time that those whose hosts never came have ended.
    assert made <= SHARE * (1 + int(seconds / ARRIVAL_SECONDS)), f"one address made {made} lobbies in {seconds:.1f} s"

    greedy = new_secret()
    elsewhere = Wire(url, source="127.0.0.3")
    by_one = sum(create(elsewhere, greedy).ok for _ in range(20))
    assert by_one <= 4, f"one secret made {by_one} lobbies"

    time.sleep(ARRIVAL_SECONDS + 1.5)
    again = create(stranger, new_secret())
    assert again.ok, f"lobbies whose hosts never came still fill the stranger's share: {again}"

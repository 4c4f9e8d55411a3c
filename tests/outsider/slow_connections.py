"""A stranger holds connections open in every way it can, from an address of its own: header lines or body bytes
every three seconds, long polls with made-up device tokens, thousands of idle connections, and waves of password
guesses at another player's account. Meanwhile an honest player signs in, launches and reports a match, again and
again, and each round must take under a second at the 95th percentile."""

import time

from .wire import Wire
from .wire.floods import (STRANGER, Guesses, honest_member, idle_connections, long_polls, percentile, slow_bodies,
                          slow_headers, time_honest_rounds)

BUILD_UP_SECONDS = 3
TIMED_SECONDS = 8
MOST_SECONDS_AT_95 = 1.0


def journey(stage):
    backend = stage.start_backend()
    honest = Wire(backend.url)
    stranger = Wire(backend.url, source=STRANGER)
    email = honest_member(honest)
    victim = honest_member(honest)

    floods = {
        "header lines every 3 s": lambda: slow_headers(stranger),
        "body bytes every 3 s": lambda: slow_bodies(stranger),
        "long polls with made-up tokens": lambda: long_polls(stranger),
        "idle connections": lambda: idle_connections(stranger),
        "password guesses": lambda: Guesses(stranger, victim),
    }
    figures = {}
    for name, make in floods.items():
        flood = make()
        flood.start()
        time.sleep(BUILD_UP_SECONDS)
        times, failed = time_honest_rounds(honest, email, TIMED_SECONDS)
        flood.stop()
        figures[name] = (percentile(times, 0.95) if times else float("inf"), len(times), failed)
        stage.note(f"{name}: 95th percentile {figures[name][0]:.3f} s over {len(times)} rounds, {failed} failed")

    slow = {name: figure for name, figure in figures.items() if figure[0] >= MOST_SECONDS_AT_95 or figure[2]}
    assert not slow, f"the honest player waited (95th percentile, rounds, failures): {slow}"

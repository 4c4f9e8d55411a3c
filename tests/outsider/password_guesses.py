"""Two hundred strangers, each from an address of its own, post the password-reset form with made-up codes while an
honest player signs in, launches and reports a match, again and again: made-up codes must cost no password hash, so
the honest rounds stay under a second at the 95th percentile. Then one stranger guesses passwords: the account and
the address each allow a few guesses and refuse the rest, whatever the password."""

import multiprocessing
import threading
import time

from .wire import Wire, sign_in
from .wire.floods import HONEST_PASSWORD, honest_member, percentile, time_honest_rounds

FORM_STRANGERS = 200
TIMED_SECONDS = 8
MOST_SECONDS_AT_95 = 1.0
GUESSES = 60


def post_made_up_codes(wire, stop):
    body = "password=guessed-password"
    headers = {"Content-Type": "application/x-www-form-urlencoded"}
    count = 0
    while not stop.is_set():
        try:
            wire.request("POST", f"/tw/account/reset?code=made-up-{count}", body, headers, timeout=20)
        except OSError:
            pass
        count += 1


def flood_reset_form(url):
    stop = threading.Event()
    strangers = [threading.Thread(target=post_made_up_codes, daemon=True,
                                  args=(Wire(url, source=f"127.0.{1 + index // 250}.{1 + index % 250}"), stop))
                 for index in range(FORM_STRANGERS)]
    for stranger in strangers:
        stranger.start()
    time.sleep(60)


def journey(stage):
    backend = stage.start_backend()
    honest = Wire(backend.url)
    email = honest_member(honest)
    victim = honest_member(honest)

    # The strangers run in a process of their own, so that the honest player's times are not the client's.
    strangers = multiprocessing.get_context("fork").Process(target=flood_reset_form, args=(backend.url,), daemon=True)
    strangers.start()
    time.sleep(2)
    times, failed = time_honest_rounds(honest, email, TIMED_SECONDS)
    strangers.terminate()
    strangers.join(timeout=30)
    slowest = percentile(times, 0.95) if times else float("inf")
    stage.note(f"reset form flood: 95th percentile {slowest:.3f} s over {len(times)} rounds, {failed} failed")
    assert slowest < MOST_SECONDS_AT_95 and not failed, (slowest, len(times), failed)

    guesser = Wire(backend.url, source="127.0.0.3")
    statuses = [sign_in(guesser, victim, f"guess-{index}").status for index in range(GUESSES)]
    assert statuses.count(422) <= 10 and 503 in statuses, statuses
    right = sign_in(honest, victim, HONEST_PASSWORD)
    assert getattr(right, "status", None) == 503, f"the right password after the account's limit: {right}"
    statuses = [sign_in(guesser, f"made-up-{index}@fair.example", "guess").status for index in range(GUESSES)]
    assert statuses.count(422) < GUESSES and statuses[-1] == 503, statuses

"""Two hundred strangers, each from an address of its own, post the password-reset form with made-up codes while an
honest player signs in, launches and reports a match, again and again: made-up codes must cost no password hash, so
the honest rounds stay quick at the 95th percentile. Then one stranger guesses passwords: the account and the address
each allow a few guesses from there and refuse the rest, whatever the password, while the owner still gets in from
elsewhere. Made-up e-mail addresses cost no hash and count as no guess, and once the address has spent its share
they are refused as any other guess is."""

import multiprocessing
import threading
import time

from .wire import Player, Wire, sign_in
from .wire.floods import HONEST_PASSWORD, honest_member, percentile, time_honest_rounds

FORM_STRANGERS = 200
TIMED_SECONDS = 8
# What this proves is that the flood starves no one, not how fast a round is: an unloaded machine takes a tenth of a
# second, and a machine loaded by other work may take several times more. `./check bench` keeps the figure.
MOST_SECONDS_AT_95 = 5.0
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


def honest_rounds_under_flood(url, email):
    """The honest player's rounds, timed while the strangers post the reset form: (95th percentile in seconds, rounds,
    failed rounds)."""
    # The strangers run in a process of their own, so that the honest player's times are not the client's.
    strangers = multiprocessing.get_context("fork").Process(target=flood_reset_form, args=(url,), daemon=True)
    strangers.start()
    time.sleep(2)
    times, failed = time_honest_rounds(Wire(url), email, TIMED_SECONDS)
    strangers.terminate()
    strangers.join(timeout=30)
    return (percentile(times, 0.95) if times else float("inf")), len(times), failed


def journey(stage):
    backend = stage.start_backend()
    honest = Wire(backend.url)
    email = honest_member(honest)
    victim = honest_member(honest)

    slowest, rounds, failed = honest_rounds_under_flood(backend.url, email)
    stage.note(f"reset form flood: 95th percentile {slowest:.3f} s over {rounds} rounds, {failed} failed")
    assert slowest < MOST_SECONDS_AT_95 and not failed, (slowest, rounds, failed)

    guesser = Wire(backend.url, source="127.0.0.3")
    statuses = [sign_in(guesser, victim, f"guess-{index}").status for index in range(GUESSES)]
    assert statuses == [422] * GUESSES, statuses
    right = sign_in(honest, victim, HONEST_PASSWORD)
    assert isinstance(right, Player), f"the owner's right password from elsewhere: {right}"
    assert not isinstance(sign_in(guesser, victim, HONEST_PASSWORD), Player), "the right password is a guess there"

    # The refused guesses counted against the address too: it has spent its share, and guesses at any other account
    # from there are refused, while that account's owner still gets in from elsewhere. A made-up e-mail address is
    # refused there alike, so that the refusal tells nothing of who has an account.
    other = honest_member(honest)
    answer = sign_in(guesser, other, "guess")
    assert "tried from here" in answer.record[0]["defaultMessage"], answer
    assert isinstance(sign_in(honest, other, HONEST_PASSWORD), Player), "the other account's owner, elsewhere"
    made_up = sign_in(guesser, "made-up@fair.example", "guess")
    assert (made_up.status, made_up.record) == (answer.status, answer.record), (made_up, answer)

    # Elsewhere, made-up e-mail addresses are no guesses, and are only ever told that the password is wrong.
    fresh = Wire(backend.url, source="127.0.0.4")
    made_up = [sign_in(fresh, f"made-up-{index}@fair.example", "guess") for index in range(GUESSES)]
    assert all(answer.record[0]["defaultMessage"].startswith("The e-mail address or the password") for answer in made_up)
    assert isinstance(sign_in(fresh, other, HONEST_PASSWORD), Player), "they spent none of the address's share"

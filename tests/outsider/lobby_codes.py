"""A stranger guesses the join codes of private lobbies as fast as it can, under one secret, then under a new secret
for each guess. The codes have six of the letters and digits that the codes it has seen are made of."""

import random
import time

from .wire import Wire
from .wire.lobbies import create, join_by_code, new_secret

GUESSES = 400
ALPHABET = "BCDFGHJKMNPQRTVWXY346789"
TOO_MANY = 429
# Misses that each may spend at once, and the seconds in which one comes back.
PLAYER_MISSES, PLAYER_SECONDS = 10, 6
ADDRESS_MISSES, ADDRESS_SECONDS = 30, 2


def looked_up(wire, secret_of_guess, right_code, misses, seconds_per_miss):
    """Asserts that no more guesses were looked up than the misses allowed in the time that they took."""
    answers = []
    started = time.monotonic()
    for _ in range(GUESSES):
        code = "".join(random.choice(ALPHABET) for _ in range(6))
        if code != right_code:
            answers.append(join_by_code(wire, secret_of_guess(), code).status)
    seconds = time.monotonic() - started
    answered = sum(status != TOO_MANY for status in answers)
    assert answered <= misses + 1 + seconds / seconds_per_miss, \
        f"{answered} of {len(answers)} guesses were looked up in {seconds:.1f} s"


def journey(stage):
    url = stage.start_backend().url
    lobby = create(Wire(url, source="127.0.0.1"), new_secret(), private=True)
    assert lobby.ok, lobby
    code = lobby.record["code"]
    friend = join_by_code(Wire(url, source="127.0.0.4"), new_secret(), code)
    assert friend.ok, friend

    one = new_secret()
    guesser = Wire(url, source="127.0.0.2")
    looked_up(guesser, lambda: one, code, PLAYER_MISSES, PLAYER_SECONDS)
    hit = join_by_code(guesser, one, code)
    assert hit.status == TOO_MANY, f"a guesser who has run out of misses still joins with the right code: {hit}"

    looked_up(Wire(url, source="127.0.0.3"), new_secret, code, ADDRESS_MISSES, ADDRESS_SECONDS)

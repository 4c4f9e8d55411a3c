"""A stranger guesses the join codes of private lobbies as fast as it can, under one secret, then under a new secret
for each guess. The codes have six of the letters and digits that the codes it has seen are made of."""

import random

from .wire.lobbies import WireFrom, create, join_by_code, new_secret

GUESSES = 400
ALPHABET = "BCDFGHJKMNPQRTVWXY346789"
TOO_MANY = 429


def guesses(wire, secret_of_guess, right_code):
    """The statuses of the answers."""
    answers = []
    for _ in range(GUESSES):
        code = "".join(random.choice(ALPHABET) for _ in range(6))
        if code != right_code:
            answers.append(join_by_code(wire, secret_of_guess(), code).status)
    return answers


def journey(stage):
    url = stage.start_backend().url
    lobby = create(WireFrom(url, "127.0.0.1"), new_secret(), private=True)
    assert lobby.ok, lobby
    code = lobby.record["code"]
    friend = join_by_code(WireFrom(url, "127.0.0.4"), new_secret(), code)
    assert friend.ok, friend

    one = new_secret()
    guesser = WireFrom(url, "127.0.0.2")
    under_one = guesses(guesser, lambda: one, code)
    answered = sum(status != TOO_MANY for status in under_one)
    assert answered <= 15, f"one secret had {answered} of {len(under_one)} guesses looked up"
    hit = join_by_code(guesser, one, code)
    assert hit.status == TOO_MANY, f"a guesser who has run out of misses still joins with the right code: {hit}"

    under_many = guesses(WireFrom(url, "127.0.0.3"), new_secret, code)
    answered = sum(status != TOO_MANY for status in under_many)
    assert answered <= 40, f"one address had {answered} of {len(under_many)} guesses looked up"

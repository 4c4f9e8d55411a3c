"""Behind one address, one hostile player hosts lobbies under many online ids, as fast as the service lets it. The
address's share is sized for dozens of players behind one network: a neighbour who hosts nothing still opens a lobby,
each id hosts a few only, and once the address's share is spent the refusal names the address, never the player. The
relays that the hosts need are shared out as widely."""

import time

from .wire import Wire
from .wire.lobbies import create, new_secret

PER_PLAYER = 3
# Dozens of players behind one network, each hosting one lobby.
AT_LEAST_PER_ADDRESS = 48
AT_MOST_PER_ADDRESS = 64


def journey(stage):
    url = stage.start_backend().url
    network = Wire(url, source="127.0.0.2")
    made = 0
    greedy = new_secret()
    by_one = sum(create(network, greedy).ok for _ in range(PER_PLAYER + 2))
    assert by_one == PER_PLAYER, f"one id hosted {by_one} lobbies"
    refused = create(network, greedy)
    assert refused.status == 429 and "player" in refused.record["detail"], refused
    made += by_one

    started = time.monotonic()
    while made < AT_LEAST_PER_ADDRESS:
        secret = new_secret()
        made_now = sum(create(network, secret).ok for _ in range(PER_PLAYER))
        assert made_now == PER_PLAYER, f"the address was refused after {made} lobbies"
        made += made_now
    neighbour = create(network, new_secret())
    assert neighbour.ok, f"after {made} lobbies from the address, a neighbour who hosts none: {neighbour}"

    while (answer := create(network, new_secret())).ok:
        made += 1
        assert made <= AT_MOST_PER_ADDRESS + 1, "the address's share has no end"
    assert time.monotonic() - started < 8, "lobbies whose hosts never came ended while the share filled"
    assert answer.status == 429 and answer.record["detail"] == "the address hosts too many lobbies", answer
    assert create(Wire(url, source="127.0.0.3"), new_secret()).ok, "a host behind another address"

    # A host needs a relay too, and the relay's share of the address is as wide.
    relays = Wire(url, source="127.0.0.4")
    allocated = 0
    while allocated < AT_LEAST_PER_ADDRESS:
        secret = new_secret()
        for _ in range(PER_PLAYER):
            answer = relays.online("relay/allocate", {"maxConnections": 4}, secret)
            assert answer.ok, f"the address was refused a relay after {allocated}: {answer}"
            allocated += 1

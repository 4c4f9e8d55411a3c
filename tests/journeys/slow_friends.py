"""Friends on slow phone networks, each within the 10 s that the game waits for an answer: the host's new lobby
comes back after 8.5 s, one friend's ask for a relay ticket takes 9.3 s to arrive, and another's ticket 8.6 s to come
back. All of them are seated, play a whole match under the backend's trust rules, and are paid."""

import time

from harness import Proxy, expect, together
from steps import launch, lobby, results

SPEED = 1


def slow(backend, path, seconds, *, on_the_way_back):
    """A network that holds the requests to that path, or their answers, for that long."""
    def meddle(asked, forward):
        if not asked.endswith(path):
            return forward()
        if on_the_way_back:
            answer = forward()
            time.sleep(seconds)
            return answer
        time.sleep(seconds)
        return forward()

    return Proxy(backend, meddle)


def journey(stage):
    backend = stage.start_backend(fast_games=False)
    host = stage.player("host", speed=SPEED, proxy=slow(backend, "lobby/create", 8.5, on_the_way_back=True))
    asks_late = stage.player("asks", speed=SPEED, proxy=slow(backend, "relay/join", 9.3, on_the_way_back=False))
    hears_late = stage.player("hears", speed=SPEED, proxy=slow(backend, "relay/join", 8.6, on_the_way_back=True))
    players = [host, asks_late, hears_late]
    together(players, launch.start_as_guest)
    together(players, lobby.open_choices)

    code = lobby.host(host)
    for seat, friend in enumerate(players[1:], 2):
        lobby.join(friend, code)
        host.see(f"Seat{seat}/Name")
    together(players, lambda player: player.tap("ReadyUp"))
    levels = together(players, lobby.await_game)
    expect(levels, [levels[0]] * len(players))

    for coins, stars in together(players, results.paid_for_a_whole_match):
        assert coins in results.COINS_BY_PLACE.values() and stars > 0, (coins, stars)
    expect([player.errors() for player in players], [[]] * len(players))

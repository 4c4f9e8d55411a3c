"""Bots take the last seats of a host's public lobby, and the host's word that the lobby is full is late on a slow
network, so the lobby service still offers the lobby. A player who presses Quick Match then is turned away by the
host, is not sent there again, and opens a lobby of their own. Both play a whole match under the backend's trust
rules and are paid."""

import json
import threading

from harness import Proxy, expect, together
from steps import launch, lobby, results

SPEED = 1
# Within the 10 s that the host's game waits for the answer.
LATEST_UPDATE_SECONDS = 9


class QuickJoins:
    """The late player's network, which notes the answers to its quick joins."""

    def __init__(self, backend):
        self.answers = []
        self.second = threading.Event()
        self.proxy = Proxy(backend, self.meddle)

    def meddle(self, path, forward):
        status, body = forward()
        if path.endswith("lobby/quickjoin"):
            self.answers.append((status, json.loads(body)))
            if len(self.answers) == 2:
                self.second.set()
        return status, body


def late_updates(backend, joins):
    """The host's network, on which the lobby's updates arrive only once the late player has asked twice."""
    def meddle(path, forward):
        if path.endswith("lobby/update"):
            joins.second.wait(LATEST_UPDATE_SECONDS)
        return forward()

    return Proxy(backend, meddle)


def journey(stage):
    backend = stage.start_backend(fast_games=False)
    joins = QuickJoins(backend)
    host = launch.new_guest(stage, "host", speed=SPEED, proxy=late_updates(backend, joins))
    late = launch.new_guest(stage, "late", speed=SPEED, proxy=joins.proxy)
    name = late.text("Me/Name")
    together([host, late], lobby.open_choices)
    lobby.press_quick_match(host)
    host.see("Seat4/Name")
    # Its next second, at which the match starts, is far off now.
    host.do("speed", 0.1)

    late.tap("QuickMatch")
    late.see("StartTimer")
    expect(lobby.seat_name(late, 1), name)
    host.do("speed", SPEED)
    (first_status, full), (second_status, _) = joins.answers[:2]
    expect((first_status, len(full["playerIds"])), (200, 2))
    assert second_status != 200, "the late player was sent to the full lobby again"

    for coins, stars in together([host, late], results.paid_for_a_whole_match):
        assert coins in results.COINS_BY_PLACE.values() and stars > 0, (coins, stars)
    assert not late.sees("@DisconnectReasonUnknown")
    expect([host.errors(), late.errors(besides=["OnClientDisconnectCallback"])], [[], []])

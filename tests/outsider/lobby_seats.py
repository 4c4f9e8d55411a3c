"""Three strangers quick-join the public lobby of an honest host and never come to its relay. The next honest player
who presses Quick Match must still meet that host."""

import time

from steps import launch, lobby

from .wire import Wire
from .wire.lobbies import new_secret, quick_join

SPEED = 1
# Longer than the strangers are let hold their seats, so that no bot takes them first.
MATCHMAKING_SECONDS = 60
# As long as an honest game may take to come: the answers of the lobby and the relay, and its arrival at the relay.
STRANGERS_HOLD_SECONDS = 25


def journey(stage):
    backend = stage.start_backend()
    backend.admin("config", "TW_clientMatchmakingTimer", str(MATCHMAKING_SECONDS))
    host = launch.new_guest(stage, "host", speed=SPEED)
    honest = launch.new_guest(stage, "honest", speed=SPEED)
    for player in (host, honest):
        lobby.open_choices(player)
    lobby.press_quick_match(host)

    joined = [quick_join(Wire(backend.url, source=f"127.0.0.{10 + number}"), new_secret()) for number in range(3)]
    assert all(answer.ok for answer in joined), joined
    assert len({answer.record["id"] for answer in joined}) == 1, "the strangers are not in one lobby"
    assert len(joined[-1].record["playerIds"]) == 4, joined[-1]

    time.sleep(STRANGERS_HOLD_SECONDS + 2)
    lobby.press_quick_match(honest)
    # Long before any bot is due, the honest player stands beside the host, and not in a lobby of its own.
    host.see("Seat2/Name", 12)
    for player in (host, honest):
        player.quit()

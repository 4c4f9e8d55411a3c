"""The match report fails, and then its answer is lost: Retry opens the awards, and the match is paid once."""

import json

from harness import expect, until
from steps import launch, lobby, match, results

REPORT = "secure/play/report"


def stars(backend):
    return json.loads(backend.admin("show", "all"))["stars"]


def await_failure(player, backend, attempt):
    """Lets the game run until the backend has answered that many reports, and the last one's popup is up."""
    def answered():
        player.wait(0.25)
        return len(launch.requests(backend, REPORT)) == attempt

    until(answered, 120)
    player.see("@ButtonRetry")


def journey(stage):
    backend = stage.start_backend()
    player = launch.new_guest(stage)
    stars_before = stars(backend)
    backend.admin("force", REPORT, 503, "--times", 1)
    lobby.start_quick_match(player)
    match.play_round(player)
    match.play_round(player, 2)

    await_failure(player, backend, 1)
    player.wait(1)  # the popup's opening
    player.shot("failed")
    player.wait(20)
    assert not player.sees("Awards"), "the awards opened without the report's answer"
    expect(stars(backend), stars_before)

    backend.admin("force", REPORT, 503, "--times", 1, "--after-handling")
    player.tap("@ButtonRetry")
    await_failure(player, backend, 2)
    paid = stars(backend) - stars_before
    assert paid > 0, "the report whose answer was lost was not paid"

    player.tap("@ButtonRetry")
    expect(results.winnings(player)[1], paid)
    expect(stars(backend), stars_before + paid)
    expect(len(launch.requests(backend, REPORT)), 3)
    player.tap("Awards/Home")
    launch.at_menu(player)
    expect(player.errors(besides=["Code=503"]), [])

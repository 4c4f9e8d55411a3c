"""Fifty matches in one process, whose memory is flat after the fifth."""

import pathlib
import re

from harness import expect
from steps import launch, lobby, match, results

MATCHES = 50
WARM_UP_MATCHES = 5
# The levels are drawn by lot, so the largest may come late, and the heap keeps a little of what it has freed.
MOST_GROWTH_MB = 2
MOST_CELEBRATIONS = 20
CELEBRATION_SECONDS = 5


def resident_mb(player):
    status = pathlib.Path(f"/proc/{player.program.process.pid}/status").read_text()
    return int(re.search(r"RssAnon:\s+(\d+)", status)[1]) / 1024


def dismiss_celebrations(player):
    """Challenges and offers open by themselves after some matches."""
    for _ in range(MOST_CELEBRATIONS):
        player.wait(CELEBRATION_SECONDS)
        if any(control["path"].endswith("/Play") for control in player.do("tappable")):
            return
        player.back()
    raise AssertionError("the home panel stays covered")


def play_match(player):
    lobby.start_quick_match(player)
    match.play_round(player)
    match.play_round(player, 2)
    results.at_awards(player)
    player.wait(CELEBRATION_SECONDS)
    for offer in ("AppRatingPopup/Later", "PopupPanel/Button1"):
        if player.sees(offer):
            player.tap(offer)
    player.tap("Awards/Home")
    player.see("MainMenu")
    dismiss_celebrations(player)


def journey(stage):
    stage.start_backend()
    player = launch.new_guest(stage)
    sizes = []
    for _ in range(MATCHES):
        play_match(player)
        expect(player.errors(), [])
        sizes.append(resident_mb(player))
        stage.note(f"after match {len(sizes)}: {sizes[-1]:.1f} MB")
    warm, last = sizes[WARM_UP_MATCHES - 1], sizes[-1]
    print(f"{MATCHES} matches: {warm:.1f} MB after match {WARM_UP_MATCHES}, {last:.1f} MB after the last")
    assert last - warm <= MOST_GROWTH_MB, "the memory grows"

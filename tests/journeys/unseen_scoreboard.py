"""The scoreboard that ./play prints without a display is the one that each round's results screen ends on: the
scores after the magnets have stolen, placed as the results place them."""

import pathlib
import sys

from harness import expect
from steps.match import await_play, await_round_end

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
import unseen_match  # noqa: E402

# Two stealers, one of them twice, so that the steals move points and may change places.
MAGNETS = {2: 1, 4: 2}
LOOK_SECONDS = 0.25
RESULTS_LOOKS = 120
# Longer than the results take to count up and to play three steals, even on a slow machine.
STEAL_LOOKS = 80


def journey(stage):
    player = stage.player(scene="BotMatch", testbed=True)
    await_play(player)
    for seat, count in MAGNETS.items():
        for _ in range(count):
            player.do("powerup", "Magnet", seat)
    held = {seat["seat"]: seat["magnets"] for seat in await_round_end(player)["seats"]}
    assert all(held[seat] >= count for seat, count in MAGNETS.items()), held

    results = None
    for _ in range(RESULTS_LOOKS):
        if results := player.do("results"):
            break
        player.wait(LOOK_SECONDS)
    assert results and not results["final"], results
    printed = unseen_match.scoreboard(results)

    # What the screen ends on once it has counted up and played its steals: each row's medal and score, best first
    # and ties in row order.
    def shown():
        rows = ((player.do("medal", row["seat"]), row["name"], player.number(f"Result{row['seat']}/Score/Label"))
                for row in results["seats"])
        return [f"{place}. {name:<14}{score:>7,}" for place, name, score in sorted(rows, key=lambda row: row[0])]

    for _ in range(STEAL_LOOKS):
        if shown() == printed:
            break
        player.wait(LOOK_SECONDS)
    expect(printed, shown())
    expect(player.errors(), [])

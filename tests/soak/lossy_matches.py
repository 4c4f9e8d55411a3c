"""Four friends play match after match at 25 % loss and 250 ms delay, and all see the same scoreboards."""

from harness import together
from steps import match, party, results

MATCHES = 3
LOSS_PERCENT = 25
DELAY_MS = 250
# The delay and the resends take real time, so a faster game would meet a worse network than the one named.
SPEED = 1


def play_round(player, number):
    match.play_round(player, number)
    return results.tallied_scores(player)


def journey(stage):
    players = party.gather(stage, "ann", "bob", "cat", "dan")
    for player in players:
        player.do("speed", SPEED)
        player.do("network", LOSS_PERCENT, DELAY_MS)
    party.meet(players)

    for _ in range(MATCHES):
        party.ready_up(players)
        for number in (1, 2):
            scores = party.agreed(players, lambda player: play_round(player, number))
        assert min(scores.values()) > 0, f"somebody hit nothing: {scores}"
        print(f"at {LOSS_PERCENT} % loss, all four saw {scores}", flush=True)
        together(players, lambda player: player.see("JoinCode", 120))
        players[0].see("Seat4/Name")
    party.expect_no_errors(players)

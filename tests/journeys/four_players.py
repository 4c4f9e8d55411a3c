"""Four friends play a match and see the same scores and places. Then they play again in the same lobby."""

from harness import expect, together
from steps import lobby, match, party, results

REMATCH_ROUND_SECONDS = 6


def play_round(players, number):
    """Returns the scores after the steals."""
    def play(player):
        match.play_round(player, number)
        scores = results.tallied_scores(player)
        return scores, {seat: player.do("medal", seat) for seat in scores}

    scores, medals = party.agreed(players, play)
    expect(medals, {seat: results.place_of(scores, seat) for seat in scores})
    return scores


def play_short_round(players, number):
    def play(player):
        match.await_play(player, number)
        if player is players[0]:
            player.do("time-left", REMATCH_ROUND_SECONDS)
        while player.do("match")["playing"]:
            match.shoot(player, REMATCH_ROUND_SECONDS)
        return results.tallied_scores(player)

    return party.agreed(players, play)


def expect_pay_by_place(players, scores):
    coins = [coins for coins, _ in together(players, results.winnings)]
    expect(coins, [results.COINS_BY_PLACE[results.place_of(scores, seat)] for seat in results.SEATS])


def return_to_lobby(player):
    player.see("JoinCode", 120)
    return player.text("JoinCode"), [lobby.seat_name(player, seat) for seat in results.SEATS]


def journey(stage):
    players = party.gather(stage, "ann", "bob", "cat", "dan")
    code = party.meet(players)
    names = [party.nickname(player) for player in players]
    party.ready_up(players)

    first = play_round(players, 1)
    assert min(first.values()) > 0, f"somebody hit nothing: {first}"
    final = play_round(players, 2)
    assert sum(final.values()) > sum(first.values()), final
    expect_pay_by_place(players, final)
    players[1].shot("awards")

    same_code, seated = party.agreed(players, return_to_lobby)
    expect((same_code, sorted(seated)), (code, sorted(names)))
    players[1].shot("lobby")
    # The guests come back in any order.
    players = [players[names.index(name)] for name in seated]
    party.ready_up(players)
    play_short_round(players, 1)
    expect_pay_by_place(players, play_short_round(players, 2))
    party.expect_no_errors(players)

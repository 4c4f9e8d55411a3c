"""The screens after a round: the results, and after the last round the awards."""

from steps import lobby, match

SEATS = (1, 2, 3, 4)
COINS_BY_PLACE = {1: 120, 2: 80, 3: 55, 4: 40}
STARS_BY_PLACE = {1: 10, 2: 7, 3: 5, 4: 3}


def at_results(player):
    player.see("RoundTitle")


def tallied_scores(player, seconds=60):
    """Waits until the steals are over and a winner stands, and returns the scores by seat number."""
    player.see("Winner/Crown", seconds)
    return {seat: int(player.text(f"Result{seat}/Front/Score")) for seat in SEATS}


# Each magnet takes the whole part of this percentage of every other score.
STOLEN_PERCENT = 5


def after_steals(rows):
    """The scores by seat number once every magnet that the round counted has been spent, the rows' holders in the
    order of the rows, as the driver's `results` gives them."""
    scores = [row["counted"] for row in rows]
    for stealer, row in enumerate(rows):
        for _ in range(row["magnets"]):
            losses = [0 if victim == stealer else score * STOLEN_PERCENT // 100 for victim, score in enumerate(scores)]
            scores = [score - loss for score, loss in zip(scores, losses)]
            scores[stealer] += sum(losses)
    return {row["seat"]: score for row, score in zip(rows, scores)}


def place_of(scores, seat):
    return 1 + sum(score > scores[seat] for score in scores.values())


def at_awards(player):
    """Waits for the buttons that end the match."""
    player.see("Awards")


def win_an_empty_match(player):
    """From the home panel to the awards. Each round is over before anybody can score, and a shared first place wins."""
    lobby.start_quick_match(player)
    for round_number in (1, 2):
        match.await_play(player, round_number)
        player.do("time-left 0")
    at_awards(player)


def winnings(player):
    """The coins and the stars, once they have been counted up."""
    def read():
        return int(player.text("CoinsWon")), int(player.text("StarsWon"))

    at_awards(player)
    player.see("Winnings")
    shown = None
    while shown != read() or shown[1] == 0 and not player.sees("LimitReached"):
        shown = read()
        player.wait(1)
    return shown


def paid_for_a_whole_match(player, seconds_to_awards=120):
    """Plays both rounds to the awards, and returns the coins and stars that the match paid."""
    for round_number in (1, 2):
        match.play_round(player, round_number)
    player.see("Awards", seconds_to_awards)
    return winnings(player)

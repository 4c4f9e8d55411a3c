"""Guests leave before the match has loaded, as a round ends and during its results. The host plays to the end."""

from harness import expect, together
from steps import lobby, match, party, results

# A magnet takes the whole part of 5 percent, so that it takes nothing from a score below this.
LEAST_SCORE_TO_LOSE = 20


def journey(stage):
    players = ann, bob, cat, dan = party.gather(stage, "ann", "bob", "cat", "dan")
    together([bob, cat], lambda player: player.do("allow-idling"))
    party.meet(players)
    together(players, lambda player: player.tap("ReadyUp"))
    lobby.revealed_levels(dan)
    dan.quit()

    stayers = [ann, bob, cat]
    for state in together(stayers, match.await_play):
        expect([seat["name"] for seat in state["seats"] if seat["bot"]], [party.nickname(dan)])
    match.await_match(bob, lambda state: match.scores(state)[4] > 0)

    def score(player):
        while (state := player.do("match"))["playing"] and match.own_seat(state)["score"] < LEAST_SCORE_TO_LOSE:
            match.shoot(player, 2)

    together(stayers, score)
    together(stayers, lambda player: player.do("stop-waves"))
    ann.do("powerup Magnet 2")
    cat.wait(2)
    held = match.own_seat(cat.do("match"))["score"]
    match.await_match(ann, lambda state: match.scores(state)[3] >= held)

    # Cat never reports a final score, so the host uses the one that it holds, whatever cat's last shots added before
    # it stopped.
    cat.program.suspend()
    ann.do("time-left 1")
    match.await_round_end(ann)
    cat.kill()
    after_steals = party.agreed([ann, bob], lambda player: results.tallied_scores(player, 120))
    rows = ann.do("results")["seats"]
    counted = {row["seat"]: row["counted"] for row in rows}
    magnets = {row["seat"]: row["magnets"] for row in rows}
    assert counted[3] >= held, f"the host counted {counted[3]} of cat's {held}"
    assert magnets[2] >= 1, f"bob's magnet was not counted: {magnets}"
    # Any seat may also have drawn a magnet from a power-up box, cat's own among them, which takes back from the others
    # more than bob's takes from it; the screens end on each magnet's share of the scores that the round counted.
    expect(after_steals, results.after_steals(rows))
    if magnets[3] == 0:
        assert 0 < after_steals[3] < counted[3], f"the magnet made {after_steals[3]} of {counted[3]}"

    ann.do("hold-bots on")
    bob.quit()
    state = match.await_play(ann, 2)
    expect(match.scores(state), after_steals)
    match.await_match(ann, lambda state: match.seat(state, 2)["bot"])
    ann.do("time-left 1")
    results.tallied_scores(ann)
    results.at_awards(ann)
    expect(ann.errors(), [])

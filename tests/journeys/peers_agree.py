"""Two peers at different frame rates, 100 ms apart, mean the same targets by the same ids and apply the same kills."""

from harness import expect, together
from steps import match, party, results

FRAME_RATES = (40, 11)
DELAY_MS = 100
SEATS = (1, 2)
# Long enough for a shot to land, and for the host's answer to come back.
ANSWER_SECONDS = 2


def ledger(player, round_number):
    return {entry["id"]: entry for entry in player.do("ledger") if entry["round"] == round_number}


def boxes(player, round_number):
    return {id for id, entry in ledger(player, round_number).items() if entry["origin"] == "box"}


def powerups_by_seat(player):
    return {seat: player.do("stat PowerupsObtained", seat) for seat in SEATS}


def race_for_box(players, round_number):
    """Both shoot at the first of the next boxes. Returns whether both felled it; None when the round ends first."""
    old = boxes(players[0], round_number)

    def await_boxes(player):
        return match.await_match(player, lambda state: not state["playing"] or boxes(player, round_number) - old)

    if not all(state["playing"] for state in together(players, await_boxes)):
        return None
    box = min(boxes(players[0], round_number) - old)
    before = party.agreed(players, powerups_by_seat)

    def fire(player):
        player.do("shoot-target", box)
        player.wait(ANSWER_SECONDS)
        return ledger(player, round_number)[box]["claimed"]

    if not all(together(players, fire)):
        return False

    def winners(player):
        match.await_match(player, lambda _: ledger(player, round_number)[box]["killers"])
        return ledger(player, round_number)[box]["killers"], powerups_by_seat(player)

    [winner], after = party.agreed(players, winners)
    expect(after, {seat: count + (seat == winner) for seat, count in before.items()})
    return True


def compare(players, round_number):
    """Returns the entries that both peers have."""
    ours, theirs = (ledger(player, round_number) for player in players)
    shared = [(ours[id], theirs[id]) for id in ours if id in theirs]
    for pair in shared:
        expect(*([entry[field] for field in ("id", "origin", "path", "kind")] for entry in pair))
        if all(entry["entered"] for entry in pair):
            assert pair[0]["shielded"] == pair[1]["shielded"], pair
        if any(entry["stillborn"] for entry in pair):
            assert all(entry["stillborn"] or len(entry["killers"]) == 1 for entry in pair), pair
        else:
            assert pair[0]["killers"] == pair[1]["killers"] and len(pair[0]["killers"]) <= 1, pair
    # The same set under two ids would pass for two targets that only one peer made.
    ids = [{entry["path"]: id for id, entry in each.items() if entry["origin"] == "wave"} for each in (ours, theirs)]
    expect([path for path in ids[0] if ids[1].get(path, ids[0][path]) != ids[0][path]], [])
    return [entry for entry, _ in shared]


def journey(stage):
    players = ann, bob = party.gather(stage, "ann", "bob")
    for player, rate in zip(players, FRAME_RATES):
        player.do("fps", rate)
        player.do("open-ledger")
    bob.do("network 0", DELAY_MS)
    bob.do("allow-idling")
    party.start_match(players)

    raced = False
    shared = []
    for number in (1, 2):
        together(players, lambda player: match.await_play(player, number))
        # A nearer target can catch a shot, so the race may take several tries.
        ann.do("hold-bots on")
        while not raced and (raced := race_for_box(players, number)) is not None:
            pass
        ann.do("hold-bots off")

        def finish(player):
            while player.do("match")["playing"]:
                match.shoot(player, match.ROUND_SECONDS)
            return results.tallied_scores(player)

        party.agreed(players, finish)
        entries = compare(players, number)
        expect({entry["origin"] for entry in entries}, {"wave", "child", "box"})
        shared += entries

    assert raced, "the two never felled one box together"
    assert any(entry["shielded"] for entry in shared), "no shield came up"
    assert {killer for entry in shared for killer in entry["killers"]} >= set(SEATS), "somebody killed nothing"
    party.expect_no_errors(players)

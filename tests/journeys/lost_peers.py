"""A match goes on without a client who is killed or idle, waits for a host who is held up, and ends with its host."""

from harness import expect, together
from steps import launch, match, party

# The relay takes 12 s of the wall clock to give up a silent peer, and the round must outlast that at any speed.
LONG_ROUND_SECONDS = 250
LOSS_SECONDS = 120


def is_sent_to_menu(player, reason):
    player.see(reason, LOSS_SECONDS)
    player.shot(reason.strip("@"))
    player.tap("@ContinueButton")
    launch.at_menu(player)
    expect(player.do("match"), False)


def is_warned_then_removed(player):
    player.see("@InactivityKickTimer")
    player.shot("warned")
    is_sent_to_menu(player, "@DisconnectReasonInactivity")


def await_bot(players, number):
    """Returns the seat as each player has it once a bot plays there."""
    def look(player):
        state = match.await_match(player, lambda state: match.seat(state, number)["bot"], LOSS_SECONDS)
        return match.seat(state, number)

    return together(players, look)


def kill_client(host, leaver, others):
    while match.own_seat(leaver.do("match"))["score"] == 0:
        match.shoot(leaver, 3)
    # Nothing is left that could change a score.
    together([leaver, *others], lambda player: player.do("stop-waves"))
    leaver.wait(2)
    before = match.own_seat(leaver.do("match"))
    number = before["seat"]
    match.await_match(host, lambda state: match.scores(state)[number] == before["score"])
    leaver.kill()

    for after in await_bot(others, number):
        expect((after["name"], after["score"]), (before["name"], before["score"]))
    for x in (-5, 0, 5):
        together(others, lambda player: player.do("put-up Bear", x, 2, 11))
    host.do("hold-bots off")
    for player in others:
        match.await_match(player, lambda state: match.scores(state)[number] > before["score"])


def suspend_host(host, client):
    host.program.suspend()
    client.see("@WaitingOnHost")
    stopped_at = client.do("match")["timeLeft"]
    client.shot("waiting")
    host.program.resume()
    client.gone("@WaitingOnHost")
    match.await_match(client, lambda state: state["playing"] and state["timeLeft"] < stopped_at - 1)


def journey(stage):
    players = ann, bob, cat, dan = party.gather(stage, "ann", "bob", "cat", "dan")
    together([bob, cat], lambda player: player.do("allow-idling"))
    party.start_match(players)
    ann.do("time-left", LONG_ROUND_SECONDS)
    ann.do("hold-bots on")

    together([lambda: is_warned_then_removed(dan), lambda: kill_client(ann, cat, [ann, bob])], lambda story: story())
    await_bot([ann, bob], 4)

    ann.do("time-left", LONG_ROUND_SECONDS)
    suspend_host(ann, bob)
    party.expect_no_errors([ann])
    ann.kill()
    is_sent_to_menu(bob, "@DisconnectReasonUnknown")
    party.expect_no_errors([bob, dan])

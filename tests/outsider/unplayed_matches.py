"""Match reports from players who never sat in the match, and from one who started its own lobby again and again."""

import time

from .wire import Wire, sign_up_guest

STRANGERS = 8
TOGGLES = 30
# As the economy's rules have it: no match is shorter.
SHORTEST_MATCH_SECONDS = 88


def coins(player):
    return player.launch().record["playerResponse"]["sc"]


def strangers_report_a_match_they_never_sat_in(wire, stage):
    host = sign_up_guest(wire, "Host")
    lobby_id = host.start_match(seats=4)
    stage.backend.admin("clock", str(SHORTEST_MATCH_SECONDS))
    strangers = [sign_up_guest(wire, f"Stranger{number}") for number in range(STRANGERS)]
    for stranger in strangers:
        stranger.online_id(with_account=True)
    before = [coins(stranger) for stranger in strangers]
    answers = [stranger.report_match(lobby_id) for stranger in strangers]
    assert all(answer.status == 422 for answer in answers), answers
    assert [coins(stranger) for stranger in strangers] == before
    assert host.report_match(lobby_id).ok


def one_lobby_started_again_and_again(wire, stage):
    cheat = sign_up_guest(wire, "Toggler")
    lobby_id = cheat.start_match()
    before = coins(cheat)
    began = time.monotonic()
    answers = []
    for _ in range(TOGGLES):
        cheat.set_lobby_state(lobby_id, "0")
        cheat.set_lobby_state(lobby_id, "1")
        answers.append(cheat.report_match(lobby_id))
    assert all(answer.status == 422 for answer in answers), answers
    assert coins(cheat) == before, f"{TOGGLES} starts paid {coins(cheat) - before} coins in " \
                                   f"{time.monotonic() - began:.2f} s"

    stage.backend.admin("clock", str(SHORTEST_MATCH_SECONDS))
    paid = [answer for answer in (cheat.report_match(lobby_id) for _ in range(TOGGLES)) if answer.ok]
    assert coins(cheat) - before == paid[0].record["scAwarded"], "paid more than one win"


def journey(stage):
    wire = Wire(stage.start_backend(fast_games=False).url)
    strangers_report_a_match_they_never_sat_in(wire, stage)
    one_lobby_started_again_and_again(wire, stage)

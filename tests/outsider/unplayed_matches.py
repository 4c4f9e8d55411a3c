"""Match reports from players who never sat in the match, and from one who started its own lobby again and again."""

import time

from .wire import Wire, sign_up_guest

STRANGERS = 8
TOGGLES = 30
# As the economy's rules have it: no match is shorter.
SHORTEST_MATCH_SECONDS = 88


def report(player, lobby_id, placement=1):
    record = {"score": 5000, "accuracy": 0.9, "placement": placement, "lobbyId": lobby_id}
    return player.post("secure/play/report", record)


def coins(player):
    return player.launch().record["playerResponse"]["sc"]


def start(host, lobby_id, state="1"):
    answer = host.online("lobby/update", {"lobbyId": lobby_id, "data": {"s": {"value": state, "index": 0}}})
    assert answer.ok, answer


def open_lobby(host, seats):
    host.online_id(with_account=True)
    answer = host.online("lobby/create", {"name": "n", "maxPlayers": seats, "isPrivate": False, "data": {}})
    assert answer.ok, answer
    return answer.record["id"]


def strangers_report_a_match_they_never_sat_in(wire, stage):
    host = sign_up_guest(wire, "Host")
    lobby_id = open_lobby(host, 4)
    start(host, lobby_id)
    stage.backend.admin("clock", str(SHORTEST_MATCH_SECONDS))
    strangers = [sign_up_guest(wire, f"Stranger{number}") for number in range(STRANGERS)]
    for stranger in strangers:
        stranger.online_id(with_account=True)
    before = [coins(stranger) for stranger in strangers]
    answers = [report(stranger, lobby_id) for stranger in strangers]
    assert all(answer.status == 422 for answer in answers), answers
    assert [coins(stranger) for stranger in strangers] == before
    assert report(host, lobby_id).ok


def one_lobby_started_again_and_again(wire, stage):
    cheat = sign_up_guest(wire, "Toggler")
    lobby_id = open_lobby(cheat, 1)
    before = coins(cheat)
    began = time.monotonic()
    answers = []
    for _ in range(TOGGLES):
        start(cheat, lobby_id, "1")
        answers.append(report(cheat, lobby_id))
        start(cheat, lobby_id, "0")
    assert all(answer.status == 422 for answer in answers), answers
    assert coins(cheat) == before, f"{TOGGLES} starts paid {coins(cheat) - before} coins in " \
                                   f"{time.monotonic() - began:.2f} s"

    for _ in range(TOGGLES):
        start(cheat, lobby_id, "1")
        start(cheat, lobby_id, "0")
    stage.backend.admin("clock", str(SHORTEST_MATCH_SECONDS))
    paid = [answer for answer in (report(cheat, lobby_id) for _ in range(TOGGLES)) if answer.ok]
    assert coins(cheat) - before == paid[0].record["scAwarded"], "paid more than one win"


def journey(stage):
    wire = Wire(stage.start_backend(fast_games=False).url)
    strangers_report_a_match_they_never_sat_in(wire, stage)
    one_lobby_started_again_and_again(wire, stage)

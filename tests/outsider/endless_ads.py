"""A script reports a watched ad for coins again and again, with no ad behind any of the reports."""

from .wire import Wire, sign_up_guest

REPORTS = 200


def journey(stage):
    wire = Wire(stage.start_backend().url)
    cheat = sign_up_guest(wire)
    coins = cheat.profile["sc"]
    answers = [cheat.post("secure/user/watchedad", {"adTypeId": 0, "uniqueDeviceId": "", "scBonus": 0,
                                                     "starsBonus": 0}) for _ in range(REPORTS)]
    paid = [answer for answer in answers if answer.ok]
    refused = answers[len(paid):]
    assert len(paid) < REPORTS and all(answer.status == 422 for answer in refused), answers[-1]
    earned = cheat.launch().record["playerResponse"]["sc"] - coins
    assert earned == sum(answer.record["scAwarded"] for answer in paid), earned
    assert earned <= 1000, f"{len(paid)} reported ads paid {earned} coins in one day"

"""One real match, reported with counters that no match could hold, and then the challenges' milestones collected."""

from .unplayed_matches import SHORTEST_MATCH_SECONDS
from .wire import Wire, sign_up_guest

FORGERIES = {
    "a hundred thousand bullseyes": {"bullseyesHit": 100_000},
    "more ducks than any two galleries hold": {"ducksDestroyed": 5_000, "enemiesDestroyed": 5_000},
    "more power-ups than boxes": {"powerupsObtained": 400},
    "a streak of ten that never passed five": {"X10Multiplier": 40, "X5Multiplier": 0},
    "more hits than shots": {"accuracy": 3.5},
}


def wallet(player):
    profile = player.launch().record["playerResponse"]
    return profile["sc"], profile["hc"], profile["stars"]


def journey(stage):
    wire = Wire(stage.start_backend(fast_games=False).url)
    cheat = sign_up_guest(wire, "Forger")
    before = wallet(cheat)
    lobby_id = cheat.start_match()
    for name, counters in FORGERIES.items():
        stage.backend.admin("clock", str(SHORTEST_MATCH_SECONDS))
        answer = cheat.report_match(lobby_id, placement=2, **counters)
        assert answer.status == 422, f"{name}: {answer}"
        cheat.set_lobby_state(lobby_id, "0")
        cheat.set_lobby_state(lobby_id, "1")
    collected = cheat.get("secure/achievement/collect")
    assert collected.ok, collected
    assert wallet(cheat) == before, f"forged counters paid {before} -> {wallet(cheat)}"

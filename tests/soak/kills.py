"""The game, the backend or both are killed in the middle of purchases, claims and reports.

Nothing that was paid for is lost, nothing is granted twice, and a claim or a report counts wholly or not at all.
"""

import collections
import contextlib
import random
import sqlite3
import threading
import time

from harness import Proxy, expect, until
from steps import launch, lobby, match, results, store

PLAYERS = 25
OFFER_GEMS = 100
FIRST_TIER_COINS = 100
# A request takes a few milliseconds, so a kill may come before, inside or after its transaction.
LONGEST_LAG_SECONDS = 0.006
LONGEST_FUSE_SECONDS = 0.015
RECOVERY_SECONDS = 10


class Trial:
    """One new player, and the kills that they suffer."""

    def __init__(self, stage, name):
        self.stage = stage
        self.backend = stage.backend
        self._path = None
        self._victims = []
        self._striking = False
        self._struck = threading.Event()
        self.player = launch.new_guest(stage, name, testbed=True, proxy=Proxy(self.backend, self._meddle))

    def stored(self, value):
        """An SQL expression over the newest player's row."""
        with contextlib.closing(sqlite3.connect(self.backend.data / "tumblewick.sqlite")) as database:
            return database.execute(f"SELECT {value} FROM players AS me ORDER BY lifeId DESC").fetchone()

    def _meddle(self, path, forward):
        if self._path and path.endswith(self._path):
            self._path = None
            threading.Timer(LONGEST_FUSE_SECONDS * random.random() ** 2, self._strike).start()
            time.sleep(random.uniform(0, LONGEST_LAG_SECONDS))
            if self._striking:
                raise ConnectionAbortedError
        return forward()

    def _strike(self):
        self._striking = True
        for victim in self._victims:
            victim.program.process.kill()
        for victim in self._victims:
            victim.program.process.wait()
        self._struck.set()

    def interrupt(self, path, cause):
        """Kills around the request that `cause` leads to. The player then retries if asked to, and starts anew."""
        self._victims = random.choice([[self.player], [self.backend], [self.player, self.backend]])
        self.stage.note(f"{self.player.name}: {path}: killing {[type(each).__name__ for each in self._victims]}")
        self._striking = False
        self._struck.clear()
        self._path = path
        with contextlib.suppress(EOFError, BrokenPipeError):
            cause()
            until(lambda: self._struck.is_set() or self.player.wait(0.1), 120)
        assert self._struck.wait(5), "the game ended by itself"

        if self.backend in self._victims:
            self.backend.start()
        if self.player not in self._victims:
            self.player.wait(RECOVERY_SECONDS)
            if self.player.sees("@ButtonRetry"):
                self.player.tap("@ButtonRetry")
                self.player.wait(RECOVERY_SECONDS)
            self.player.quit()
        self.player.start()
        self.player.see("MainMenu")
        self.player.wait(RECOVERY_SECONDS)


def purchase(trial):
    [before] = trial.stored("hc")
    store.open_store(trial.player, "TabResources")
    trial.player.tap("GemOffers/Offer1")
    trial.interrupt("externalcomplete", lambda: trial.player.tap("ConfirmPurchase"))
    store.await_gems(trial.player, before + OFFER_GEMS)
    expect(trial.stored("hc"), (before + OFFER_GEMS,))
    return True


def claim(trial):
    [before] = trial.stored("sc")
    trial.player.tap("OpenSeasonPass", "GotIt")
    trial.player.do("scroll Map Tier1")
    trial.player.tap("Tier1/cell")
    trial.interrupt("claimaward", lambda: trial.player.tap("FreeHalf/Claim"))
    coins, claims = trial.stored("sc, (SELECT count(*) FROM seasonClaims WHERE lifeId = me.lifeId)")
    assert (coins - before, claims) in ((0, 0), (FIRST_TIER_COINS, 1)), (coins - before, claims)
    return claims == 1


def report(trial):
    """Each round is over before anybody can score, and a shared first place is a win."""
    lobby.start_quick_match(trial.player)
    match.await_play(trial.player)
    trial.player.do("time-left 0")
    match.await_play(trial.player, 2)
    trial.interrupt("play/report", lambda: trial.player.do("time-left 0"))
    found = trial.stored("stars, (SELECT count(*) FROM results WHERE lifeId = me.lifeId), "
                         "(SELECT total(value) FROM statistics WHERE lifeId = me.lifeId AND key = 'matchesPlayed')")
    assert found in ((0, 0, 0), (results.STARS_BY_PLACE[1], 1, 1)), found
    return found[1] == 1


def journey(stage):
    stage.start_backend()
    applied = collections.Counter()
    for number in range(PLAYERS):
        trial = Trial(stage, f"player{number}")
        for deed in (purchase, claim, report):
            applied[deed.__name__] += deed(trial)
        trial.player.quit()
    expect(trial.stored("(SELECT * FROM pragma_integrity_check)"), ("ok",))
    print(f"of {PLAYERS} kills each, applied once: {dict(applied)}; the others not at all")

"""Once the day's ads are used up, the Resources tab says so before any ad plays, and offers them again the next
day."""

import json

from harness import expect
from steps.clock import begin_a_day
from steps.launch import at_menu, new_guest
from steps.store import open_store

ADS_PER_DAY = 20
DAY = 24 * 3600


def coins(backend):
    return json.loads(backend.admin("show", "all"))["sc"]


def watch(player, backend):
    before = coins(backend)
    reward = int(player.text("WatchAd/Reward"))
    player.tap("WatchAd")
    while not player.sees("@TestAdFinished") and not player.sees("CloseVideo"):
        player.wait(0.5)
    player.tap("CloseAd" if player.sees("CloseAd") else "CloseVideo")
    for _ in range(600):
        if coins(backend) == before + reward:
            return
        player.wait(0.1)
    raise AssertionError(f"the ad paid {coins(backend) - before}, not {reward}")


def journey(stage):
    backend = stage.start_backend()
    begin_a_day(backend)
    # The test card, which pays at its end, in place of the game's own video.
    backend.admin("config", "TW_clientCustomAds", json.dumps({"ads": []}))
    player = new_guest(stage)
    player.do("speed max")
    open_store(player, "TabResources")
    for _ in range(ADS_PER_DAY):
        watch(player, backend)
    player.see("AdsDone")
    expect(player.sees("WatchAd"), False)
    player.shot("ads-done")
    paid = coins(backend)

    player.restart()
    at_menu(player)
    open_store(player, "TabResources")
    player.see("AdsDone")
    expect(coins(backend), paid)

    backend.admin("clock", DAY)
    player.restart()
    at_menu(player)
    open_store(player, "TabResources")
    player.see("WatchAd")
    expect(player.sees("AdsDone"), False)
    watch(player, backend)

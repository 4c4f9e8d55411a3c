"""The local plush from behind in each of the four booths: at rest, once it has aimed to either end of the gallery,
and firing each gun that a power-up deals. Its pictures are what a player sees of their own toy."""

from harness import expect
from steps.match import await_play

# Across the window, where a tap aims: the gallery's near ends and its middle.
AIMS = {"left": 0.03, "right": 0.97, "ahead": 0.5}
POWER_UP_GUNS = ["WeaponUzi", "WeaponIceRay", "FlameThrower"]
BOOTHS = 4


def aim(player, across, hold=0.0):
    width, height = player.size
    player.do("press", round(width * across), round(height * 0.45))
    if hold:
        player.wait(hold)
        return
    player.do("release")


def journey(stage):
    player = stage.player(scene="BotMatch", testbed=True)
    await_play(player)
    player.do("hold-bots", "on")
    for booth in range(1, BOOTHS + 1):
        player.do("sit", booth)
        player.wait(1)
        player.shot(f"booth{booth}-idle")
        for side in ("left", "right"):
            aim(player, AIMS[side])
            player.wait(0.04)
            player.shot(f"booth{booth}-firing-{side}")
            player.wait(1.5)
            player.shot(f"booth{booth}-aimed-{side}")
    for gun in POWER_UP_GUNS:
        player.do("powerup", gun, 1)
        player.wait(2)
        for booth in range(1, BOOTHS + 1):
            player.do("sit", booth)
            aim(player, AIMS["ahead"], hold=0.5)
            player.shot(f"booth{booth}-{gun}")
            player.do("release")
            player.wait(0.3)
    expect(player.errors(), [])

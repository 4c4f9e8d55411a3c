"""Four bots play two rounds in which every power-up is dealt. All of them score, and nothing goes wrong."""

from harness import expect
from steps.match import await_play, await_round_end, scores

POWERUPS = ["WeaponBigShot", "WeaponIceRay", "WeaponUzi", "WeaponPierceShot", "IonCannon", "SlimeScreen", "Magnet",
            "FlameThrower", "EjectPlayer"]
# The first seat is the local one, whose ion cannon and eject would wait for a button.
DEALT_SEATS = (2, 3, 4)


def journey(stage):
    player = stage.player(scene="BotMatch", testbed=True)
    await_play(player)
    for index, powerup in enumerate(POWERUPS):
        player.do("powerup", powerup, DEALT_SEATS[index % len(DEALT_SEATS)])
        player.wait(3)
        player.shot(powerup)
    first = scores(await_round_end(player))
    assert min(first.values()) > 0, first

    await_play(player, 2)
    second = scores(await_round_end(player))
    assert sum(second.values()) > sum(first.values()), second
    expect(player.errors(), [])

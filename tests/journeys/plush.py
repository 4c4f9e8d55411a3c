"""Every skin, outfit, blaster, portal, emote and emoji on a shelf of player cards, and all that a plush can do."""

from harness import expect

EVERYONE = 8


def deal(player, controller, *outfit):
    player.do("plush-deal", controller, *outfit)
    player.see("@Title7")
    player.wait(1)


def act(player, action, seconds, shot):
    player.do("plush-do", action)
    player.wait(seconds)
    player.shot(shot)


def count(player, name):
    return player.do("plush-count", name)


def menus(player):
    deal(player, "controller_plushie_menuScreen")
    player.shot("skins")
    act(player, "emote", 1.1, "emotes")
    expect((count(player, "Barbell"), count(player, "JugglingBalls")), (1, 1))
    player.wait(2.5)
    expect(count(player, "Barbell"), 0)
    act(player, "emoji", 0.7, "emojis")

    deal(player, "controller_plushie_menuScreen", 1)
    player.shot("outfits")
    expect(count(player, "Opening"), 0)
    act(player, "doPortalArrive", 0.8, "portals")
    expect(count(player, "Opening"), EVERYONE)
    player.wait(1.2)
    expect(count(player, "Opening"), 0)
    act(player, "doPortalDepart", 2, "departed")


def results(player):
    deal(player, "controller_plushie_resultsScreen", 4)
    act(player, "isStealing", 0.6, "stealing")


def match(player):
    deal(player, "controller_plushie", 6)
    act(player, "turn", 0.1, "aiming")
    act(player, "doShoot", 0.08, "shooting")
    player.do("plush-do turn")
    act(player, "doGetHit", 0.4, "hit")
    expect(count(player, "Ring"), EVERYONE)
    player.wait(1)
    expect(count(player, "Ring"), 0)
    act(player, "slime", 1.5, "slimed")
    expect(count(player, "Puddle"), EVERYONE)
    player.wait(3)
    expect(count(player, "Puddle"), 0)
    act(player, "doEject", 3.35, "floating-down")
    player.wait(1)
    player.shot("dazed")
    expect(count(player, "Ring"), EVERYONE)


def journey(stage):
    player = stage.player("ann", testbed=True, scene="PlushShow")
    player.see("Backdrop")
    player.do("plush-load")
    player.see("LoadedBackdrop")
    menus(player)
    results(player)
    match(player)
    expect(player.errors(), [])

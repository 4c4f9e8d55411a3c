"""A new player's first match, by taps alone: two rounds against bots, the results, the awards, and home."""

import json

from harness import expect, until
from steps import launch, lobby, match, results


def coins_shown(player):
    player.wait(0.25)
    player.see("Wallet/Coins")
    return player.number("Wallet/Coins")


def coins_held(backend):
    return json.loads(backend.admin("show", "all"))["sc"]


def journey(stage):
    backend = stage.start_backend()
    player = launch.new_guest(stage)
    coins_before = coins_held(backend)
    lobby.open_choices(player)
    lobby.press_quick_match(player)
    lobby.revealed_levels(player)
    player.see("@LoadingScreenLabel", 120)
    player.shot("loading")

    player.see("@CountdownReady", 120)
    player.see("Two")
    player.shot("countdown")
    seat = match.own_seat(match.await_play(player))["seat"]
    match.shoot(player, 12)
    player.shot("play")
    player.tap("OpenEmotes")
    player.shot("emotes")
    player.tap("EmoteSlot1")
    player.gone("Tray")
    match.play_round(player)

    after_steals = results.tallied_scores(player)
    assert after_steals[seat] > 0, "the player hit nothing"
    player.shot("results")
    player.back()
    player.see("@CountdownReady")
    assert not player.sees("GameSettings"), "the back key opened the settings over the results"
    second_round = player.do("match")
    expect(match.scores(second_round), after_steals)
    expect({each["gun"] for each in second_round["seats"]}, {"Default"})
    match.play_round(player, 2)

    place = results.place_of(results.tallied_scores(player), seat)
    expect(results.winnings(player), (results.COINS_BY_PLACE[place], results.STARS_BY_PLACE[place]))
    player.shot("awards")
    player.tap("Awards/Share")
    player.see("ShareSheet/Cancel")
    player.shot("share")
    player.tap("ShareSheet/Cancel", "Awards/Home")

    launch.at_menu(player)
    # A daily task that the match finished pays on top.
    assert coins_held(backend) >= coins_before + results.COINS_BY_PLACE[place]
    until(lambda: coins_shown(player) == coins_held(backend), 120)
    player.shot("home")
    expect(player.errors(), [])

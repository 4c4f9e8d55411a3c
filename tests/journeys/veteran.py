"""A player with a day's worth of wins finds a newcomer's lobby, reaches the limit of stars, and asks to be friends."""

from harness import expect, together
from steps import launch, lobby, match, party, results, social
from steps.clock import begin_a_day

WINS = 10


def win_a_lot(stage, name):
    player = stage.player(name, testbed=True, scene="Session")
    player.do("guest", "Veteran")
    for _ in range(WINS):
        player.do("report-match", 1, 0)
        stage.backend.admin("clock", social.LONGER_THAN_A_MATCH_SECONDS)
    player.quit()


def journey(stage):
    backend = stage.start_backend()
    begin_a_day(backend)
    win_a_lot(stage, "veteran")
    players = veteran, newcomer = stage.player("veteran"), launch.new_guest(stage, "newcomer")
    launch.at_menu(veteran)
    veteran.tap("ChallengesPanel/Close")
    together(players, lobby.open_choices)
    together(players, lambda player: player.do("speed", 1))

    lobby.press_quick_match(newcomer)
    searches = len(launch.requests(backend, "quickjoin"))
    lobby.press_quick_match(veteran)
    expect(lobby.seat_name(newcomer, 2), "Veteran")
    expect(len(launch.requests(backend, "quickjoin")), searches + 2)

    together(players, lambda player: player.do("speed", party.SPEED))
    together(players, lobby.await_game_scene)
    together(players, match.play_round)
    together(players, lambda player: match.play_round(player, 2))

    veteran.see("@DailyLimit")
    veteran.wait(1)
    veteran.shot("limit")
    veteran.tap("PopupPanel/Button1")
    expect(results.winnings(veteran)[1], 0)
    assert not veteran.sees("Result2/AddFriend"), "a player can befriend themselves"
    backend.admin("force", "secure/user/sendfriendrequest", 503, "--times", 1)
    veteran.tap("Result1/AddFriend")
    veteran.see("@FriendErrorHeader")
    veteran.tap("PopupPanel/Button1", "Result1/AddFriend")
    veteran.see("@FriendSentBody")
    veteran.shot("awards")

    assert not newcomer.sees("LimitReached")
    newcomer.tap("Awards/Home")
    veteran.back_out_of("Awards")
    together(players, lambda player: player.see("MainMenu"))
    expect([player.errors(besides=["Code=503"]) for player in players], [[], []])

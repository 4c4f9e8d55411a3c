"""A won match moves the missions, the challenges, the leaderboards and the profile."""

from datetime import timedelta

from harness import expect, until
from steps import lobby, results
from steps.clock import begin_a_week, next_midnight, set_clock
from steps.launch import at_intro, requests, start_as_guest
from steps.options import answer, dialogs_on_screen, expect_clear_of_top_bar, open_side_menu
from steps.social import extras, open_own_profile, record, rename

FIRST_LIFE_ID = 1
SECONDS_BEFORE_MIDNIGHT = 90
RIVALS = {"Marzipan": [1, 1, 2, 1, 4, 1, 3, 1, 1, 2], "Humbug": [1, 1, 1, 1], "Toffee": [1, 1, 1],
          "Sherbet": [1, 1], "Nougat": [1, 1]}


def wallet(backend):
    player = record(backend, FIRST_LIFE_ID)
    return player["sc"], player["hc"]


def counters_show(player, coins, gems):
    def shown():
        player.wait(0.1)
        return [player.number(name) for name in ("Coins/Label", "Gems/Label")]

    until(lambda: shown() == [coins, gems], 40)


def close(player, button):
    player.tap(button)
    player.gone(button)


def nothing_is_won_yet(player):
    player.tap("OpenLeaderboards")
    player.see("@LeaderboardEmpty")
    assert not player.sees("MyRow") and not player.sees("@LeaderboardResetsIn")
    player.wait(1)
    player.shot("leaderboard-empty")
    close(player, "Leaderboards/Close")

    player.tap("Missions/Toggle")
    player.see("@Task13")
    player.wait(1)
    expect(player.do("count Missions/Tick"), 0)
    player.shot("missions-open")
    player.tap("OpenSeasonPass", "GotIt", "SeasonPass/Back")
    player.tap("Missions/Toggle")
    player.see("@Task13")
    player.tap("Missions/Toggle")
    player.gone("@Task13")

    # One dialog at a time: each that opens puts the others away, and a menu over the home panel stands alone.
    player.tap("Missions/Toggle")
    player.see("@Task13")
    player.tap("OpenLeaderboards")
    player.see("@LeaderboardEmpty")
    player.gone("@Task13")
    close(player, "Leaderboards/Close")
    player.tap("Missions/Toggle")
    player.see("@Task13")
    player.tap("OpenChallenges")
    player.gone("@Task13")
    expect(dialogs_on_screen(player), ["ChallengesPanel/Box/Header"])
    player.tap("Options")
    player.gone("ChallengesPanel/Box/Header")
    expect(dialogs_on_screen(player), ["OptionsTab/Tray/Header"])
    close(player, "Tray/Close")
    player.tap("Missions/Toggle")
    player.see("@Task13")
    open_side_menu(player)
    player.gone("@Task13")
    player.shot("side-menu-over-missions")
    expect(dialogs_on_screen(player), [])
    player.back()
    player.gone("SideMenu")

    player.tap("OpenChallenges")
    player.see('"0/32"')
    player.see("@CosmeticType5")
    player.wait(1)
    player.shot("challenges-open")
    expect_clear_of_top_bar(player, "ChallengesPanel", "Mover/Box")
    close(player, "ChallengesPanel/Close")


def win_a_match(player):
    results.win_an_empty_match(player)
    player.tap("Awards/Home")
    player.see("Missions/Medium/Tick")
    # The challenges wait for the missions to count their rewards, and then take their place.
    assert not player.sees("ChallengesPanel/Box/Header"), "the challenges opened over the missions"
    player.see("ChallengesPanel/Box/Header")
    player.gone("Missions/Heading/Title")
    expect(dialogs_on_screen(player), ["ChallengesPanel/Box/Header"])


def a_challenge_closed_in_mid_claim_is_granted_once(player, backend):
    player.see("ChallengesPanel/Tick")
    player.wait(0.45)
    player.shot("claim")
    coins, gems = wallet(backend)
    backend.admin("force", "achievement/collect", 503, "--times", 1, "--after-handling")
    player.tap("ChallengesPanel/Close")
    player.tap("@ButtonRetry")
    until(lambda: player.wait(0.1) or len(requests(backend, "achievement/collect")) == 2)
    expect(wallet(backend), (coins + 100, gems))
    counters_show(player, coins + 100, gems)

    player.gone("ChallengesPanel/Close")
    player.tap("OpenChallenges")
    player.see('"1/32"')
    player.wait(1)
    player.shot("challenges-claimed")
    close(player, "ChallengesPanel/Close")
    expect(len(requests(backend, "achievement/collect")), 2)


def a_paid_name_costs_what_it_says(player, backend):
    coins, gems = wallet(backend)
    open_own_profile(player)
    player.tap("Profile/Rename")
    player.type("TextEditPanel/Input", "Annabelle")
    price = player.number("Button1/Cost")
    player.wait(1)
    player.shot("rename")
    player.tap("TextEditPanel/Button1")
    lobby.await_text(player, "Profile/Banner/Name", "Annabelle")
    expect(wallet(backend), (coins, gems - price))
    close(player, "Profile/Back")


def the_third_task_pays_the_day(player, backend):
    player.do("finish-task Easy")
    player.see("Missions/Easy/Tick")
    # Putting the missions away cuts the celebration short, and the counters must still catch up.
    player.tap("Missions/Toggle")
    player.gone("Missions/Easy/Tick")
    player.tap("Missions/Toggle")
    player.see("Missions/Daily/B/Tick")
    coins, gems = wallet(backend)
    counters_show(player, coins, gems)
    assert not player.sees("Missions/Weekly/Tick")

    player.do("finish-task Social")
    player.see("Missions/Social/Tick")
    assert not player.sees("Missions/Daily/C/Tick"), "the ticks did not come one after another"
    player.see("Missions/Weekly/A/Tick")
    expect(wallet(backend), (coins + 50, gems + 10))
    counters_show(player, coins + 50, gems + 10)
    player.shot("missions-done")
    expect(len(requests(backend, "task/finish")), 3)


def a_new_day_clears_the_ticks(player, backend):
    """The panel asks for the new day's tasks itself when its countdown ends."""
    midnight = next_midnight(backend)
    set_clock(backend, midnight - timedelta(seconds=SECONDS_BEFORE_MIDNIGHT))
    player.do("launch")
    assert player.sees("Missions/Social/Tick")
    player.tap("Missions/Toggle")
    player.gone("Missions/Weekly/A/Tick")
    set_clock(backend, midnight + timedelta(hours=1))
    # The panel pulls itself down to show the reset.
    player.see("Missions/Weekly/A/Tick", 2 * SECONDS_BEFORE_MIDNIGHT)
    expect(player.do("count Missions/Tick"), 1)
    player.shot("missions-new-day")


def the_fifth_full_day_pays_the_week(player, backend):
    for box in "BCDE":
        if box != "B":
            backend.admin("clock", 24 * 3600)
        player.do("launch")
        player.gone("Missions/Social/Tick")
        coins, gems = wallet(backend)
        for category in ("Social", "Easy", "Medium"):
            player.do("finish-task", category)
            player.see(f"Missions/{category}/Tick")
        player.see(f"Missions/Weekly/{box}/Tick")
        expect(wallet(backend), (coins + 350, gems + (85 if box == "E" else 10)))
    counters_show(player, *wallet(backend))


def milestones_are_celebrated_in_turn_and_claimed_together(player, backend):
    player.do("report-match", 4, 15)
    player.do("launch")
    coins, gems = wallet(backend)
    asked = len(requests(backend, "achievement/collect"))
    lobby.open_choices(player)
    player.tap("Matchmaking/Back")

    player.see("@ChallengeGoldEggs")
    counters_show(player, coins + 200, gems)
    expect(wallet(backend), (coins, gems))
    player.see('"3/32"')
    expect(wallet(backend), (coins + 800, gems))
    counters_show(player, coins + 800, gems)
    close(player, "ChallengesPanel/Close")
    expect(len(requests(backend, "achievement/collect")), asked + 1)


def the_win_is_on_the_boards(player, backend):
    asked = len(requests(backend, "leaderboard/rival"))
    for _ in range(2):
        player.tap("OpenLeaderboards")
        player.see("@LeaderboardResetsIn")
        expect([player.text("MyRow/Rank"), player.text("MyRow/Wins")], ["6", "1"])
        close(player, "Leaderboards/Close")
    expect(len(requests(backend, "leaderboard/rival")), asked + 1)

    player.tap("OpenLeaderboards", "Leaderboards/GlobalInfo")
    answer(player, "@GlobalInfo")
    player.tap("Leaderboards/Global")
    until(lambda: player.wait(0.1) or requests(backend, "leaderboard/global"))
    player.wait(1)
    player.shot("leaderboard")
    expect_clear_of_top_bar(player, "Leaderboards")


def a_rival_is_asked_to_be_a_friend(player):
    player.tap('"Marzipan"')
    player.see("Profile/AddFriend")
    player.tap("Profile/AddFriend")
    player.see("@FriendSentBody")
    player.gone("@FriendSentBody")
    expect(player.do("count Profile/Placement"), 10)
    player.shot("profile-rival")
    player.tap("Profile/Back")
    close(player, "Leaderboards/Close")


def home_panel_x(player):
    return player.do("box", "MainMenu/OpenStore")[0] if player.sees("MainMenu/OpenStore") else None


def a_rival_is_met_from_the_side_menu(player):
    """The home panel makes way for the leaderboards, stays away while the profile stands in their place, and comes
    back once both have closed."""
    home = home_panel_x(player)
    open_side_menu(player)
    player.tap("SideMenu/Tray/MenuRanking")
    player.see("@LeaderboardResetsIn")
    player.tap('"Marzipan"')
    player.see("Profile/Back")
    player.back_out_of("Profile/Back")
    player.see("@LeaderboardResetsIn")
    player.wait(1)
    expect(home_panel_x(player), None)
    player.shot("leaderboard-after-a-rival")
    player.back()
    player.gone("@LeaderboardResetsIn")
    player.wait(1)
    expect(home_panel_x(player), home)


def the_win_is_on_the_profile(player):
    open_own_profile(player)
    player.see("Profile/Placement")
    player.wait(1)
    expect(player.do("count Profile/Placement"), 1)
    player.shot("profile")
    close(player, "Profile/Back")


def journey(stage):
    backend = stage.start_backend("--content", stage.build / "testbed-content")
    begin_a_week(backend)
    player = stage.player(testbed=True)
    at_intro(player)
    player.do("use-tasks progress/tasks")
    start_as_guest(player)
    rename(player, "Annabel")
    nothing_is_won_yet(player)

    extras(stage, RIVALS)
    win_a_match(player)
    a_challenge_closed_in_mid_claim_is_granted_once(player, backend)
    the_win_is_on_the_boards(player, backend)
    a_rival_is_asked_to_be_a_friend(player)
    a_rival_is_met_from_the_side_menu(player)
    the_win_is_on_the_profile(player)
    a_paid_name_costs_what_it_says(player, backend)
    the_third_task_pays_the_day(player, backend)
    a_new_day_clears_the_ticks(player, backend)
    the_fifth_full_day_pays_the_week(player, backend)
    milestones_are_celebrated_in_turn_and_claimed_together(player, backend)
    # The reminder of the new day's tasks only logs an error when it finds the game open.
    expect(player.errors(besides=["Code=503", "NewDailyTask"]), [])

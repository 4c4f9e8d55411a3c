"""When the rating prompt opens, and its three answers, each with a server that fails at first."""

import json

from harness import expect
from steps import results
from steps.launch import at_menu, new_guest
from steps.options import answer, expect_clear_of_top_bar, open_debug_panel


def open_prompt(player):
    player.tap("OtherSettings/Debug", "MainMenuDebugPanel/Page", "MainMenuDebugPanel/Rating")
    player.see("AppRatingPopup/Stars")


def put_off(player):
    player.see("AppRatingPopup/Stars")
    expect(player.sees("DebugText"), False)
    player.tap("AppRatingPopup/Later")
    player.gone("AppRatingPopup")


def a_challenge_asks_after_twenty_matches(player):
    player.do("count-matches", 8)
    results.win_an_empty_match(player)
    player.wait(2)
    expect(player.sees("AppRatingPopup"), False)
    player.do("count-matches", 20)
    player.tap("Awards/Home")
    player.see("ChallengesPanel/Tick")
    player.tap("ChallengesPanel/Close")
    put_off(player)
    at_menu(player)


def the_tenth_match_asks(player):
    player.do("count-matches", 9)
    results.win_an_empty_match(player)
    player.wait(1)
    player.shot("after-match")
    put_off(player)
    player.tap("Awards/Home")
    at_menu(player)


def journey(stage):
    backend = stage.start_backend()
    player = new_guest(stage, testbed=True)
    a_challenge_asks_after_twenty_matches(player)
    the_tenth_match_asks(player)
    open_debug_panel(player)
    player.tap("MainMenuDebugPanel/Close")

    def fail_once():
        backend.admin("force", "secure/user/feedback", 503, "--times", 1)

    def last_feedback():
        stored = json.loads(backend.admin("feedback").splitlines()[-1])
        return stored["rating"], stored["feedback"]

    expect(backend.admin("feedback"), "")

    # Three stars are one too few for the store.
    open_prompt(player)
    assert "RatingCompleted=False" in player.text("DebugText")
    player.tap("Star3")
    player.wait(1)
    player.shot("stars")
    expect_clear_of_top_bar(player, "AppRatingPopup")
    player.tap("AppRatingPopup/Submit")
    player.type("FeedbackArea/Feedback", "More ducks, please")
    player.shot("feedback")
    fail_once()
    player.tap("AppRatingPopup/Submit")
    answer(player, "@CommError", "@ButtonRetry")
    player.see("@AppRatingThankYou")
    player.gone("AppRatingPopup")
    player.wait(1)
    player.shot("thanks")
    answer(player, "@AppRatingThankYou")
    expect((last_feedback(), player.do("links")), ((3, "More ducks, please"), []))

    open_prompt(player)
    assert "Profile Has Feedback=True" in player.text("DebugText") and "RatingCompleted=True" in player.text("DebugText")
    player.tap("MakeAvailable", "Star4", "AppRatingPopup/Submit")
    answer(player, "@AppRatingThankYou")
    player.gone("AppRatingPopup")
    expect((last_feedback(), player.do("links")), ((4, ""), [f"{backend.url}/tw/store/?id=100000001"]))

    # "Never" holds even when the server does not hear of it.
    open_prompt(player)
    player.tap("MakeAvailable", "NoThanks")
    fail_once()
    answer(player, "@AppRatingPleadingForFeedback", "@AppRatingNever")
    answer(player, "@CommError", "@ButtonCancel")
    player.gone("AppRatingPopup")
    open_prompt(player)
    assert "RatingCompleted=True" in player.text("DebugText")
    player.tap("NoThanks")
    answer(player, "@AppRatingPleadingForFeedback", "@AppRatingNever")
    player.gone("AppRatingPopup")
    expect(last_feedback(), (-1, ""))
    expect(player.errors(besides=["Code=503", "LeaveThemAloneCommError"]), [])

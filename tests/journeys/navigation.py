"""The back key, toasts, long pauses, session resets and the ways into and out of the error scene."""

from harness import expect, until
from steps.launch import at_menu, new_guest, requests
from steps.errors import names_what_is_missing
from steps.options import answer, open_debug_panel


def settle(player):
    until(lambda: player.wait(0.1) or not player.do("in-transition"), 120)
    player.wait(0.5)


def back_key_reaches_the_frontmost(player):
    player.do("open-panel TestPanel")
    settle(player)
    player.do("open-modal TestModal")
    settle(player)
    player.do("popup Careful")
    settle(player)

    player.do("transition on")
    player.back()
    player.wait(1)
    assert player.sees('"Careful"'), "the back key worked during a transition"
    player.do("transition off")

    for closes, stays in (('"Careful"', "TestModal"), ("TestModal", "TestPanel"), ("TestPanel", "MainMenu")):
        player.back()
        player.gone(closes)
        settle(player)
        assert player.sees(stays), f"closing {closes} closed {stays} too"

    player.back()
    player.see("@QuitGameText")
    settle(player)
    player.shot("quit")
    player.tap("Button2")
    player.gone("@QuitGameText")


def missing_screens_leave_input_free(player):
    for command in ("open-panel Nowhere", "open-modal Nowhere"):
        player.do(command)
        expect(player.do("in-transition"), False)
    player.errors()


def toasts_take_turns(player):
    player.do("toast First")
    player.do("toast Second")
    player.see('"First"')
    assert not player.sees('"Second"')
    player.see('"Second"')
    player.gone('"First"')
    player.gone('"Second"')


def disconnect_is_explained_once(player):
    player.do("disconnect Inactivity")
    player.see("@DisconnectReasonInactivity")
    player.tap("Button1")
    player.gone("@DisconnectReasonInactivity")
    settle(player)
    assert not player.sees("@DisconnectHeader")


def restarts_after(player, backend, *away):
    launches = len(requests(backend, "secure/launch"))
    player.do("away", *away)
    player.wait(10)
    at_menu(player)
    settle(player)
    return len(requests(backend, "secure/launch")) > launches


def failed_load_is_retried_and_returns(player):
    player.do("open-panel TestPanel")
    settle(player)
    player.do("fail-load art/targets/duck")
    player.see("AssetBundleError")
    names_what_is_missing(player, "art/targets/duck", "Art")
    player.shot("AssetBundleError")
    player.tap("Retry")
    player.see("@AssetBundleSuccess")
    player.tap("Button1")
    player.see("TestPanel")


def failed_load_with_nothing_to_fetch_still_confirms(player):
    player.do("fail-load boot/wheel_car")
    player.see("AssetBundleError")
    player.tap("Retry")
    player.see("@AssetBundleSuccess")
    player.wait(1)
    player.shot("AssetBundleSuccess")
    player.tap("Button1")
    player.see("TestPanel")


def server_override_is_offered_until_reverted(player):
    open_debug_panel(player)
    player.tap("MainMenuDebugPanel/Page", "Servers/TEST")
    player.restart()
    answer(player, '"The server is overridden to TEST."', '"REVERT"')
    at_menu(player)
    player.restart()
    at_menu(player)


def test_screen_opens_the_others(player):
    player.do("open-scene ErrorScene")
    player.see("TestError")
    player.shot("TestError")
    player.tap("UnknownError")
    player.see("GenericFatalError")
    player.shot("GenericFatalError")
    player.tap("TestMenu", "Home")
    at_menu(player)


def journey(stage):
    backend = stage.start_backend("--content", stage.build / "testbed-content")
    player = new_guest(stage, testbed=True)
    settle(player)
    back_key_reaches_the_frontmost(player)
    missing_screens_leave_input_free(player)
    toasts_take_turns(player)
    disconnect_is_explained_once(player)

    expect(restarts_after(player, backend, 1799), False)
    expect(restarts_after(player, backend, 10, 59), False)
    census = player.do("census")
    for away in ((1800,), (10, 61), (10, -61)):
        expect(restarts_after(player, backend, *away), True)
    expect(player.do("census"), census)

    failed_load_is_retried_and_returns(player)
    failed_load_with_nothing_to_fetch_still_confirms(player)
    test_screen_opens_the_others(player)
    expect(player.errors(), [])
    server_override_is_offered_until_reverted(player)

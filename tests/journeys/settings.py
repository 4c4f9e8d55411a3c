"""The settings dialogs: switches, language, tips, credits and the debug panel."""

from harness import expect
from steps.launch import at_intro, at_menu, new_guest, requests, start_as_guest
from steps.options import answer, close, enter_debug_password, expect_clear_of_top_bar, open_debug_panel, open_settings

SWITCHES = ["Quality", "Music", "Effects", "Vibration", "HideEmotes"]


def switches(player, names):
    return {name: player.sees(f"{name}/On") for name in names}


def open_switches(player):
    player.tap("OtherSettings/Switches")
    player.see("GameSettings/Music")
    player.wait(1)


def expect_applied(player, wanted):
    expect(switches(player, SWITCHES), wanted)
    expect(player.do("applied"), {"highQuality": wanted["Quality"], "music": wanted["Music"],
                                  "effects": wanted["Effects"], "vibration": wanted["Vibration"]})


def flip_switches(backend, player):
    """Returns how they stood at first."""
    open_settings(player)
    player.wait(1)
    player.shot("other")
    expect_clear_of_top_bar(player, "OtherSettings")
    open_switches(player)
    player.shot("switches")
    expect_clear_of_top_bar(player, "GameSettings")
    first = switches(player, SWITCHES)
    flipped = {name: not on for name, on in first.items()}
    player.tap(*(f"GameSettings/{name}" for name in SWITCHES))
    expect_applied(player, flipped)
    close(player, "GameSettings")
    expect(requests(backend, "preferences/update"), [])

    player.restart()
    at_menu(player)
    open_settings(player)
    open_switches(player)
    expect_applied(player, flipped)
    close(player, "GameSettings")
    return first


def read_tips_and_credits(player):
    expect(player.sees("Tips/Badge"), True)
    player.tap("OtherSettings/Tips")
    player.see('"1/6"')
    player.shot("tip-first")
    expect_clear_of_top_bar(player, "OtherSettings", "TipsPanel")
    player.tap("TipsPanel/Previous")
    player.see("@TipPrizeTitle")
    player.shot("tip-last")
    player.tap("TipsPanel/Next")
    player.see('"1/6"')
    # The tips with the longest lines, whose words must stay whole in every language.
    for page, tip in (("2/6", "streak"), ("3/6", "shield")):
        player.tap("TipsPanel/Next")
        player.see(f'"{page}"')
        player.shot(f"tip-{tip}")
    player.back()
    player.gone("TipsPanel")
    expect([player.sees(badge) for badge in ("Tips/Badge", "Tray/Settings/Badge")], [False, False])

    player.tap("OtherSettings/About")
    player.see("Credits/Logo")
    player.wait(1)
    player.shot("credits")
    expect_clear_of_top_bar(player, "Credits")
    player.do("gone Credits/Logo 20")
    player.tap("Credits/Roll")
    stopped = player.do("dump")
    player.wait(3)
    expect([item for item in player.do("dump") if item["name"] == "Names"],
           [item for item in stopped if item["name"] == "Names"])
    close(player, "Credits")


def change_language(player):
    player.tap("OtherSettings/Language", "LanguagePicker/de")
    player.see('"Sprache"')
    player.tap("LanguagePicker/ja")
    player.see('"言語"')
    expect([player.text(f"LanguagePicker/{code}") for code in ("en", "de", "ja")], ["ENGLISH", "DEUTSCH", "日本語"])
    player.shot("language")
    expect_clear_of_top_bar(player, "LanguagePicker")
    player.restart()
    at_menu(player)
    expect(player.do("fallback-fonts"), ["NotoColorEmoji", "NotoSansJP", "NotoSansSC"])
    open_settings(player)
    player.see('"設定"')
    player.tap("OtherSettings/Language", "LanguagePicker/en")
    player.see('"Language"')
    expect(player.do("fallback-fonts"), ["NotoColorEmoji", "NotoSansSC", "NotoSansJP"])
    close(player, "LanguagePicker")


def use_debug_panel(player):
    enter_debug_password(player, "OtherSettings", "toffee")
    expect(player.sees("OtherSettings/Debug"), False)
    enter_debug_password(player, "OtherSettings")
    player.tap("OtherSettings/Debug", "SkipAds", "ShowScore", "NoInactivity", "MainMenuDebugPanel/Console")
    player.tap("Overrides/Level1", '"00 Woodland"')
    player.shot("debug")
    expect_clear_of_top_bar(player, "MainMenuDebugPanel")

    player.restart()
    at_menu(player)
    open_debug_panel(player)
    player.wait(1)
    expect(switches(player, ["SkipAds", "ShowScore", "NoInactivity", "Console"]),
           {"SkipAds": False, "ShowScore": True, "NoInactivity": True, "Console": True})
    expect([player.text("Overrides/Level1"), player.text("Overrides/Level2")], ["00 Woodland", "Any"])
    assert "Load ModalMenuOverlay : MainMenuDebugPanel" in player.program.log.read_text(), "the console stays silent"
    player.tap("MainMenuDebugPanel/Page")
    player.shot("debug-tools")
    player.tap("AdStatus")
    answer(player, '"FORCED AD STATUS"')
    player.gone("PopupPanel")
    player.tap("Tools/SendLogs")
    player.see("PopupPanel/Body")
    assert player.text("PopupPanel/Body").endswith("sent please include file name in bug report")
    player.tap("PopupPanel/Button1")


def journey(stage):
    backend = stage.start_backend()
    stage.start_log_server()
    player = new_guest(stage, testbed=True)
    player.tap("Options")
    player.wait(1)
    player.shot("tab")
    expect_clear_of_top_bar(player, "OptionsTab", "Mover/Tray")
    player.tap("Tray/Chat")
    expect(player.do("links"), [f"{backend.url}/tw/community/"])

    defaults = flip_switches(backend, player)
    read_tips_and_credits(player)
    change_language(player)
    use_debug_panel(player)

    # The next player on the device has settings of their own, and no debug tools.
    player.tap("Tools/LogOut")
    answer(player, '"EXIT"')
    at_intro(player)
    player.tap("Language", "LanguagePicker/de")
    player.see('"Sprache"')
    close(player, "LanguagePicker")
    # The terms are in the language just chosen, whatever the desktop's is.
    player.tap("ReadTerms")
    player.see('"Die Hausordnung"')
    close(player, "Webview")
    start_as_guest(player)
    open_settings(player)
    open_switches(player)
    expect(player.sees("OtherSettings/Debug"), False)
    expect_applied(player, defaults)
    expect(player.errors(), [])

    close(player, "GameSettings")
    enter_debug_password(player, "OtherSettings")
    player.tap("OtherSettings/Debug", "MainMenuDebugPanel/Page", "Servers/TEST")
    player.see('"Active server: TEST"')
    player.tap("Servers/PROD", "Tools/ErrorScreen")
    player.gone("MainMenu")

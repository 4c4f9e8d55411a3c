"""The ways through the options tab and the side menu. Each starts at the main menu."""

from harness import until

DEBUG_PASSWORD = "CandyFlos"


# What the home panel can open over itself, of which one at most may be on screen.
HOME_DIALOGS = (
    "OptionsTab/Tray/Header", "Missions/Heading/Title", "ChallengesPanel/Box/Header", "FriendsPanel/Box/Header",
    "IdleOffer/Box/Header")


def dialogs_on_screen(player):
    return [dialog for dialog in HOME_DIALOGS if player.sees(dialog)]


# The menus that open over a screen. One that opens another hides until that one has closed.
MODAL_MENUS = ("Account", "AppRatingPopup", "Credits", "CriticalNewsPopup", "GameSettings", "LanguagePicker",
               "Leaderboards", "Mailbox", "MainMenuDebugPanel", "OtherSettings", "Profile", "Webview", "ZRYouTubePlayer")


def expect_one_modal_menu(player):
    shown = [menu for menu in MODAL_MENUS if player.sees(f"{menu}/Panel")]
    assert len(shown) <= 1, f"{player.name}: {' and '.join(shown)} are on screen together"


def open_side_menu(player):
    """Taps the corner button and waits until the side menu has slid out and takes taps."""
    player.tap("OpenSideMenu")
    until(lambda: player.wait(0.1) or any(c["path"].endswith("SideMenu/Tray/MenuStore") for c in player.do("tappable")))


def open_option(player, entry):
    if not player.sees("Tray"):
        player.tap("Options")
    player.tap(f"Tray/{entry}")
    # The menu that it opens stands alone, and the tray waits for it to close.
    player.gone("OptionsTab/Tray/Header")


def open_account(player):
    open_option(player, "OpenAccount")
    player.see("Account/PlayerId")


def open_settings(player):
    open_option(player, "Settings")
    player.see("OtherSettings/Version")


def answer(player, question, button="PopupPanel/Button1"):
    """Waits for a popup that shows `question`, and presses one of its buttons."""
    player.see(question)
    player.tap(button)
    player.gone(question)


def close(player, menu):
    player.tap(f"{menu}/Close")
    player.gone(menu)


def enter_debug_password(player, menu, password=DEBUG_PASSWORD):
    player.tap(f"{menu}/DebugUnlock")
    player.type("TextEditPanel/Input", password)
    assert password not in player.texts(), "the password is shown"
    player.tap("TextEditPanel/Button1")
    player.gone("TextEditPanel")


def open_debug_panel(player):
    """Unlocks the debug tools on the way, where they are locked."""
    open_settings(player)
    if not player.sees("OtherSettings/Debug"):
        enter_debug_password(player, "OtherSettings")
    player.tap("OtherSettings/Debug")
    player.see("MainMenuDebugPanel/Page")


# The home panel's top bar, which stays in sight behind what opens over the panel.
TOP_BAR = ("MainMenu/OpenSideMenu", "MainMenu/GameName", "MainMenu/Missions/Mover/Toggle", "MainMenu/Wallet/Coins",
           "MainMenu/Wallet/Gems", "MainMenu/Wallet/Stars", "MainMenu/Options")
# The script's rectangles are rounded to a thousandth of the window, so edges that touch may seem to overlap by one.
SLACK = 0.002


def _overlap(one, other):
    left, top, width, height = one
    return (min(left + width, other[0] + other[2]) - max(left, other[0]) > SLACK
            and min(top + height, other[1] + other[3]) - max(top, other[1]) > SLACK)


def expect_clear_of_top_bar(player, dialog, box="Box"):
    """That no part of a dialog over the home panel lies on the top bar's counters and buttons: neither its box, nor
    anything that it shows or that takes a tap, such as its close button or the ribbon's title."""
    bar = {name: player.do("box", name) for name in TOP_BAR if player.sees(name)}
    parts = {f"{dialog}/{box}": player.do("box", f"{dialog}/{box}")}
    for item in player.do("dump"):
        # Leaves out the dim plane that takes a tap beside the box.
        if f"/{item['path']}".find(f"/{dialog}/") >= 0 and min(item["rect"][2:]) < 0.999:
            parts[item["path"]] = item["rect"]
    clashes = [f"{part} lies on {name}" for part, rect in parts.items() for name, held in bar.items()
               if _overlap(rect, held)]
    assert not clashes, f"{player.name}: " + "; ".join(clashes)
    expect_one_modal_menu(player)

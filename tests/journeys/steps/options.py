"""The ways through the options tab. Each starts at the main menu."""

DEBUG_PASSWORD = "CandyFlos"


# What the home panel can open over itself, of which one at most may be on screen.
HOME_DIALOGS = ("OptionsTab/Tray/Header", "Missions/Heading/Title", "ChallengesPanel/Box/Header", "FriendsPanel/Box/Header")


def dialogs_on_screen(player):
    return [dialog for dialog in HOME_DIALOGS if player.sees(dialog)]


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

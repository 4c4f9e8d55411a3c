"""A toast rests where it covers nothing that matters on the screen beneath it: home, with the missions or the
challenges open, each menu and dialog that opens over home, store, a pack's wheel with and without its chances,
wardrobe, season pass, friends, the own profile and its nickname dialog, and the awards after a match."""

from harness import expect
from steps import launch, lobby, match, results
from steps.clock import fill_the_tip_jar
from steps.options import close, enter_debug_password, open_account, open_option, open_settings, open_side_menu

PUSH = "Half price on candyfloss"
# A toast slides in for 0.6 s and stays for 4.5 s.
SETTLE_SECONDS = 1
TOAST = "ToastPanel/Box/Button1"


def met_by_toast(player, panels=()):
    """The paths of the visible texts and controls outside the toast that its rectangle meets, and of the `panels`
    (whole paths) that are on screen. A dim plane that fills the window, and closes what is open when tapped, is met
    wherever the toast rests, and is left out."""
    shown = [item for item in player.do("dump") if min(item["rect"][2:]) < 0.999]
    shown += [box for panel in panels for box in player.do("boxes", panel) if box["path"] == panel]
    toast = next(item["rect"] for item in shown if item["path"].endswith(TOAST))

    def meets(rect):
        return all(rect[axis] < toast[axis] + toast[axis + 2] and toast[axis] < rect[axis] + rect[axis + 2]
                   for axis in (0, 1))

    return [item["path"] for item in shown if "ToastPanel" not in item["path"] and meets(item["rect"])]


def pushed_toast_meets(player, backend, screen, panels=()):
    backend.admin("push", "all", PUSH, "--type", "Promotional")
    player.see(f'"{PUSH}"')
    player.wait(SETTLE_SECONDS)
    player.shot(screen)
    met = met_by_toast(player, panels)
    player.gone("ToastPanel")
    return met


def menu_met_by_toast(player, backend, menu, screen, met, heading=None):
    """Notes in `met` what a toast meets of a menu over the home panel: its heading's ribbon (at the whole path
    `heading`, the menu's own by default) and title, its tabs, close button, rows and buttons. The home panel lies
    dimmed behind it and takes no tap."""
    player.wait(SETTLE_SECONDS)
    heading = heading or f"{menu}/Panel/Box/Header"
    paths = [path for path in pushed_toast_meets(player, backend, f"menu-{screen}", [heading])
             if f"/{path}".find(f"/{menu}/") >= 0]
    if paths:
        met[screen] = paths


def settings_dialog_met_by_toast(player, backend, entry, menu, shown, met):
    """Opens one of the dialogs of the settings, which takes the settings' place until it closes."""
    player.tap(f"OtherSettings/{entry}")
    player.see(shown)
    menu_met_by_toast(player, backend, menu, menu.lower(), met)
    close(player, menu)
    player.see("OtherSettings/Version")


def met_on_menus_over_home(player, backend):
    """Of each menu that opens over the home panel, what a toast meets there."""
    met = {}
    # The nickname dialog hangs from the top of the home panel.
    player.tap("Rename")
    player.see("TextEditPanel/Input")
    menu_met_by_toast(player, backend, "TextEditPanel", "nickname", met, "MenuCanvas/TextEditPanel/Box/Header")
    player.back()
    player.gone("TextEditPanel")
    # The options tab and the side menu are the ways to most of them.
    player.tap("Options")
    player.see("Tray/Settings")
    menu_met_by_toast(player, backend, "OptionsTab", "options", met)
    player.back()
    player.gone("Tray/Settings")
    open_side_menu(player)
    menu_met_by_toast(player, backend, "SideMenu", "side-menu", met)
    player.back()
    player.gone("SideMenu/Tray/MenuStore")
    launch.at_menu(player)

    player.tap("OpenLeaderboards")
    player.see("Leaderboards/Global")
    menu_met_by_toast(player, backend, "Leaderboards", "leaderboards", met)
    close(player, "Leaderboards")

    open_option(player, "News")
    player.see("Mailbox/Open")
    menu_met_by_toast(player, backend, "Mailbox", "mailbox", met)
    player.tap("Mailbox/Open")
    player.see("DetailPanel/Actions/ToList")
    menu_met_by_toast(player, backend, "Mailbox", "mailbox-news", met)
    player.tap("DetailPanel/ToList")
    player.see("Mailbox/List")
    close(player, "Mailbox")

    open_account(player)
    menu_met_by_toast(player, backend, "Account", "account", met)
    close(player, "Account")

    open_settings(player)
    menu_met_by_toast(player, backend, "OtherSettings", "settings", met)
    player.tap("OtherSettings/Tips")
    player.see("TipsPanel/Next")
    menu_met_by_toast(player, backend, "OtherSettings", "tips", met)
    player.tap("TipsPanel/CloseTips")
    player.gone("TipsPanel/Next")
    for entry, menu, shown in (("Switches", "GameSettings", "GameSettings/Quality"),
                               ("Language", "LanguagePicker", "LanguagePicker/en"),
                               ("About", "Credits", "Credits/Roll"),
                               ("Privacy", "Webview", "Webview/Panel/Box/Border/web_view/Page")):
        settings_dialog_met_by_toast(player, backend, entry, menu, shown, met)
    enter_debug_password(player, "OtherSettings")
    player.tap("OtherSettings/Debug")
    player.see("MainMenuDebugPanel/Console")
    menu_met_by_toast(player, backend, "MainMenuDebugPanel", "debug", met)
    player.tap("MainMenuDebugPanel/Page")
    player.see("Tools/SendLogs")
    menu_met_by_toast(player, backend, "MainMenuDebugPanel", "debug-tools", met)
    # The rating prompt, which a player meets after a match, takes the debug panel's place.
    player.tap("MainMenuDebugPanel/Rating")
    player.see("AppRatingPopup/Stars")
    menu_met_by_toast(player, backend, "AppRatingPopup", "rating", met)
    player.tap("AppRatingPopup/Later")
    player.gone("AppRatingPopup")
    player.see("OtherSettings/Version")
    # Locked again, so that no frame counter stands in the match.
    player.tap("OtherSettings/DebugUnlock")
    player.gone("OtherSettings/Debug")
    close(player, "OtherSettings")
    player.see("Tray/Settings")
    player.back()
    player.gone("Tray/Settings")
    launch.at_menu(player)
    return met


def journey(stage):
    backend = stage.start_backend()
    player = launch.new_guest(stage)
    expect(pushed_toast_meets(player, backend, "home"), [])

    # With the missions' list down, or the challenges open, it leaves their counts and rewards in view.
    player.tap("Missions/Toggle")
    player.see("Missions/Social")
    player.wait(SETTLE_SECONDS)
    expect(pushed_toast_meets(player, backend, "missions"), [])
    player.tap("Missions/Toggle")
    player.gone("Missions/Social")
    player.tap("OpenChallenges")
    player.see('"0/32"')
    player.wait(SETTLE_SECONDS)
    expect(pushed_toast_meets(player, backend, "challenges"), [])
    player.tap("ChallengesPanel/Close")
    player.gone("ChallengesPanel/Box")

    expect(met_on_menus_over_home(player, backend), {})

    player.tap("OpenStore")
    player.see("Store/StorePacks/Lists")
    player.wait(SETTLE_SECONDS)
    # Low on the left, below the shelves and beside the way to the wardrobe, on each of the store's tabs.
    expect(pushed_toast_meets(player, backend, "store"), [])
    for tab, shown in (("TabDeals", "Store/StoreDeals/Cards"), ("TabResources", "Store/StoreResources/WatchAd")):
        player.tap(f"Store/Tabs/{tab}")
        player.see(shown)
        player.wait(SETTLE_SECONDS)
        expect(pushed_toast_meets(player, backend, f"store-{tab[3:].lower()}"), [])
    # A pack's wheel keeps the hint to try a prize on in view, and so do its chances.
    player.tap("Store/Tabs/TabPacks", "@Pack0")
    player.see("DetailPanel/Page/Pack/Hint")
    player.wait(SETTLE_SECONDS)
    expect(pushed_toast_meets(player, backend, "pack"), [])
    player.tap("ShowChances")
    player.see("DetailPanel/Chances/Ring")
    player.wait(SETTLE_SECONDS)
    expect(pushed_toast_meets(player, backend, "pack-chances"), [])
    player.tap("DetailPanel/Chances")
    player.gone("DetailPanel/Chances/Ring")
    player.back()
    player.see("Store/StorePacks/Lists")
    player.tap("Store/Back")
    launch.at_menu(player)

    player.tap("Me/Banner")
    player.see("Profile/Rename")
    player.wait(SETTLE_SECONDS)
    expect(pushed_toast_meets(player, backend, "profile"), [])
    # Its nickname dialog hangs 100 units from the top of the profile's canvas, with the toast below it.
    player.tap("Profile/Rename")
    player.see("TextEditPanel/Input")
    met = {}
    menu_met_by_toast(player, backend, "TextEditPanel", "profile-nickname", met,
                      "Profile/Panel/TextEditPanel/Box/Header")
    expect(met, {})
    width, height = player.size
    canvas_height = max(720, 1280 * height / width)
    expect(round(player.do("box", "TextEditPanel/Box")[1] * canvas_height), 100)
    player.back()
    player.gone("TextEditPanel")
    player.tap("Profile/Back")
    player.gone("Profile/Back")
    launch.at_menu(player)

    player.tap("OpenCustomize")
    player.see("Skin0")
    expect(pushed_toast_meets(player, backend, "wardrobe"), [])
    player.back()
    launch.at_menu(player)

    player.tap("OpenSeasonPass", "GotIt")
    expect(pushed_toast_meets(player, backend, "season-pass"), [])
    player.tap("SeasonPass/Back")
    launch.at_menu(player)

    player.tap("OpenFriends")
    player.see("FriendsPanel/Mover/Box")
    player.wait(SETTLE_SECONDS)
    expect([path for path in pushed_toast_meets(player, backend, "friends") if "FriendsPanel/Mover/Box" in path], [])
    player.back()
    launch.at_menu(player)

    lobby.start_quick_match(player)
    match.play_round(player)
    match.play_round(player, 2)
    results.winnings(player)
    player.tap("Result2/AddFriend")
    player.see("@FriendSentBody")
    player.wait(SETTLE_SECONDS)
    player.shot("awards")
    expect(met_by_toast(player), [])

    # Urgent news opens over home at the next start, when the tip jar is full as well.
    player.quit()
    fill_the_tip_jar(backend)
    backend.admin("news", "Rain", "Bring a hat.", "--critical")
    player.start()
    player.see("CriticalNewsPopup/Story/Continue")
    met = {}
    menu_met_by_toast(player, backend, "CriticalNewsPopup", "news", met)
    expect(met, {})
    player.tap("Story/Continue")
    player.gone("CriticalNewsPopup")
    player.tap("Idle")
    player.see("IdleOffer/Amount")
    menu_met_by_toast(player, backend, "IdleOffer", "tip-jar", met, "MenuCanvas/Panels/MainMenu/IdleOffer/Box/Header")
    expect(met, {})
    player.tap("IdleOffer/Close")
    player.gone("IdleOffer")
    expect(player.errors(), [])

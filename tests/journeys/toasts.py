"""A toast rests where it covers nothing that matters on the screen beneath it: home, with the missions or the
challenges open, store, a pack's wheel with and without its chances, wardrobe, season pass, friends, the own profile,
and the awards after a match."""

from harness import expect
from steps import launch, lobby, match, results

PUSH = "Half price on candyfloss"
# A toast slides in for 0.6 s and stays for 4.5 s.
SETTLE_SECONDS = 1
TOAST = "ToastPanel/Box/Button1"


def met_by_toast(player):
    """The paths of the visible texts and controls outside the toast that its rectangle meets. A dim plane that fills
    the window, and closes what is open when tapped, is met wherever the toast rests, and is left out."""
    shown = [item for item in player.do("dump") if min(item["rect"][2:]) < 0.999]
    toast = next(item["rect"] for item in shown if item["path"].endswith(TOAST))

    def meets(rect):
        return all(rect[axis] < toast[axis] + toast[axis + 2] and toast[axis] < rect[axis] + rect[axis + 2]
                   for axis in (0, 1))

    return [item["path"] for item in shown if "ToastPanel" not in item["path"] and meets(item["rect"])]


def pushed_toast_meets(player, backend, screen):
    backend.admin("push", "all", PUSH, "--type", "Promotional")
    player.see(f'"{PUSH}"')
    player.wait(SETTLE_SECONDS)
    player.shot(screen)
    met = met_by_toast(player)
    player.gone("ToastPanel")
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
    expect(player.errors(), [])

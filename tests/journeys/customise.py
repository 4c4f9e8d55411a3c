"""Trying things on in the wardrobe, and what of it reaches the server, a friend's lobby and a match."""

from harness import expect, together
from steps import launch, lobby, match
from steps.options import answer, close, enter_debug_password, open_settings
from steps.social import record

SPEED = 4
JUGGLING = 6
BLASTERS = 8
TABS = ["Skin", "Outfit", "Emoji", "Emote", "Banner", "Title", "Portal", "Blaster"]


def open_wardrobe(player):
    player.tap("OpenCustomize")
    player.see("Skin0")


def an_unowned_skin_is_not_saved(player, backend):
    open_wardrobe(player)
    player.tap("Skin4")
    player.see("Card/toffee_fox")
    for tab in TABS:
        player.tap(f"{tab}Tab")
        player.see(f"{tab}1")
        player.wait(0.3)
        player.shot(tab.lower())
    # Each blaster tried on, as the plush holds it in the menus.
    for blaster in range(1, BLASTERS):
        player.tap(f"Blaster{blaster}")
        player.wait(0.3)
        player.shot(f"blaster{blaster}")
    player.back()
    launch.at_menu(player)
    expect(launch.requests(backend, "cosmetic/set"), [])
    assert not player.sees("toffee_fox")


def an_outfit_and_an_emote_are_saved(player, backend):
    open_wardrobe(player)
    expect(len(launch.requests(backend, "cosmetic/list")), 1)
    player.tap("OutfitTab", "Outfit1", "EmojiTab", "Emoji2")
    assert not player.sees("Equip"), "a locked emoji was offered a slot"
    player.tap("Emoji1", "Equip", "EmoteSlot3", "Slots/Done", "EmoteTab", f"Emote{JUGGLING}", "Equip", "EmoteSlot4")
    player.shot("slots")
    player.tap("Slots/Done")
    player.back()
    launch.at_menu(player)
    player.restart()
    launch.at_menu(player)
    player.see("MainMenu/bow_tie")


def the_way_to_the_shop_saves_first(player, backend):
    open_wardrobe(player)
    player.tap("BannerTab", "Banner1")
    backend.admin("force", "cosmetic/set", 503, "--times", 1)
    player.tap("Links/Shop", "@ButtonRetry")
    player.gone("Wardrobe")
    player.see("Store")
    expect(record(backend, "all")["banner"], 1)
    player.tap("Store/Back")
    launch.at_menu(player)


def the_dress_up_mode_stays_on_the_device(player, backend):
    assert not player.sees("Debug"), "the dress-up mode was offered without the debug tools"
    open_settings(player)
    enter_debug_password(player, "OtherSettings")
    close(player, "OtherSettings")
    player.back()
    player.gone("Tray")
    saves = len(launch.requests(backend, "cosmetic/set"))
    open_wardrobe(player)
    player.tap("Debug")
    answer(player, '"Locally set all items to owned. Saving overrides clothing locally and is not set on server."')
    player.gone("Debug")
    # Every cell now shows its bit position, and the grid runs in that order.
    expect([player.text(f"Skin{bit}/Rarity/Label") for bit in range(3)], ["0", "1", "2"])
    player.tap("Skin4", "Save")
    answer(player, '"Debug Saved"')
    launch.at_menu(player)
    player.see("MainMenu/toffee_fox")
    expect(len(launch.requests(backend, "cosmetic/set")), saves)


def a_friend_sees_them(ann, bob):
    together([ann, bob], lobby.open_choices)
    lobby.join(bob, lobby.host(ann))
    bob.see("Seat1/bow_tie")
    for player in (ann, bob):
        player.tap("ReadyUp")
    together([ann, bob], lobby.await_game)
    together([ann, bob], match.await_play)
    ann.tap("OpenEmotes", "EmoteSlot3")
    bob.see("laugh")
    bob.gone("laugh")
    assert not bob.sees("JugglingBalls")
    ann.tap("OpenEmotes", "EmoteSlot4")
    bob.see("JugglingBalls")


def journey(stage):
    backend = stage.start_backend()
    ann = launch.new_guest(stage, "ann", speed=SPEED)
    backend.admin("give", "all", "Emote", JUGGLING)
    an_unowned_skin_is_not_saved(ann, backend)
    an_outfit_and_an_emote_are_saved(ann, backend)
    the_way_to_the_shop_saves_first(ann, backend)
    bob = launch.new_guest(stage, "bob", speed=SPEED)
    the_dress_up_mode_stays_on_the_device(bob, backend)
    a_friend_sees_them(ann, bob)
    expect([ann.errors(besides=["Code=503"]), bob.errors()], [[], []])

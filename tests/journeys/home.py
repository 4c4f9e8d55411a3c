"""The first visit to the home panel, the nickname, the idle income, and the way out."""

import json

from harness import expect
from steps import launch, lobby
from steps.clock import fill_the_tip_jar
from steps.options import dialogs_on_screen, expect_clear_of_top_bar, open_side_menu

NAME_FIELD = "TextEditPanel/Input"
CONFIRM = "TextEditPanel/Button1"
UNDECIDED = 0


def first_visit(player):
    """As on a phone, which asks whether to allow notifications before the game asks for a name."""
    player.tap("Intro/Terms", "Intro/Play")
    player.see("QualityBlocker")
    player.wait(1)
    player.shot("measuring")
    assert not player.sees(NAME_FIELD), "the nickname dialog opened during the measurement"
    player.see("@NotificationPermissionTitle")
    player.gone("QualityBlocker")
    player.wait(1)
    assert not player.sees(NAME_FIELD), "the nickname dialog opened over the phone's question"
    player.shot("permission")
    player.tap("AllowNotifications")
    player.gone("@NotificationPermissionTitle")
    player.see(NAME_FIELD)

    given = player.text("Me/Name")
    player.type(NAME_FIELD, "Pip")
    player.shot("nickname")
    player.tap(CONFIRM, "PopupPanel/Button1")
    player.gone("PopupPanel")
    expect(player.text("Me/Name"), given)
    player.type(NAME_FIELD, "Pipsqueak")
    player.tap(CONFIRM)
    lobby.await_text(player, "Me/Name", "Pipsqueak")
    player.gone("TextEditPanel")
    player.see("Idle/Filling")
    player.shot("home")


def side_menu_leads_elsewhere(player):
    """The corner button slides out the side menu, whose entries open other screens; the dimmed panel behind it and
    the back key close it."""
    open_side_menu(player)
    player.shot("side-menu")
    player.tap("SideMenu/Tray/MenuStore")
    player.gone("SideMenu")
    player.see("StorePacks")
    player.back_out_of("StorePacks")
    player.see("OpenStore")

    open_side_menu(player)
    player.tap("SideMenu/Tray/MenuMailbox")
    player.see("Mailbox/List")
    assert not player.sees("SideMenu"), "the side menu stayed over the mailbox"
    player.back_out_of("Mailbox/List")

    open_side_menu(player)
    player.tap("Dimming")
    player.gone("SideMenu")
    player.gone("Dimming")
    # The panel is back in its place and answers again.
    player.tap("Options")
    player.see("OptionsTab/Mover/Tray")
    player.back()
    player.gone("OptionsTab/Mover/Tray")

    open_side_menu(player)
    player.back()
    player.gone("SideMenu")
    player.gone("Dimming")
    assert not player.sees("@QuitGameText"), "the back key that closed the side menu also asked to quit"


def journey(stage):
    backend = stage.start_backend()
    (stage.folder / "player").mkdir()
    (stage.folder / "player" / "notifications.json").write_text(json.dumps({"permission": UNDECIDED}))
    player = stage.player()
    first_visit(player)
    expect(player.errors(), [])

    fill_the_tip_jar(backend)
    backend.admin("set", "all", "--coins", 1250, "--stars", 19)
    player.restart()
    player.see("MainMenu")
    assert not player.sees("QualityBlocker"), "the quality was measured again"
    player.see("Me/Opening", 5)
    player.wait(0.4)
    player.shot("arrival")
    player.see("Idle/Full")
    player.wait(3)
    assert not player.sees(NAME_FIELD), "the nickname dialog opened again"
    assert not player.sees("OpenSeasonPass/Badge")
    expect(player.text("Me/Name"), "Pipsqueak")
    expect(player.text("Wallet/Coins"), stage.worded(en="1,250", de="1.250", ja="1,250"))
    player.shot("full")

    # The tip jar stands alone, like every other dialog of the home panel.
    player.tap("OpenChallenges")
    player.see("ChallengesPanel/Box/Header")
    player.tap("Idle")
    expect(player.text("IdleOffer/Amount"), "240")
    player.gone("ChallengesPanel/Box/Header")
    expect(dialogs_on_screen(player), ["IdleOffer/Box/Header"])
    # Until the panel has slid all the way out, the back key still closes it rather than the tip jar.
    player.wait(1)
    player.shot("offer")
    expect_clear_of_top_bar(player, "IdleOffer")
    player.back()
    player.gone("IdleOffer")

    player.tap("Rename")
    player.see(NAME_FIELD)
    # The price stands on the button once there is a change to pay for, and goes with it.
    assert not player.sees(f"{CONFIRM}/Cost"), "a button that only cancels shows a price"
    player.type(NAME_FIELD, "Pipsqueaky")
    expect(player.text(f"{CONFIRM}/Cost"), "25")
    player.wait(1)
    player.shot("paid-nickname")
    player.type(NAME_FIELD, "Pipsqueak")
    player.gone(f"{CONFIRM}/Cost")
    player.tap(CONFIRM)
    player.gone("TextEditPanel")
    expect(len(launch.requests(backend, "setplayernickname")), 1)

    # The home panel's counters open the store at its resources.
    player.tap("Wallet/Gems")
    player.see("StoreResources")
    player.back_out_of("StoreResources")
    player.see("OpenStore")
    side_menu_leads_elsewhere(player)

    player.back()
    player.see("@QuitGameText")
    player.tap("@ButtonNo")
    expect(player.errors(), [])

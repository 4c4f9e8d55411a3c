"""Along the season's map to the endless tier, buying stars and the premium pass on the way."""

from harness import expect
from steps.launch import at_menu, new_guest, requests
from steps.lobby import await_text

WAY_TO_THE_END = [4, 6, 7, 9, 11, 12]


def open_tier(player, name):
    player.do("scroll Map", name)
    player.tap(f"{name}/cell")


def confirm(player):
    player.tap("PopupPanel/Button2")
    player.gone("PopupPanel")


def a_locked_tier_has_no_buttons(player):
    open_tier(player, "Tier2")
    player.see("Preview/FreeHalf")
    assert not player.sees("Preview/Claim")
    player.back()


def the_first_claim_opens_its_neighbour(player, backend):
    open_tier(player, "Tier1")
    player.shot("coins")
    backend.admin("force", "seasonpass/claimaward", 503, "--times", 1)
    player.tap("FreeHalf/Claim", "@ButtonRetry")
    player.see("@Claimed")
    await_text(player, "Wallet/Coins/Label", "600")
    player.back()
    open_tier(player, "Tier2")
    player.see("FreeHalf/Claim")


def too_few_stars_offers_buying_them(player, backend):
    player.tap("FreeHalf/Claim")
    confirm(player)
    expect(len(requests(backend, "claimaward")), 2)
    player.tap("Fewer")
    expect((player.text("BuyStars/Amount"), player.text("BuyStars/Buy")), ("500", "1000"))
    player.shot("stars")
    player.tap("BuyStars/Buy")
    confirm(player)
    await_text(player, "Wallet/Stars/Label", "500")
    player.tap("BuyStars/Close")


def a_claimed_emote_can_be_equipped(player, backend):
    open_tier(player, "Tier2")
    player.tap("FreeHalf/Claim")
    confirm(player)
    player.see("@EquipNow")
    player.wait(1)
    player.shot("equip")
    player.tap("FreeHalf/Claim")
    player.see("@Claimed")
    expect(len(requests(backend, "cosmetic/set")), 1)


def premium_opens_the_other_side(player):
    player.tap("PremiumHalf/Claim")
    player.see("BuyPremium")
    player.shot("premium")
    player.tap("BuyPremium/Buy", "CancelPurchase", "BuyPremium/Buy", "ConfirmPurchase")
    player.see("@SeasonPremiumOwned")
    open_tier(player, "Tier1")
    player.tap("PremiumHalf/Claim")
    await_text(player, "PremiumHalf/Claim", player.text("FreeHalf/Claim"))
    player.back()


def walk_to_the_end(player):
    for tier in WAY_TO_THE_END:
        open_tier(player, f"Tier{tier}")
        player.wait(1)
        player.shot(f"tier-{tier}")
        player.tap("FreeHalf/Claim" if player.sees("FreeHalf") else "PremiumHalf/Claim")
        confirm(player)
        player.tap("Preview/Close")


def wallet(player):
    return [player.number(f"Wallet/{name}/Label") for name in ("Coins", "Gems")]


def the_wheel_stops_on_the_prize(player):
    player.wait(3)
    before = wallet(player)
    open_tier(player, "Endless")
    player.tap("Box/Info")
    player.see("PopupPanel")
    player.wait(1)
    player.shot("chances")
    player.tap("PopupPanel/Button1")
    player.gone("PopupPanel")
    player.tap("Spin")
    confirm(player)
    player.see("Collect")
    player.wait(3)
    player.shot("endless")
    gain = sum(wallet(player)) - sum(before)
    expect(player.text("Won/Quantity") if player.sees("Won/Quantity") else "0", str(gain))
    player.tap("Collect")


def journey(stage):
    backend = stage.start_backend()
    player = new_guest(stage)
    backend.admin("set", "all", "--gems", 1000)
    player.tap("OpenSeasonPass")
    player.see("@SeasonPassInfoBody")
    player.wait(1)
    player.shot("welcome")
    player.tap("GotIt")
    player.shot("map")

    a_locked_tier_has_no_buttons(player)
    the_first_claim_opens_its_neighbour(player, backend)
    too_few_stars_offers_buying_them(player, backend)
    a_claimed_emote_can_be_equipped(player, backend)
    premium_opens_the_other_side(player)
    walk_to_the_end(player)
    the_wheel_stops_on_the_prize(player)
    player.shot("walked")

    player.tap("Earlier")
    player.see("@SeasonFinished")
    player.shot("ended")
    player.tap("Earlier")
    player.gone("Upgrade")

    player.tap("Back")
    at_menu(player)
    player.tap("Wallet/Stars")
    player.see("@BuyStarsBody")
    assert not player.sees("@SeasonPassInfoBody")
    expect(player.errors(besides=["Code=503"]), [])

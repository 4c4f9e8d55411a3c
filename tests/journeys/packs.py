"""A pack is spun until it is empty, a spin that costs too much is refused, and a deal is taken."""

from harness import expect
from steps.launch import at_menu, new_guest, requests
from steps.store import await_gems, gems, open_store

CELLS = range(1, 9)
DEAL_CLOCK_SECONDS = 6900
FEATURED_PACK_SECONDS = 3 * 24 * 3600


def winner_of_spin(player):
    """The cell that swells when the wheel has stopped."""
    for _ in range(400):
        widths = {item["name"].split("/")[-1]: item["rect"][2] for item in player.do("dump")}
        cells = sorted((widths[f"Cell{cell}"], cell) for cell in CELLS)
        if cells[-1][0] > 1.1 * cells[0][0]:
            return cells[-1][1]
        player.wait(0.05)
    raise AssertionError("the wheel did not stop")


def a_timed_pack_runs_out(player, backend):
    backend.admin("set", "all", "--gems", 500)
    backend.admin("clock", FEATURED_PACK_SECONDS - DEAL_CLOCK_SECONDS - 290)
    player.restart()
    at_menu(player)
    open_store(player, "TabPacks")
    player.tap("@Pack3", "ShowChances")
    player.see("Chances")
    player.back_out_of("Chances")
    player.tap("Spin")
    player.see("@Expired", 300)
    player.gone("SpinYes", 1)
    player.refuses("tap", "Spin")
    player.shot("expired")
    player.back()
    player.wait(1)
    player.refuses("tap", "Featured/ListItem_0")


def journey(stage):
    backend = stage.start_backend()
    player = new_guest(stage)
    backend.admin("set", "all", "--coins", 3200, "--gems", 0)
    player.restart()
    at_menu(player)
    open_store(player, "TabPacks")
    player.see("@Pack0")
    player.shot("list")

    player.tap("@Pack0")
    for spin in CELLS:
        player.tap("ShowChances")
        chances = [float(text[:-1].replace(",", ".")) for text in player.texts() if text.endswith("%")]
        expect((len(chances), round(sum(chances))), (9 - spin, 100))
        if spin == 3:
            player.shot("chances")
        player.tap("Chances")
        if spin == 3:
            player.shot("wheel")
        player.tap("Spin", "SpinYes")
        if spin < 8:
            winner = winner_of_spin(player)
            expect(player.sees(f"Cell{winner}/Owned"), False)
            player.see(f"Cell{winner}/Owned")
        player.see("Prize")
        player.wait(0.8)
        player.shot(f"prize-{spin}")
        player.tap("EquipNow")
        player.gone("Prize")
    player.see("Wheel/AllOwned")

    player.tap("TabDeals")
    player.see("@DEAL_BIG_TOP")
    player.see("ListItem_2/Picture")
    player.shot("deals")
    by_end = [player.text(f"@DEAL_{deal}") for deal in ("WELCOME", "HAPPY_HOUR", "BIG_TOP")]
    expect([player.text(f"ListItem_{place}/Name") for place in range(3)], by_end)
    backend.admin("clock", DEAL_CLOCK_SECONDS)
    player.tap("ListItem_0/Buy")
    player.gone("@DEAL_WELCOME")
    await_gems(player, 20)
    player.wait(0.5)
    player.shot("deal-ending")
    player.see("@Expired", 400)
    player.refuses("tap", "ListItem_0/Buy")

    player.tap("TabPacks", "@Pack2", "Spin", "SpinYes")
    player.tap("PopupPanel/Button2")
    player.see("GemOffers/Offer1")
    expect((len(requests(backend, "pack/buy")), gems(player)), (8, 20))

    player.tap("TabPacks", "DressUp")
    player.see("Skin0")
    player.wait(1)  # the wardrobe slides in
    player.shot("wardrobe")
    player.back()
    player.see("@Pack0")
    player.tap("Store/Back")
    at_menu(player)
    for worn in ("@Title2", "MainMenu/candyfloss_bunny", "MainMenu/party_hat"):
        player.see(worn)
    player.wait(2)
    player.shot("home")
    expect(player.errors(), [])
    a_timed_pack_runs_out(player, backend)
    expect(player.errors(), [])

"""A pack is spun until it is empty, a spin that costs too much is refused, and a deal is taken."""

from harness import expect
from steps.launch import at_menu, new_guest, requests
from steps.store import await_gems, gems, open_store

CELLS = range(1, 9)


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
        chances = [float(text[:-1]) for text in player.texts() if text.endswith("%")]
        expect((len(chances), round(sum(chances))), (9 - spin, 100))
        if spin == 3:
            player.shot("chances")
        player.tap("Chances")
        if spin == 3:
            player.shot("wheel")
        player.tap("Spin", "SpinYes")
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
    expect([player.text(f"ListItem_{place}/Name") for place in range(3)], ["Welcome Gift", "Happy Hour", "Big Top Bundle"])
    player.tap("ListItem_0/Buy")
    player.gone("@DEAL_WELCOME")
    await_gems(player, 20)

    player.tap("TabPacks", "@Pack2", "Spin", "SpinYes")
    player.see("@ButtonYes")
    expect((len(requests(backend, "pack/buy")), gems(player)), (8, 20))
    expect(player.errors(), [])

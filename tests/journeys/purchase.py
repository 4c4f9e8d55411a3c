"""Gems and coins are bought. Whatever breaks after a payment, it is granted exactly once."""

from harness import expect
from steps.launch import at_menu, new_guest, requests
from steps.store import COMPLETE, await_gems, gems, open_store, unconfirmed


def journey(stage):
    backend = stage.start_backend()
    player = new_guest(stage)
    open_store(player, "TabResources")
    player.see("GemOffers/Offer1")
    player.shot("resources")
    start = gems(player)

    player.tap("GemOffers/Offer1")
    player.see("ConfirmPurchase")
    player.shot("sheet")
    player.tap("CancelPurchase", "GemOffers/Offer1", "ConfirmPurchase")
    await_gems(player, start + 100)
    expect(player.errors(), [])

    backend.admin("price", "CURRENCY", 1, 1, "--gems", 45)
    player.tap("CoinOffers/Offer1")
    player.see("@PriceChangeRefresh")
    player.tap("@ContinueButton")
    expect(player.text("CoinOffers/Offer1/Price"), "45")
    player.tap("CoinOffers/Offer1")
    await_gems(player, start + 55)

    for path in (COMPLETE, "secure/user/verify"):
        backend.admin("force", path, 503)
    player.tap("GemOffers/Offer1", "ConfirmPurchase")
    for tries in range(3):
        player.wait(2.7)
        expect(len(requests(backend, "user/verify")), tries)
        while len(requests(backend, "user/verify")) == tries:
            player.wait(0.05)
    player.see("@CommError")
    expect(len(requests(backend, "user/verify")), 3)
    expect(gems(player), start + 55)

    # Giving up keeps the payment, and the next tap offers it in place of a second one.
    player.tap("@ButtonCancel", "@ContinueButton")
    backend.admin("unforce")
    player.tap("GemOffers/Offer1")
    player.see("@CompletedPurchasePending")
    player.tap("@ButtonRetry")
    await_gems(player, start + 155)

    player.tap("GemOffers/Offer1")
    player.see("ConfirmPurchase")
    backend.stop()
    player.tap("ConfirmPurchase")
    player.see("@CommError")
    player.kill()
    backend.start()
    for _ in range(2):
        player.start()
        at_menu(player)
        await_gems(player, start + 255)
        player.quit()
    expect(unconfirmed(player), [])

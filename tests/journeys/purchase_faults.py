"""Each way in which the store or the server can refuse a purchase leaves the wallet right and the shop usable."""

from harness import expect
from steps.launch import at_menu, new_guest, requests
from steps.options import answer
from steps.store import COMPLETE, await_gems, events, gems, open_store, unconfirmed

GEMS = "GemOffers/Offer1"
SET_UP = "secure/user/product/buy/externalsetup"


def the_store_refuses(player, backend):
    player.tap(GEMS, "DeclinePayment")
    player.see("@PaymentDeclined")
    player.wait(1)
    player.shot("declined")
    answer(player, "@PaymentDeclined")
    # An unknown failure is reported late, and is no error to the player.
    player.tap(GEMS, "FailPurchase")
    player.wait(1.8)
    expect(len(requests(backend, COMPLETE)), 1)
    player.tap(GEMS, "CancelPurchase", "TabResources")
    expect(len(requests(backend, COMPLETE)), 3)


def prices_change(player, backend):
    # Another product's price does not stop this purchase.
    before = gems(player)
    backend.admin("price", "CURRENCY", 1, 1, "--gems", 45)
    player.tap(GEMS, "ConfirmPurchase")
    await_gems(player, before + 100)
    expect(player.text("CoinOffers/Offer1/Price"), "45")

    backend.admin("price", "CURRENCY", 2, 1, "--cents", 149)
    player.tap(GEMS)
    answer(player, "@PriceChangeRefresh")
    expect(player.text(f"{GEMS}/Price"), "$1.49")

    backend.admin("force", SET_UP, 428, "--times", 1)
    player.tap(GEMS)
    answer(player, "@ProductNotAvailable")


def a_stale_wallet_is_corrected(player, backend):
    backend.admin("set", "all", "--gems", 7)
    player.tap("CoinOffers/Offer1", "PopupPanel/Button1")
    await_gems(player, 7)


def a_lost_answer_is_verified(player, backend):
    backend.admin("force", COMPLETE, 503, "--times", 1, "--after-handling")
    player.tap(GEMS, "ConfirmPurchase")
    await_gems(player, 107)
    expect((len(requests(backend, "user/verify")), unconfirmed(player)), (1, []))


def a_refused_receipt_is_consumed(player, backend):
    backend.admin("force", COMPLETE, 423, "--times", 1)
    player.tap(GEMS, "ConfirmPurchase", "PopupPanel/Button1")
    expect((gems(player), unconfirmed(player)), (107, []))


def the_operator_clears_a_stuck_payment(player, backend):
    backend.admin("force", COMPLETE, 500)
    player.tap(GEMS, "ConfirmPurchase", "PopupPanel/Button1")
    (stuck,) = unconfirmed(player)
    sent = len(requests(backend, COMPLETE))
    backend.admin("set", "all", "--force-iap-confirm", "true")
    player.restart()
    at_menu(player)
    expect((gems(player), unconfirmed(player), len(requests(backend, COMPLETE))), (107, [], sent))
    signature = max(stuck["receipt"].replace("\\", "").split('"'), key=len)
    assert all(signature not in log.read_text() for log in player.data.glob("logs/*.log")), "a receipt was logged"


def journey(stage):
    backend = stage.start_backend()
    player = new_guest(stage)
    open_store(player, "TabDeals")
    player.tap("Store/Wallet/Gems")
    the_store_refuses(player, backend)
    prices_change(player, backend)
    a_stale_wallet_is_corrected(player, backend)
    a_lost_answer_is_verified(player, backend)
    a_refused_receipt_is_consumed(player, backend)
    the_operator_clears_a_stuck_payment(player, backend)

    expect(events(player, "Purchase"), 2 * [("Purchase", "Hard", 100)])
    expect([event[1:5] for event in events(player, "af_purchase", "attribution")],
           [("0.99", "USD", "1", "gems_handful"), ("1.49", "USD", "1", "gems_handful")])

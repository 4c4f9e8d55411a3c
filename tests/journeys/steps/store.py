"""The store and its wallet."""


def open_store(player, tab):
    player.tap("OpenStore", tab)


def gems(player):
    return int(player.text("Wallet/Gems/Label").replace(",", "").replace(".", ""))


def await_gems(player, amount):
    """Waits for the counter to get there."""
    for _ in range(600):
        if gems(player) == amount:
            return
        player.wait(0.1)
    raise AssertionError(f"the wallet shows {gems(player)} gems, not {amount}")

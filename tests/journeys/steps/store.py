"""The store and its wallet."""

import json

COMPLETE = "secure/user/product/buy/externalcomplete"


def open_store(player, tab):
    player.tap("OpenStore", tab)


def gems(player):
    return player.number("Wallet/Gems/Label")


def await_gems(player, amount):
    """Waits for the counter to get there."""
    for _ in range(600):
        if gems(player) == amount:
            return
        player.wait(0.1)
    raise AssertionError(f"the wallet shows {gems(player)} gems, not {amount}")


def unconfirmed(player):
    """The payments that the test store will deliver again."""
    return json.loads((player.data / "unconfirmed-purchases.json").read_text())


def events(player, prefix, service="analytics"):
    """The name and values of each recorded event whose name starts so."""
    lines = (player.data / f"{service}.jsonl").read_text().splitlines()
    return [(event["name"], *event["values"].values()) for event in map(json.loads, lines)
            if event["name"].startswith(prefix)]

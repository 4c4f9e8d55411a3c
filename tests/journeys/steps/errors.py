"""What an error screen tells a player, and what it leaves to the log."""

import re

from harness import until


def names_what_is_missing(player, key, *bundles):
    """The content screen names the bundles that the key needs as a player reads them, in the player's language,
    and shows neither the key, nor a bundle's own name, nor its CRC; those are in the day's log."""
    for bundle in bundles:
        player.see(f"@Bundle{bundle}")
    shown = player.texts()
    for text in shown:
        assert key not in text, f"the key shows: {text!r}"
        assert not re.search(r"\b[0-9A-F]{7,10}\b", text), f"a CRC shows: {text!r}"
    for bundle in bundles:
        assert bundle not in shown, f"the bundle's own name shows: {bundle}"

    def logged():
        log = "".join(file.read_text() for file in (player.data / "logs").glob("Tumblewick_*.log"))
        return key in log and all(f"AssetBundleDisplayRow:InitRow|{row} {bundle} CRC"
                                  in log for row, bundle in enumerate(bundles, 1))
    until(logged)

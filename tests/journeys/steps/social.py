"""Players with names and pasts, and what the backend holds of them."""

import json

from .lobby import await_text

LONGER_THAN_A_MATCH_SECONDS = 90


def record(backend, who):
    return json.loads(backend.admin("show", who))


def extras(stage, places_by_nickname):
    """Registers players who are never seen, each with the places of the matches that they played."""
    extra = stage.player("extras", testbed=True, scene="Session")
    for nickname, places in places_by_nickname.items():
        extra.do("guest", nickname)
        for place in places:
            extra.do("report-match", place, 0)
            stage.backend.admin("clock", LONGER_THAN_A_MATCH_SECONDS)
        extra.do("logout")
    extra.quit()


def open_own_profile(player):
    player.tap("Me/Banner")
    player.see("Profile/Rename")


def rename(player, nickname):
    """Through the player's own profile, from the home panel and back."""
    open_own_profile(player)
    player.tap("Profile/Rename")
    player.type("TextEditPanel/Input", nickname)
    player.tap("TextEditPanel/Button1")
    await_text(player, "Profile/Banner/Name", nickname)
    player.gone("TextEditPanel")
    player.tap("Profile/Back")
    player.gone("Profile/Back")

"""A push shows as a toast, and the switch in the settings turns the reminders off once the server has accepted that."""

import json

from harness import expect
from steps.launch import at_menu, new_guest, requests
from steps.options import answer, open_settings

SUBSCRIPTION = "sns/preferences/update"
UNDECIDED, DENIED = 0, 2


def reminders(player):
    state = json.loads((player.data / "notifications.json").read_text())
    return sorted(pending["notification"]["tag"] for pending in state["scheduled"])


def the_phone_asks_once(player):
    """A phone asks before it lists the game's notifications; a script's device has said yes beforehand."""
    player.quit()
    state = json.loads((player.data / "notifications.json").read_text())
    state["permission"] = UNDECIDED
    (player.data / "notifications.json").write_text(json.dumps(state))
    player.start()
    at_menu(player)
    player.see("@NotificationPermissionTitle")
    player.shot("permission")
    player.tap("DenyNotifications")
    player.gone("@NotificationPermissionTitle")
    player.restart()
    at_menu(player)
    assert not player.sees("@NotificationPermissionTitle"), "the phone asked again"
    expect(json.loads((player.data / "notifications.json").read_text())["permission"], DENIED)


def journey(stage):
    backend = stage.start_backend()
    player = new_guest(stage)
    player.do("speed 1")
    backend.admin("push", "all", "Half price on candyfloss", "--type", "Promotional")
    player.see('"Half price on candyfloss"')
    player.wait(0.6)
    player.shot("toast")

    player.restart()
    at_menu(player)
    expect(reminders(player), ["IdleCoinsReady", "NewDailyTask"])
    expect(len(requests(backend, "sns/register")), 1)

    open_settings(player)
    player.tap("OtherSettings/Switches", "GameSettings/Notifications")
    backend.admin("force", SUBSCRIPTION, 503, "--times", 1)
    player.tap("GameSettings/Close")
    answer(player, "@CommError", "@ButtonRetry")
    player.gone("GameSettings")
    expect(len(requests(backend, SUBSCRIPTION)), 2)

    # The server must hear of a new language before the game changes to it. A run in German changes to Japanese.
    language, title = ("ja", '"言語"') if stage.worded(en=False, de=True, ja=False) else ("de", '"Sprache"')
    player.tap("OtherSettings/Language")
    backend.admin("force", SUBSCRIPTION, 503, "--times", 1)
    player.tap(f"LanguagePicker/{language}")
    player.see("@CommError")
    expect(player.sees(title), False)
    player.tap("@ButtonRetry")
    player.see(title)
    expect(len(requests(backend, SUBSCRIPTION)), 4)

    player.restart()
    at_menu(player)
    expect(reminders(player), [])
    the_phone_asks_once(player)
    expect(player.errors(), [])

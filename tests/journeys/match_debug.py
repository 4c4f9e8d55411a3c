"""The debug panel in a match: it shows every seat's statistics, and lets the host hand out a power-up."""

from harness import expect
from steps.launch import new_guest
from steps.match import await_play
from steps.options import close, enter_debug_password


def choose_section(player, name):
    player.tap("DebugPanel/Section", f'"{name}"')
    player.wait(0.5)


def own_statistic(player, name):
    """Opens the page anew, since it is filled only then."""
    choose_section(player, "Debug")
    choose_section(player, "Statistics")
    seats = [text for text in player.texts() if "BullseyesHit" in text]
    expect(len(seats), 4)
    return int(dict(line.split(": ") for line in seats[0].splitlines()[1:])[name])


def journey(stage):
    stage.start_backend()
    player = new_guest(stage, testbed=True)
    player.do("open-scene StandAlone")
    await_play(player)
    expect(player.sees("OpenDebug"), False)
    player.tap("InGameUI/Settings")
    enter_debug_password(player, "GameSettings")
    # With the clock held no boxes come, so nobody gets any other power-up.
    player.tap("GameSettings/Debug", "DebugPage/Timer", "GameSettings/Debug")
    close(player, "GameSettings")

    player.tap("OpenDebug")
    assert player.text("FrameRate").startswith("FPS: ")
    choose_section(player, "Picture")
    player.tap("Readout")
    player.shot("picture")
    assert not any(text.startswith("FPS: ") for text in player.texts())
    expect(own_statistic(player, "BigShotsFired"), 0)
    player.shot("statistics")
    choose_section(player, "Power-ups")
    expect(player.text("PowerupName"), "BigShot")
    player.shot("power-ups")
    player.tap("Assign", "OpenDebug")
    player.do("press 0.5 0.05")
    player.wait(4)
    player.do("release")
    player.tap("OpenDebug")
    assert own_statistic(player, "BigShotsFired") > 0
    expect(player.errors(), [])

"""The engine's test scene in a real window: it answers a real click, before and after a resize."""

import pathlib
import subprocess

from harness import expect, until


def journey(stage):
    display = stage.start_x_server()
    player = stage.player(speed=1, size="800x450", scene="EngineShow", testbed=True, draws=True)
    player.see("Fire")

    def xdotool(*arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env={"DISPLAY": display, "PATH": "/usr/bin"},
                              check=True, capture_output=True, text=True, timeout=30).stdout.strip()

    def fire_button():
        return next(item["rect"] for item in player.do("dump") if item["name"] == "Fire")

    def click_fire(window_width, window_height):
        left, top, width, height = fire_button()
        x, y = (left + width / 2) * window_width, (top + height / 2) * window_height
        xdotool("mousemove", "--window", window, int(x), int(y), "click", 1)

    window = xdotool("search", "--sync", "--name", "Tumblewick")
    click_fire(800, 450)
    until(lambda: player.text("Hits") == "1")

    before = fire_button()
    xdotool("windowsize", "--sync", window, 720, 540)
    until(lambda: fire_button() != before)
    click_fire(720, 540)
    until(lambda: player.text("Hits") == "2")
    player.shot("resized")
    expect(player.errors(), [])
    player.quit()

    # The server leaves no socket behind for the next one to trip over.
    socket = pathlib.Path(f"/tmp/.X11-unix/X{display.removeprefix(':')}")
    assert socket.exists(), socket
    stage.x_server.kill()
    assert not socket.exists(), f"{socket} is left behind"

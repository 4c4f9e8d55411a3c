"""The engine through its real input path: text entry, scrolling, hit-testing and swept contacts, at three shapes."""

from harness import expect, together

SHAPES = {"4x3": "1024x768", "16x9": "1280x720", "21x9": "1680x720"}


def play(stage, shape):
    player = stage.player(shape, size=SHAPES[shape], scene="EngineShow", testbed=True, draws=True)
    player.type("Name", "くまのぬいぐるみ")
    player.do("key backspace")
    expect(player.text("Name"), "くまのぬいぐる")

    assert player.sees("Coins") and not player.sees("Trophies")
    left, top, width, height = next(item["rect"] for item in player.do("dump") if item["name"] == "Prizes")
    for _ in range(3):
        player.do("drag", left + width / 2, top + height * 0.9, left + width / 2, top + height * 0.1)
    player.see("Trophies", 5)
    assert not player.sees("Coins")

    assert "covered" in player.refuses("tap Covered")
    expect(player.text("Hits"), "0")

    # A cork moves 8 units in a step, and the plate is 0.01 thick.
    for _ in range(10):
        player.tap("Fire")
        player.wait(0.13)
    expect(player.text("Hits"), "10")

    player.shot(shape)
    expect(player.errors(), [])
    player.quit()


def journey(stage):
    together(SHAPES, lambda shape: play(stage, shape))

"""Random taps and back presses across the menus, with one call in ten failing: no crash, and no input locked."""

import collections
import random

from harness import Proxy, expect
from steps import launch

ACTIONS = 20_000
FAILING_SHARE = 0.1
BACK_SHARE = 0.1
ANYWHERE_SHARE = 0.1
# Mostly too short for a panel to finish sliding.
PAUSES_SECONDS = (0, 0, 0.05, 0.1, 0.3, 0.6)
LONGEST_LOCK_SECONDS = 180
MOST_ACTIONS_WITHOUT_EFFECT = 300
TEXTS = ("Biscuit", "x", "ann@example.com", "Fairground1", "ABC123", "ぬいぐるみ", "<b>{0}%s")
ACTIONS_BETWEEN_GIFTS = 2000
# The game's own reports of failed calls. Any other error is the engine's, such as an exception that escaped.
EXPECTED_ERRORS = ("|FATAL|", "Failed to download image")


class Monkey:
    def __init__(self, stage, dice):
        self.stage = stage
        self.dice = dice
        self.calls = collections.Counter()
        self.tapped = collections.Counter()
        self.failing = False
        self.player = launch.new_guest(stage, testbed=True, proxy=Proxy(stage.backend, self.answer))
        self.failing = True

    def answer(self, _, forward):
        fails = self.failing and random.random() < FAILING_SHARE
        self.calls[fails] += 1
        if not fails:
            return forward()
        # Half of the failures are answers that get lost after the work is done.
        if random.random() < 0.5:
            forward()
        return 503, b""

    def await_controls(self):
        """A match is cut short, since it is the menus that are on trial."""
        for _ in range(LONGEST_LOCK_SECONDS * 2):
            if (state := self.player.do("match")) and state["playing"]:
                self.player.do("time-left 0")
            if controls := self.player.do("tappable"):
                return controls
            self.player.wait(0.5)
        raise AssertionError(f"nothing could be tapped for {LONGEST_LOCK_SECONDS} s")

    def tap(self, x, y):
        self.player.do("press", x, y)
        self.player.do("release")

    def act(self, controls):
        roll = self.dice.random()
        if roll < BACK_SHARE:
            self.stage.note("back")
            self.player.back()
        elif roll < BACK_SHARE + ANYWHERE_SHARE:
            self.stage.note("tap anywhere")
            self.tap(self.dice.random(), self.dice.random())
        else:
            # Favouring what was seldom tapped leads into the far corners.
            [control] = self.dice.choices(controls, [1 / (1 + self.tapped[each["path"]]) for each in controls])
            self.tapped[control["path"]] += 1
            self.stage.note(f"tap {control['path']}")
            self.tap(control["x"], control["y"])
            if control["kind"] == "TextField":
                self.player.do("key selectall")
                self.player.do("type", self.dice.choice(TEXTS))
        self.player.wait(self.dice.choice(PAUSES_SECONDS))


def journey(stage):
    backend = stage.start_backend()
    monkey = Monkey(stage, random.Random())
    player = monkey.player
    screens = collections.deque(maxlen=MOST_ACTIONS_WITHOUT_EFFECT)
    quits = 0
    for action in range(ACTIONS):
        if action % ACTIONS_BETWEEN_GIFTS == 0:
            backend.admin("set", "all", "--gems", 5000)
        try:
            controls = monkey.await_controls()
            screens.append(frozenset(control["path"] for control in controls))
            assert len(screens) < screens.maxlen or len(set(screens)) > 1, "the screen no longer answers"
            monkey.act(controls)
            expect(player.errors(besides=EXPECTED_ERRORS), [])
        except (EOFError, BrokenPipeError):
            assert player.program.process.wait() == 0, "the game crashed"
            quits += 1
            player.start()
    print(f"{ACTIONS} actions on {len(monkey.tapped)} controls, {quits} clean quits; "
          f"{monkey.calls[True]} of {monkey.calls.total()} calls failed")

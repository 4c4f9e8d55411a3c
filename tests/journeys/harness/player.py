import json
import threading

from .program import Program

ANSWER_TIMEOUT_SECONDS = 300
MOST_BACK_KEYS = 200
# The game's own reminders show no toast while it is open, and say so in its error log.
DUE_REMINDERS = tuple(f"PopToastForNotification error: {kind} is out of range"
                      for kind in ("NewDailyTask", "IdleCoinsReady"))
# The smallest tap target that a picture may show in a window of 1280 by 720, or of the same shape.
SMALLEST_TARGET = 44
REFERENCE_SIZE = (1280, 720)
_looks_lock = threading.Lock()


class CommandError(AssertionError):
    pass


class Player:
    """One scripted game process with a profile of its own. A target is a name or path, "@Key" or '"text"'."""

    def __init__(self, stage, name, program, arguments, draws):
        self.name = name
        self.data = stage.folder / name
        self._stage = stage
        self._draws = draws
        self._size = tuple(int(side) for side in arguments[arguments.index("--size") + 1].split("x"))
        self._command = [stage.build / program, "--data", self.data, "--keep-going", *arguments]
        if not draws:
            self._command.append("--headless")
        self.start()

    @property
    def size(self):
        """The window's width and height in pixels."""
        return self._size

    def start(self):
        self.program = self._stage.adopt(Program(self._command, self._stage.folder / f"{self.name}.log",
                                                 {"DISPLAY": "", "WAYLAND_DISPLAY": "", **self._stage.environment}))

    def do(self, *words):
        """Runs one command and returns its JSON answer, or None for "ok"."""
        line = " ".join(str(word) for word in words)
        self.program.write_line(line)
        answer = self.program.read_line(ANSWER_TIMEOUT_SECONDS)
        if answer.startswith("error: "):
            raise CommandError(f"{self.name}: {line}: {answer}")
        return None if answer == "ok" else json.loads(answer)

    def refuses(self, *words):
        """Runs a command that must fail, and returns its error."""
        try:
            self.do(*words)
        except CommandError as error:
            return str(error)
        raise AssertionError(f"{self.name}: {words} did not fail")

    def see(self, target, seconds=60):
        self.do("await", target, seconds)

    def gone(self, target, seconds=60):
        self.do("gone", target, seconds)

    def sees(self, target):
        return self.do("visible", target)

    def tap(self, *targets):
        for target in targets:
            self.do("tap", target)

    def type(self, field, text):
        """Replaces what the field holds."""
        self.tap(field)
        self.do("key selectall")
        self.do("type", text)

    def back(self):
        # A toast would take the key, and a mission of the day, drawn by lot, can raise one on any screen.
        self.gone("ToastPanel")
        self.do("key escape")

    def back_out_of(self, target):
        """Presses the back key until the target is gone: a toast swallows it, and missions may bring several."""
        for _ in range(MOST_BACK_KEYS):
            self.back()
            self.wait(0.25)
            if not self.sees(target):
                return
        raise AssertionError(f"{self.name}: the back key does not close {target}")

    def wait(self, seconds):
        self.do("wait", seconds)

    def text(self, target):
        self.see(target)
        return self.do("text", target)

    def number(self, target):
        """The whole number in a text, however the language groups its digits."""
        return int("".join(filter(str.isdigit, self.text(target))))

    def texts(self):
        return [item["text"] for item in self.do("dump") if item.get("text")]

    def errors(self, besides=()):
        """The errors that were logged since the last call, but for those that hold one of the given texts, and
        those that the game logs by design whenever a reminder of its own comes due while it is open, such as that of
        the day's new tasks at midnight, which any journey may run across."""
        besides = (*besides, *DUE_REMINDERS)
        return [error for error in self.do("errors") if not any(text in error for text in besides)]

    def shot(self, name):
        """Saves a picture, when this run draws. A run that keeps pictures also lists, in looks.txt beside them,
        the texts of the picture that are cut short and the controls that a finger can hardly hit."""
        if not self._draws:
            return
        picture = f"{self._stage.name}-{name}"
        self.do("shot", self._stage.shots / f"{picture}.png")
        if self._stage.keeps_pictures:
            self._note_looks(picture)

    def _note_looks(self, picture):
        width, height = self._size
        # In other shapes the menus are laid out anew, and the rule does not speak of them.
        measures_targets = width * REFERENCE_SIZE[1] == height * REFERENCE_SIZE[0]
        reached = {control["path"] for control in self.do("tappable")} if measures_targets else set()
        notes = []
        for item in self.do("dump"):
            if item.get("truncated"):
                notes.append(f"{picture}: cut short: {item['path']} {item['text']!r}")
            if item["path"] not in reached or not item.get("enabled"):
                continue
            smallest = min(item["rect"][2] * width, item["rect"][3] * height) * REFERENCE_SIZE[1] / height
            # The script's rectangles are rounded to a thousandth of the window.
            if round(smallest) < SMALLEST_TARGET:
                notes.append(f"{picture}: {smallest:.0f} px to tap: {item['path']}")
        if notes:
            with _looks_lock, open(self._stage.shots / "looks.txt", "a") as looks:
                print(*notes, sep="\n", file=looks)

    def quit(self):
        self.do("quit")
        status = self.program.process.wait(30)
        self.program.close()
        assert status == 0, f"{self.name} did not exit cleanly"

    def kill(self):
        self.program.kill()

    def restart(self):
        self.quit()
        self.start()

import json

from .program import Program

ANSWER_TIMEOUT_SECONDS = 300
MOST_BACK_KEYS = 200


class CommandError(AssertionError):
    pass


class Player:
    """One scripted game process with a profile of its own. A target is a name or path, "@Key" or '"text"'."""

    def __init__(self, stage, name, program, arguments, draws):
        self.name = name
        self.data = stage.folder / name
        self._stage = stage
        self._draws = draws
        self._command = [stage.build / program, "--data", self.data, "--keep-going", *arguments]
        if not draws:
            self._command.append("--headless")
        self.start()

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
        """The errors that were logged since the last call, but for those that hold one of the given texts."""
        return [error for error in self.do("errors") if not any(text in error for text in besides)]

    def shot(self, name):
        """Saves a picture, when this run draws."""
        if self._draws:
            self.do("shot", self._stage.shots / f"{self._stage.name}-{name}.png")

    def quit(self):
        self.do("quit")
        assert self.program.process.wait(30) == 0, f"{self.name} did not exit cleanly"
        self.program.close()

    def kill(self):
        self.program.kill()

    def restart(self):
        self.quit()
        self.start()

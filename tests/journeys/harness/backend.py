import subprocess

from .program import Program


class Backend:
    """The real backend on a free loopback port, with a data folder of its own."""

    def __init__(self, stage, arguments, name="backend"):
        self._stage = stage
        self._arguments = list(arguments)
        self._port = 0
        self._name = name
        self.data = stage.folder / name
        self.start()

    def start(self):
        """Starts it, after a stop on the same port and data."""
        self.program = self._stage.adopt(Program(
            [self._stage.build / "tumblewick-backend", "--data", self.data, "--port", self._port, *self._arguments],
            self._stage.folder / f"{self._name}.log", self._stage.environment))
        self.url = self.program.read_line(30).removeprefix("listening on ")
        self._port = int(self.url.rsplit(":", 1)[1])

    def stop(self):
        self.program.kill()

    def admin(self, *arguments):
        """Runs an operator's command and returns what it printed."""
        command = [self._stage.build / "tumblewick-backend", "admin", "--data", self.data, *arguments]
        run = subprocess.run([str(part) for part in command], capture_output=True, text=True, timeout=30)
        assert run.returncode == 0, f"admin {arguments}: {run.stderr}"
        return run.stdout.strip()

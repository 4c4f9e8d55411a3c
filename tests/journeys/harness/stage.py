import concurrent.futures
import json
import pathlib
import re
import shutil
import signal
import time

from .backend import Backend
from .player import Player
from .program import Program

EVIDENCE_LINES = 25
SANITIZER_REPORT = re.compile(r"^.*(?:: runtime error: |(?:ERROR|WARNING): \w+Sanitizer).*$", re.MULTILINE)
LOG_SERVER = pathlib.Path(__file__).resolve().parents[3] / "scripts" / "log_server.py"


def expect(found, wanted):
    assert found == wanted, f"expected {wanted!r} but found {found!r}"


def until(condition, seconds=30):
    """Waits for something outside the game, and returns the first true result."""
    deadline = time.monotonic() + seconds
    while not (result := condition()):
        assert time.monotonic() < deadline, f"still waiting after {seconds} s"
        time.sleep(0.02)
    return result


def together(players, action):
    """Lets several players do something at the same time, and returns their results."""
    with concurrent.futures.ThreadPoolExecutor(len(players)) as pool:
        return list(pool.map(action, players))


class Stage:
    """The programs and folders of one journey. The folder stays under the build folder, for a look afterwards."""

    def __init__(self, name, options):
        self.name = name
        self.build = options.build
        # A journey may run in several languages side by side, each in a folder of its own.
        self.folder = options.build / "journeys" / (name if options.language == "en" else f"{name}.{options.language}")
        self.shots = options.shots or self.folder
        self.keeps_pictures = bool(options.shots)
        self.environment = {"LC_ALL": options.language}
        self.backend = None
        self.x_server = None
        self._options = options
        self._programs = []
        self._players = []
        self._screens = []

    def __enter__(self):
        shutil.rmtree(self.folder, ignore_errors=True)
        self.folder.mkdir(parents=True)
        return self

    def __exit__(self, error_type, *_):
        for player in self._players if error_type else []:
            try:
                player.program.resume()
                self._screens.append(f"{player.name} saw: {player.texts()}\n")
                player.shot(f"failed-{player.name}")
            except Exception as error:
                self._screens.append(f"{player.name} did not answer: {error}\n")
        for program in self._programs:
            program.kill()
        for log in self.folder.glob("*.log"):
            reports = SANITIZER_REPORT.findall(log.read_text(errors="replace"))
            assert not reports, "\n".join([f"{log}:", *reports])

    def note(self, text):
        """Adds a line to what a failure prints."""
        with open(self.folder / "notes.log", "a") as notes:
            print(text, file=notes)

    def worded(self, **by_language):
        """Picks this run's wording of a text that has no string key, such as the server's."""
        return by_language[self._options.language]

    def adopt(self, program):
        """Ends the program with the journey."""
        self._programs.append(program)
        return program

    def start_backend(self, *arguments, fast_games=True):
        """`fast_games` tells the backend that its players run faster than real time, as these do, so that it pays
        a match that ends sooner than a real one could."""
        self.backend = Backend(self, [*(["--fast-games"] if fast_games else []), *arguments])
        return self.backend

    def start_x_server(self):
        """Gives the players started from now on a real window, and returns the display's name."""
        # Only a server that is told to end removes its socket and its lock file.
        server = self.adopt(Program(["Xvfb", "-displayfd", 1, "-nolisten", "tcp", "-screen", 0, "1280x1024x24"],
                                    self.folder / "xvfb.log", stop_signal=signal.SIGTERM))
        self.environment["DISPLAY"] = f":{server.read_line(30)}"
        self.x_server = server
        return self.environment["DISPLAY"]

    def start_log_server(self):
        """Starts the FTP server for the players that start after it, and returns the folder of its packed uploads."""
        uploads = self.folder / "log-server"
        server = self.adopt(Program([LOG_SERVER, uploads], self.folder / "log-server.log"))
        self.environment.update(json.loads(server.read_line(30)))
        return uploads / "Logs_gz"

    def player(self, name="player", *, speed="max", size=None, scene=None, testbed=False, draws=False, proxy=None,
               arguments=()):
        """Starts a game on this stage's backend. `testbed` adds the test scenes and commands of tests/testbed."""
        arguments = ["--speed", speed, "--size", size or self._options.size, *arguments]
        if self.backend:
            arguments += ["--server", (proxy or self.backend).url]
        if scene:
            arguments += ["--scene", scene]
        program = "testbed-drive" if testbed else "tumblewick-drive"
        self._players.append(Player(self, name, program, arguments, draws or bool(self._options.shots)))
        return self._players[-1]

    def evidence(self):
        tails = [f"--- {log}\n" + "".join(log.read_text(errors="replace").splitlines(True)[-EVIDENCE_LINES:])
                 for log in sorted(self.folder.glob("*.log"))]
        return "".join(tails + self._screens)

"""Every program explains itself and refuses nonsense in one line, and a script's exit status tells how it went."""

import os
import pathlib
import shutil
import subprocess
import tempfile

from harness import expect

ROOT = pathlib.Path(__file__).resolve().parents[2]
NOBODY = "65534"
PROGRAMS = ["tumblewick", "tumblewick-backend", "tumblewick-drive", "tumblewick-pack"]
SECONDS = 120


def journey(stage):
    def run(program, *arguments, script=""):
        environment = {"PATH": os.environ["PATH"], "HOME": stage.folder, "XDG_RUNTIME_DIR": stage.folder}
        return subprocess.run([stage.build / program, *arguments], input=script, env=environment, text=True,
                              capture_output=True, timeout=SECONDS)

    def refused(reason, program, *arguments):
        result = run(program, *arguments)
        assert result.returncode > 0 and len(result.stderr.splitlines()) == 1, result
        assert result.stderr.startswith(f"{program}: ") and reason in result.stderr, result

    for program in PROGRAMS:
        result = run(program, "--help")
        assert result.returncode == 0 and "Usage:" in result.stdout, result
        refused("", program, "--nonsense")

    refused("profile", "tumblewick", "--profile", "../other")
    refused("display", "tumblewick")

    drive = ["tumblewick-drive", "--data", stage.folder / "player", "--headless", "--scene", "ui/kit/canvas"]
    refused("--speed", *drive, "--speed", "-2")
    refused("--size", *drive, "--size", "wide")
    refused("sides", *drive, "--size", "0x720")
    refused("missing.txt", *drive, stage.folder / "missing.txt")

    passed = run(*drive, script="# a comment\nwait 0.1\nvisible Nothing\nquit\nnonsense\n")
    expect((passed.returncode, passed.stdout), (0, "ok\nfalse\nok\n"))
    for command in ("await Nothing 0.1", "resize -5 720", "nonsense"):
        failed = run(*drive, script=f"{command}\nquit\n")
        expect((failed.returncode, len(failed.stdout.splitlines())), (1, 1))
        assert failed.stdout.startswith("error: ") and "on screen: " in failed.stderr, failed

    refuses_to_install_without_root()


def refuses_to_install_without_root():
    """Someone who is not root and has no sudo is told in one line what to do, not that sudo was not found."""
    if os.geteuid() != 0:
        return  # only root may become somebody else to try it
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        folder.chmod(0o755)
        (folder / "packages.txt").write_text("# a package that no machine has\ntumblewick-no-such-package\n")
        commands = folder / "bin"
        commands.mkdir()
        for command in ("bash", "dpkg-query", "grep", "basename"):
            (commands / command).symlink_to(shutil.which(command))
        script = f"source {ROOT / 'scripts' / 'build.sh'}; install_packages"
        result = subprocess.run([shutil.which("setpriv"), f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups",
                                 commands / "bash", "-c", script, "./play"], cwd=folder, env={"PATH": str(commands)},
                                text=True, capture_output=True, timeout=SECONDS)
    expect((result.returncode, result.stdout, len(result.stderr.splitlines())), (2, "", 1))
    assert "run this as root, install sudo" in result.stderr, result


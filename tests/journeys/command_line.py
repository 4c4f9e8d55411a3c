"""Every program explains itself and refuses nonsense in one line, and a script's exit status tells how it went."""

import os
import subprocess

from harness import expect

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

"""Every program explains itself and refuses nonsense in one line, and a script's exit status tells how it went."""

import os
import pathlib
import resource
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

    backend_raises_its_open_files_limit(stage)
    refuses_to_install_without_root()
    root_installs_and_stops_in_another_users_checkout()


def backend_raises_its_open_files_limit(stage):
    """At a login's 1024 open files the backend goes up to what its connections need, and says so when the hard limit
    does not let it."""
    def open_files(soft, hard):
        log = stage.folder / f"backend-{soft}-{hard}.log"
        with open(log, "w") as errors:
            backend = subprocess.Popen([stage.build / "tumblewick-backend", "--data", stage.folder / f"data-{hard}",
                                        "--port", "0"], stdout=subprocess.PIPE, stderr=errors, text=True,
                                       preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_NOFILE, (soft, hard)))
        try:
            assert backend.stdout.readline().startswith("listening on "), log.read_text()
            limits = pathlib.Path(f"/proc/{backend.pid}/limits").read_text()
            return int(next(line for line in limits.splitlines() if line.startswith("Max open files")).split()[3]), \
                log.read_text()
        finally:
            backend.kill()
            backend.wait()

    hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
    if hard < 8192:
        return  # a machine whose own hard limit is low cannot show the first case
    expect(open_files(1024, hard), (4096 + 256, ""))
    soft, said = open_files(512, 2048)
    expect(soft, 2048)
    assert "2048 open files are allowed, fewer than the 4352 that 4096 connections need" in said, said


def package_list_folder(folder, packages):
    """A checkout of nothing but a package list, and a folder of the few commands that installing needs."""
    folder.chmod(0o755)
    (folder / "packages.txt").write_text(f"# packages\n{packages}\n")
    commands = folder / "bin"
    commands.mkdir()
    for command in ("bash", "dpkg-query", "grep", "basename", "stat"):
        (commands / command).symlink_to(shutil.which(command))
    return commands


def refuses_to_install_without_root():
    """Someone who is not root and has no sudo is given the one command to run as root."""
    if os.geteuid() != 0:
        return  # only root may become somebody else to try it
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        commands = package_list_folder(folder, "tumblewick-no-such-package")
        script = f"source {ROOT / 'scripts' / 'build.sh'}; install_packages"
        result = subprocess.run([shutil.which("setpriv"), f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups",
                                 commands / "bash", "-c", script, "./play"], cwd=folder, env={"PATH": str(commands)},
                                text=True, capture_output=True, timeout=SECONDS)
    expect((result.returncode, result.stdout), (2, ""))
    expect(result.stderr.splitlines()[1:],
           ["  apt-get update && apt-get install -y --no-install-recommends tumblewick-no-such-package"])
    assert "Run this as root, then ./play again" in result.stderr, result


def root_installs_and_stops_in_another_users_checkout():
    """Root's build in a user's checkout would leave that user a build folder that they cannot write: root installs
    what is missing and stops there."""
    if os.geteuid() != 0:
        return
    with tempfile.TemporaryDirectory() as folder:
        folder = pathlib.Path(folder)
        package_list_folder(folder, "bash")
        os.chown(folder, int(NOBODY), int(NOBODY))
        script = f"source {ROOT / 'scripts' / 'build.sh'}; build release"
        result = subprocess.run(["bash", "-c", script, "./play"], cwd=folder, text=True, capture_output=True,
                                timeout=SECONDS)
        built = (folder / "build").exists()
    expect((result.returncode, result.stderr, built), (0, "", False))
    assert "run ./play again as nobody" in result.stdout, result


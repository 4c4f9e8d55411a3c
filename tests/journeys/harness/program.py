import os
import select
import signal
import subprocess
import time


class Program:
    """A child process that is read line by line, with its standard error in a log file."""

    def __init__(self, command, log, environment=None):
        self.log = log
        self._unread = b""
        with open(log, "ab") as errors:
            self.process = subprocess.Popen([str(part) for part in command], stdin=subprocess.PIPE,
                                            stdout=subprocess.PIPE, stderr=errors, bufsize=0,
                                            env={**os.environ, **(environment or {})})

    def write_line(self, line):
        self.process.stdin.write(line.encode() + b"\n")

    def read_line(self, seconds):
        deadline = time.monotonic() + seconds
        while b"\n" not in self._unread:
            if not select.select([self.process.stdout], [], [], max(0, deadline - time.monotonic()))[0]:
                raise TimeoutError(f"{self.log.stem} said nothing for {seconds} s")
            chunk = os.read(self.process.stdout.fileno(), 1 << 16)
            if not chunk:
                raise EOFError(f"{self.log.stem} ended with status {self.process.wait()}")
            self._unread += chunk
        line, self._unread = self._unread.split(b"\n", 1)
        return line.decode(errors="replace")

    def close(self):
        """Lets go of the pipes of a program that has ended, so that a journey can start hundreds one after another."""
        self.process.stdin.close()
        self.process.stdout.close()

    def is_running(self):
        return self.process.poll() is None

    def suspend(self):
        self.process.send_signal(signal.SIGSTOP)

    def resume(self):
        self.process.send_signal(signal.SIGCONT)

    def kill(self):
        self.process.kill()
        self.process.wait()

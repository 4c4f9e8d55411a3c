import os
import select
import signal
import subprocess
import time

STOP_SECONDS = 5


class Program:
    """A child process that is read line by line, with its standard error in a log file."""

    def __init__(self, command, log, environment=None, stop_signal=signal.SIGKILL):
        """A program that must clean up after itself is given a stop signal that it can catch."""
        self.log = log
        self._stop_signal = stop_signal
        self._unread = b""
        with open(log, "ab") as errors:
            self.process = subprocess.Popen([str(part) for part in command], stdin=subprocess.PIPE,
                                            stdout=subprocess.PIPE, stderr=errors, bufsize=0,
                                            env={**os.environ, **(environment or {})})

    def write_line(self, line):
        self.process.stdin.write(line.encode() + b"\n")

    def read_line(self, seconds):
        deadline = time.monotonic() + seconds
        # poll, since select refuses a descriptor above 1024, which a journey of many players reaches.
        waiting = select.poll()
        waiting.register(self.process.stdout, select.POLLIN)
        while b"\n" not in self._unread:
            if not waiting.poll(max(0, deadline - time.monotonic()) * 1000):
                raise TimeoutError(f"{self.log.stem} said nothing for {seconds} s")
            chunk = os.read(self.process.stdout.fileno(), 1 << 16)
            if not chunk:
                raise EOFError(f"{self.log.stem} ended with status {self.process.wait()}")
            self._unread += chunk
        line, self._unread = self._unread.split(b"\n", 1)
        return line.decode(errors="replace")

    def is_running(self):
        return self.process.poll() is None

    def suspend(self):
        self.process.send_signal(signal.SIGSTOP)

    def resume(self):
        self.process.send_signal(signal.SIGCONT)

    def kill(self):
        """Ends it with its stop signal, or with SIGKILL if it is still running a few seconds later."""
        self.process.send_signal(self._stop_signal)
        try:
            self.process.wait(STOP_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.close()

    def close(self):
        """Lets go of the pipes of a program that has ended."""
        for pipe in (self.process.stdin, self.process.stdout):
            pipe.close()

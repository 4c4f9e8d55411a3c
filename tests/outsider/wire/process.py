"""What the backend's process spends, as the system counts it, for the cases that bound it."""

import os
import pathlib
import re


def resident_megabytes(pid):
    status = pathlib.Path(f"/proc/{pid}/status").read_text()
    return int(re.search(r"VmRSS:\s*(\d+) kB", status)[1]) / 1024


def cpu_seconds(pid):
    """User and system time of all its threads."""
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def bytes_read(pid):
    """All that its reads and preads have taken in, from the disk or from the page cache alike."""
    io = pathlib.Path(f"/proc/{pid}/io").read_text()
    return int(re.search(r"rchar:\s*(\d+)", io)[1])


def open_files(pid):
    """Its descriptors: files, sockets and the rest."""
    return len(os.listdir(f"/proc/{pid}/fd"))

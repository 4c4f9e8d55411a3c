#!/usr/bin/python3
"""The FTP server that the game uploads its logs to, on a free loopback port and with a password made for this run.

With a command, it runs that with the server's address and account in its environment, and ends with it.
Without one, it writes those variables to standard output as one line of JSON, and serves until it is killed."""

import argparse
import json
import logging
import os
import pathlib
import secrets
import signal
import subprocess
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

USER = "tumblewick"
FOLDERS = ["Logs", "Logs_gz"]
ENTER_LIST_READ_WRITE = "elrw"


def open_server(folder):
    """Returns the server, and the environment that points a game at it."""
    for name in FOLDERS:
        (folder / name).mkdir(parents=True, exist_ok=True)
    password = secrets.token_hex(8)[:15]
    FTPHandler.authorizer = DummyAuthorizer()
    FTPHandler.authorizer.add_user(USER, password, str(folder), perm=ENTER_LIST_READ_WRITE)
    # The game stands still during an upload, so a refusal must not be slow in coming.
    FTPHandler.auth_failed_timeout = 0.1
    server = FTPServer(("127.0.0.1", 0), FTPHandler)
    return server, {"TUMBLEWICK_FTP_SERVER": "%s:%d" % server.address, "TUMBLEWICK_FTP_USER": USER,
                    "TUMBLEWICK_FTP_PASSWORD": password}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=pathlib.Path, help="where the uploads go")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    options = parser.parse_args()
    logging.basicConfig(level=logging.WARNING)
    server, environment = open_server(options.folder)

    if not options.command:
        print(json.dumps(environment), flush=True)
        return server.serve_forever()

    threading.Thread(target=server.serve_forever, daemon=True).start()
    game = subprocess.Popen(options.command, env={**os.environ, **environment})
    for number in (signal.SIGINT, signal.SIGTERM):
        signal.signal(number, lambda received, _: game.send_signal(received))
    return game.wait()


if __name__ == "__main__":
    sys.exit(main())

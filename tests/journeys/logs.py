"""Five days of a player's log: its archives, its upload to the real FTP server, and remote logging to the backend."""

import base64
import gzip
import io
import json
import re
import struct
import time

from harness import expect, until

DAY_SECONDS = 24 * 3600
WINDOW_SECONDS = 60
ARCHIVES = ["Archive1.gz", "Archive2.gz", "Archive3.gz"]


def unpack(upload):
    """The files of a packed upload by name, read without the game's own code."""
    records, files = io.BytesIO(gzip.decompress(upload.read_bytes())), {}
    while header := records.read(4):
        name = records.read(2 * struct.unpack("<i", header)[0]).decode("utf-16-le")
        files[name] = records.read(struct.unpack("<i", records.read(4))[0])
    return files


def today(player):
    return max((player.data / "logs").glob("Tumblewick_*.log"), default=None)


def written(player, text):
    """Waits for the writer, which may be changing files just now."""
    def has_text():
        try:
            return text in today(player).read_text()
        except (AttributeError, FileNotFoundError):
            return False
    until(has_text)


def days_are_archived(player):
    for day in range(1, 6):
        if day > 1:
            player.do("away 0", DAY_SECONDS)
        player.do("log INFO", f"this is day {day} ひ")
        written(player, f"this is day {day}")

    logs = player.data / "logs"
    expect(sorted(file.name for file in logs.iterdir()), ARCHIVES + [today(player).name])
    for archive, day in zip(ARCHIVES, ["4", "3", "2"]):
        text = gzip.decompress(base64.b64decode((logs / archive).read_bytes())).decode()
        expect(re.findall(r"this is day (\d) ひ", text), [day])


def uploads_arrive(player, backend, uploads, login):
    backend.admin("set", login["lifeId"], "--send-log", "true")
    player.do("launch")
    [name] = player.do("log-list")
    assert re.fullmatch(rf"TW_{login['playerId'][:10]}_\d{{8}}-\d{{4}}_Requested\.log\.gz", name), name
    written(player, f"Logfile Uploaded on server request: {name}")

    files = unpack(uploads / name)
    expect(sorted(files), ARCHIVES + [today(player).name])
    for archive in ARCHIVES:
        expect(files[archive], (player.data / "logs" / archive).read_bytes())
    sent = files[today(player).name]
    assert sent.endswith(b"Uploading log file started\n") and today(player).read_bytes().startswith(sent)

    player.do("log-expand", name)
    expanded = (player.data / "ExpandedLogs" / name.removesuffix(".gz")).read_text()
    expect(re.findall(r"this is day (\d)", expanded), ["2", "3", "4", "5"])
    assert "this is day 5" in (uploads.parent / "Logs" / player.do("log-upload")).read_text()


def a_wrong_password_fails(stage, uploads):
    before = set(uploads.iterdir())
    stage.environment["TUMBLEWICK_FTP_PASSWORD"] = "not-the-password"
    player = stage.player("locked-out", testbed=True, scene="Session")
    expect(player.do("log-upload Direct"), None)
    expect(player.do("log-upload"), None)
    written(player, "|FATAL|FTP send failed for log data : ")
    assert "not-the-password" not in today(player).read_text()
    expect(set(uploads.iterdir()), before)
    expect(list((player.data / "CompressionTemp").iterdir()), [])


def remote_logging_opens_and_closes(player, backend, login, zone_seconds):
    def entries():
        file = backend.data / "remote-logs" / f"{login['playerId'][:10]}.jsonl"
        return [json.loads(line) for line in file.read_text().split("\n")[:-1]] if file.exists() else []

    def messages():
        return [entry["message"] for entry in entries()]

    def posts():
        return (backend.data / "access.log").read_text().count("secure/errorlog 200")

    player.do("log INFO before the window")
    backend.admin("set", login["lifeId"], "--remote-log-seconds", WINDOW_SECONDS)
    player.do("launch")
    expect(player.do("log-level"), "DEBUG")
    until(messages)
    expect(messages()[0], "Remote logging enabled")
    assert abs(entries()[0]["timestamp"] - zone_seconds - time.time()) < 600

    # Four messages a second for five seconds.
    posts_before = until(posts)
    for number in range(20):
        player.do("log DEBUG", f"tick {number}")
        player.wait(0.25)
    until(lambda: "tick 19" in messages())
    expect([text for text in messages() if text.startswith("tick")], [f"tick {number}" for number in range(20)])
    assert 4 <= posts() - posts_before <= 10, posts() - posts_before

    player.restart()
    expect(player.do("log-level"), "DEBUG")
    player.wait(WINDOW_SECONDS)
    expect(player.do("log-level"), "APPTRACE")
    player.do("log INFO after the window")
    player.wait(2)
    until(lambda: messages()[-1] == "Remote logging disabled")
    assert not {"before the window", "after the window"} & set(messages())


def journey(stage):
    # A zone where it is about noon, so that only the journey changes the day.
    zone_hours = 12 - time.gmtime().tm_hour
    stage.environment["TZ"] = f"ZONE{-zone_hours:+d}"
    backend = stage.start_backend()
    uploads = stage.start_log_server()
    player = stage.player("ann", testbed=True, scene="Session")
    player.do("guest Annie")
    login = player.do("saved-login")

    remote_logging_opens_and_closes(player, backend, login, zone_hours * 3600)
    days_are_archived(player)
    uploads_arrive(player, backend, uploads, login)
    expect(player.errors(), [])
    assert stage.environment["TUMBLEWICK_FTP_PASSWORD"] not in today(player).read_text()
    a_wrong_password_fails(stage, uploads)

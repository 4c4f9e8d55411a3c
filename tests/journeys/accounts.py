"""An account's whole life on two devices and the real backend, with no secret left readable on either side."""

import gzip
import json
import urllib.error
import urllib.request

from harness import expect
from steps.launch import at_intro, start_as_guest

EMAIL = "ann@example.com"
FIRST_PASSWORD = "first-Kq7wz"
SECOND_PASSWORD = "second-Vx3pd"
NOBODY, GUEST, MEMBER = range(3)


def token_status(backend, token):
    """What the backend says to a token, whoever holds it."""
    request = urllib.request.Request(f"{backend.url}/api/tw/secure/play/start", headers={"Authentication": token})
    try:
        return urllib.request.build_opener(urllib.request.ProxyHandler({})).open(request, timeout=30).status
    except urllib.error.HTTPError as error:
        return error.code


def expect_unreadable(folder, secrets):
    for file in filter(lambda path: path.is_file(), folder.rglob("*")):
        content = gzip.decompress(file.read_bytes()) if file.suffix == ".gz" else file.read_bytes()
        for secret in secrets:
            assert secret.encode() not in content, f"{file} shows {secret}"


def a_login_that_cannot_be_used_gives_way(stage):
    """A saved login whose player id is a number could seal no request, and would have every launch refused: it is
    dropped at the start, as one that cannot be read is, and the day's log says so without quoting it."""
    player = stage.player("spoilt", testbed=True)
    start_as_guest(player)
    login = player.do("saved-login")
    player.do("save-login", json.dumps({**login, "playerId": 12345}))
    player.restart()
    at_intro(player)
    player.wait(1)
    player.shot("unusable-login")
    expect(player.do("saved-login")["authStatus"], NOBODY)
    start_as_guest(player)
    player.quit()
    log = "".join(file.read_text() for file in (player.data / "logs").glob("Tumblewick_*.log"))
    assert '|WARNING|AuthManager| The saved login "PlayerAuth" cannot be used (its player id is no text)' in log
    expect_unreadable(player.data, [login["authToken"]])


def journey(stage):
    backend = stage.start_backend()
    phone = stage.player("phone", testbed=True, scene="Session")
    tablet = stage.player("tablet", testbed=True, scene="Session")

    phone.do("guest Ann")
    guest = phone.do("saved-login")
    expect(guest["authStatus"], GUEST)
    backend.admin("set", guest["lifeId"], "--coins", 1234)

    phone.do("register", EMAIL, FIRST_PASSWORD)
    member = phone.do("saved-login")
    expect((member["authStatus"], member["playerId"], member["authToken"]),
           (MEMBER, guest["playerId"], guest["authToken"]))

    assert "422" in phone.refuses("change-password", "not-the-one", SECOND_PASSWORD)
    phone.do("change-password", FIRST_PASSWORD, SECOND_PASSWORD)
    member = phone.do("saved-login")
    expect(token_status(backend, guest["authToken"]), 401)

    # The second device has a guest of its own, who comes back when the member signs out.
    tablet.do("guest Visitor")
    visitor = tablet.do("saved-login")
    assert "422" in tablet.refuses("login", EMAIL, FIRST_PASSWORD)
    tablet.do("login", EMAIL, SECOND_PASSWORD)
    second_login = tablet.do("saved-login")
    expect(tablet.do("launch")["sc"], 1234)
    tablet.do("logout")
    expect(tablet.do("saved-login"), visitor)
    expect(tablet.do("launch")["sc"] == 1234, False)
    expect(token_status(backend, second_login["authToken"]), 401)

    backend.stop()
    assert "997" in phone.refuses("launch")
    backend.start()
    phone.restart()
    expect(phone.do("saved-login"), member)
    expect(phone.do("launch")["sc"], 1234)

    # Looked for while the account still exists, and again in what is left of it.
    secrets = [FIRST_PASSWORD, SECOND_PASSWORD] + [login["authToken"] for login in (guest, member, visitor, second_login)]
    expect_unreadable(stage.folder, secrets)

    phone.do("delete-account")
    phone.do("logout")
    expect(phone.do("saved-login")["authStatus"], NOBODY)
    expect(token_status(backend, member["authToken"]), 401)
    assert "422" in tablet.refuses("login", EMAIL, SECOND_PASSWORD)

    phone.quit()
    tablet.quit()
    expect_unreadable(stage.folder, secrets)
    logs = phone.data / "logs"
    expect_unreadable(logs, [member["playerId"]])
    assert any("changepassword" in file.read_text() for file in logs.iterdir() if file.is_file()), "nothing was logged"
    a_login_that_cannot_be_used_gives_way(stage)

"""A stranger without a token asks for password-reset mail to one address as fast as it can. The backend writes a
few mails at most, only the newest link works, and the stranger is then refused for any address."""

import time

from .wire import DEVICE, Wire, sign_up_guest

EMAIL = "reset-victim@fair.example"
REQUESTS = 300
MOST_MAILS = 5


def mails_to(outbox, email):
    return sorted(mail for mail in outbox.glob("*.eml") if f"To: {email}\n" in mail.read_text())


def journey(stage):
    backend = stage.start_backend()
    wire = Wire(backend.url)
    stranger = Wire(backend.url, source="127.0.0.2")
    registered = sign_up_guest(wire).post("base/user/newnativelogin",
                                          {"email": EMAIL, "password": "toffee-apple", "deviceInfo": DEVICE})
    assert registered.ok, registered
    outbox = backend.data / "outbox"
    before = len(mails_to(outbox, EMAIL))

    statuses = []
    deadline = time.monotonic() + 5
    while len(statuses) < REQUESTS and time.monotonic() < deadline:
        statuses.append(stranger.api("POST", "base/user/passwordreset", {"email": EMAIL, "provider": 2}).status)
    mails = mails_to(outbox, EMAIL)[before:]
    assert 1 <= len(mails) <= MOST_MAILS, f"{len(mails)} mails to one address from {len(statuses)} requests"
    assert 503 in statuses, f"the stranger was never refused: {sorted(set(statuses))}"
    other = stranger.api("POST", "base/user/passwordreset", {"email": "someone-else@fair.example", "provider": 2})
    assert other.status == 503, other

    links = [line.split(backend.url, 1)[1] for mail in mails for line in mail.read_text().splitlines()
             if line.startswith(backend.url)]
    live = [link for link in links if wire.request("GET", link)[0] == 200]
    assert live == links[-1:], f"live links: {live} of {links}"

"""A stranger without a token asks for password-reset mail to another player's address as fast as it can. The
backend writes one mail, and the owner, asking a moment later from home, is not kept waiting: the link that went
still works, and the owner's own request a few minutes on sends a new one, which is then the only link that works.
What an address may have sent is counted in mails: made-up addresses cost nothing, and once the stranger's address has
sent its share of mails it is told so, for any address, whether it has an account or not."""

import secrets
import time

from .wire import DEVICE, Wire, sign_up_guest

EMAIL = "reset-victim@fair.example"
REQUESTS = 300
MINUTES_BETWEEN_MAILS = 5
MAILS_PER_ADDRESS = 10


def mails_to(outbox, email):
    """The reset mails to one address, oldest first."""
    return sorted(mail for mail in outbox.glob("*.eml")
                  if f"To: {email}\n" in mail.read_text() and "/tw/account/reset?" in mail.read_text())


def links_in(backend, mails):
    return [line.split(backend.url, 1)[1] for mail in mails for line in mail.read_text().splitlines()
            if line.startswith(backend.url)]


def register(wire, email):
    registered = sign_up_guest(wire).post("base/user/newnativelogin",
                                          {"email": email, "password": "toffee-apple", "deviceInfo": DEVICE})
    assert registered.ok, registered


def ask(wire, email):
    return wire.api("POST", "base/user/passwordreset", {"email": email, "provider": 2})


def journey(stage):
    backend = stage.start_backend()
    home = Wire(backend.url)
    stranger = Wire(backend.url, source="127.0.0.2")
    register(home, EMAIL)
    outbox = backend.data / "outbox"
    before = len(mails_to(outbox, EMAIL))

    statuses = []
    deadline = time.monotonic() + 5
    while len(statuses) < REQUESTS and time.monotonic() < deadline:
        statuses.append(ask(stranger, EMAIL).status)
    assert set(statuses) == {200}, sorted(set(statuses))
    mails = mails_to(outbox, EMAIL)[before:]
    assert len(mails) == 1, f"{len(mails)} mails to one address from {len(statuses)} requests"

    # The owner asks at once from home: no second mail yet, and the one that went works.
    assert ask(home, EMAIL).ok
    assert len(mails_to(outbox, EMAIL)[before:]) == 1
    first = links_in(backend, mails)
    assert home.request("GET", first[0])[0] == 200, "the link that the stranger's request sent"

    # A few minutes on, the owner's own request sends a new link, and only that one works.
    backend.admin("clock", str(MINUTES_BETWEEN_MAILS * 60))
    assert ask(home, EMAIL).ok
    mails = mails_to(outbox, EMAIL)[before:]
    links = links_in(backend, mails)
    assert len(links) == 2, links
    live = [link for link in links if home.request("GET", link)[0] == 200]
    assert live == links[-1:], f"live links: {live} of {links}"

    # Made-up addresses send nothing and cost the stranger nothing; real ones cost a mail each, up to a share.
    for index in range(REQUESTS):
        assert ask(stranger, f"made-up-{index}@fair.example").ok
    victims = [f"victim-{secrets.token_hex(3)}@fair.example" for _ in range(MAILS_PER_ADDRESS)]
    for victim in victims:
        register(home, victim)
    # The stranger's first mail went to the first victim, so one more is refused.
    answers = [ask(stranger, victim) for victim in victims]
    assert [answer.status for answer in answers].count(200) == MAILS_PER_ADDRESS - 1, answers
    refused = answers[-1]
    assert refused.status == 422 and "from your network" in refused.record[0]["defaultMessage"], refused
    # Refused alike for an address without an account, so that the refusal tells nothing of who plays.
    made_up = ask(stranger, "made-up-once-more@fair.example")
    assert made_up.status == 422 and made_up.record == refused.record, (made_up, refused)
    assert ask(home, victims[-1]).ok and len(mails_to(outbox, victims[-1])) == 1, "the owner asks from home"

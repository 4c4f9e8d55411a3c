"""Each refusal on the account screen and in the lobby tells the player truly why, in the player's language: wrong
passwords tried from here (with when to try again), too many new accounts or reset mails from the player's network,
a fairground that is really busy, and a network that holds its share of lobbies. Other players behind the same address
have spent each share, as they would behind one network."""

import secrets

from harness import expect
from outsider.wire import DEVICE, Wire, sign_up_guest
from outsider.wire.lobbies import create, new_secret
from steps.launch import new_guest
from steps.lobby import open_choices
from steps.options import answer, close, open_account

PASSWORD = "toffee-apple"
REGISTRATIONS_PER_ADDRESS = 20
RESET_MAILS_PER_ADDRESS = 10
GUESSES_PER_ACCOUNT = 10
LOCK_MINUTES = "15"
LOBBIES_PER_ADDRESS = 64


def neighbours(backend):
    """Accounts made from the player's own address, until its share of new accounts is spent."""
    wire = Wire(backend.url)
    emails = [f"neighbour-{secrets.token_hex(3)}@fair.example" for _ in range(REGISTRATIONS_PER_ADDRESS)]
    for email in emails:
        made = sign_up_guest(wire).post("base/user/newnativelogin",
                                        {"email": email, "password": PASSWORD, "deviceInfo": DEVICE})
        assert made.ok, made
    return wire, emails


def submit(player, email, password=None):
    player.type("Fields/Email", email)
    if password is not None:
        player.type("Fields/Password", password)
    player.tap("Account/Submit")


def refusal(player, name, title="@Error"):
    """The popup's text, photographed once it has settled."""
    player.see(title)
    player.wait(0.5)
    player.shot(name)
    text = player.text("PopupPanel/Body")
    answer(player, title)
    return text


def journey(stage):
    backend = stage.start_backend()
    player = new_guest(stage)
    wire, emails = neighbours(backend)

    open_account(player)
    player.see("@ButtonCreate")
    submit(player, "new-here@fair.example", PASSWORD)
    sign_ups = refusal(player, "sign-ups")
    expect(sign_ups.count(LOCK_MINUTES), 1)

    for email in emails[:RESET_MAILS_PER_ADDRESS]:
        assert wire.api("POST", "base/user/passwordreset", {"email": email, "provider": 2}).ok
    player.tap("Account/Switch", "Account/Forgot")
    player.see("@RESET")
    submit(player, emails[-1])
    resets = refusal(player, "resets")
    assert resets != sign_ups and resets.count("60") == 1, resets

    player.tap("Account/Forgot")
    player.see("@LogIn")
    for _ in range(GUESSES_PER_ACCOUNT):
        submit(player, emails[-1], "not-the-one")
        answer(player, "@Error")
    submit(player, emails[-1], PASSWORD)
    guesses = refusal(player, "wrong-passwords")
    assert LOCK_MINUTES in guesses and guesses not in (sign_ups, resets), guesses

    backend.admin("force", "base/user/login", 503, "--times", 1)
    submit(player, emails[-2], PASSWORD)
    player.see("@ErrorServerBusy")
    refusal(player, "busy", "@CommError")
    submit(player, emails[-2], PASSWORD)
    answer(player, "@LoginSuccessMessage")
    close(player, "Account")
    player.back()
    player.gone("OptionsTab/Mover/Tray")

    # Lobbies whose hosts never reach their relay lapse within seconds, so the neighbours open theirs at the last
    # moment.
    open_choices(player)
    network = Wire(backend.url)
    for _ in range(LOBBIES_PER_ADDRESS // 3 + 1):
        secret = new_secret()
        for _ in range(3):
            create(network, secret)
    player.tap("HostLobby")
    player.see("@ErrorLobbyShare")
    refusal(player, "lobby-share")

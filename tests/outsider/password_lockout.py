"""A stranger who knows a player's e-mail address guesses passwords from an address of its own, and keeps guessing
while refused. The stranger is locked out, and told so; the owner is not: the right password gets in from another
address, and from the stranger's own address on a device that has signed in before. Guesses sent while refused keep
the stranger refused, and a new password that the owner chose lifts every lock. Two players of one household who
sign in at the same moment both get in, and a crowd of guesses at once is turned away as a busy server beyond the
address's short queue, which counts as no guess."""

import concurrent.futures
import secrets

from .wire import DEVICE, Player, Wire, sign_up_guest

PASSWORD = "toffee-apple"
NEW_PASSWORD = "candy-floss"
GUESSES = 40
GUESSES_CHECKED = 10
LOCK_MINUTES = 15
CROWD = 16


def log_in(wire, email, password, device_id=""):
    device = dict(DEVICE, uniqueDeviceId=device_id)
    return wire.api("POST", "base/user/login", {"email": email, "password": password, "deviceInfo": device})


def message(answer):
    return (answer.record or [{}])[0].get("defaultMessage", "") if isinstance(answer.record, list) else ""


def member(wire, device_id):
    guest = wire.api("POST", "base/user/playasdefault",
                     {"nickname": "", "deviceInfo": dict(DEVICE, uniqueDeviceId=device_id)})
    assert guest.ok, guest
    email = f"owner-{secrets.token_hex(4)}@fair.example"
    registered = Player(wire, guest.record).post("base/user/newnativelogin",
                                                 {"email": email, "password": PASSWORD, "deviceInfo": DEVICE})
    assert registered.ok, registered
    return email


def journey(stage):
    backend = stage.start_backend()
    home = Wire(backend.url)
    stranger = Wire(backend.url, source="127.0.0.5")
    owners_phone = secrets.token_hex(16)
    email = member(home, owners_phone)

    answers = [log_in(stranger, email, f"guess-{index}") for index in range(GUESSES)]
    wrong = [answer for answer in answers if message(answer).startswith("The e-mail address or the password")]
    refused = [answer for answer in answers if "Too many wrong passwords were tried from here" in message(answer)]
    assert all(answer.status == 422 for answer in answers), answers[-1]
    assert len(wrong) == GUESSES_CHECKED and len(refused) == GUESSES - GUESSES_CHECKED, answers[-1]
    assert f"in {LOCK_MINUTES}\u00a0min" in message(answers[-1]), message(answers[-1])

    assert log_in(home, email, PASSWORD).ok, "the owner's right password from another address"
    assert log_in(stranger, email, PASSWORD, owners_phone).ok, "the owner's phone behind the stranger's address"
    assert log_in(stranger, email, PASSWORD).status == 422, "a new device behind the stranger's address"

    # Refused guesses count: fourteen minutes on, the stranger guesses as many again, and is still refused once the
    # first guesses have left the window.
    backend.admin("clock", str(14 * 60))
    late = [log_in(stranger, email, f"late-{index}") for index in range(GUESSES_CHECKED)]
    assert all("Too many" in message(answer) for answer in late), late
    backend.admin("clock", str(2 * 60))
    later = log_in(stranger, email, "later")
    assert "Too many" in message(later) and "in 13\u00a0min" in message(later), later

    # The owner changes the password from a signed-in device, and the stranger's address may try again.
    owner = Player(home, log_in(home, email, PASSWORD).record)
    changed = owner.post("secure/user/changepassword", {"currentPassword": PASSWORD, "newPassword": NEW_PASSWORD})
    assert changed.ok, changed
    assert log_in(stranger, email, NEW_PASSWORD).ok, "the stranger's address after the owner chose a new password"

    # A household: four players behind one address sign in together, each to an account of their own.
    household = Wire(backend.url, source="127.0.0.6")
    emails = [member(home, secrets.token_hex(16)) for _ in range(3)]
    with concurrent.futures.ThreadPoolExecutor(len(emails)) as pool:
        signed_in = list(pool.map(lambda address: log_in(household, address, PASSWORD), emails))
    assert all(answer.ok for answer in signed_in), signed_in

    # A crowd of guesses at once from one address: those beyond its queue are turned away as a busy server, and
    # count as no guess, so the address has exactly its ten guesses at the account in all.
    crowd = Wire(backend.url, source="127.0.0.7")
    with concurrent.futures.ThreadPoolExecutor(CROWD) as pool:
        at_once = list(pool.map(lambda index: log_in(crowd, emails[0], f"crowd-{index}"), range(CROWD)))
    busy = [answer for answer in at_once if answer.status == 503]
    checked = [answer for answer in at_once if message(answer).startswith("The e-mail address or the password")]
    refused = [answer for answer in at_once if "Too many" in message(answer)]
    assert busy and len(busy) + len(checked) + len(refused) == CROWD, at_once
    after = [log_in(crowd, emails[0], f"after-{index}") for index in range(GUESSES_CHECKED)]
    wrong_after = [answer for answer in after if message(answer).startswith("The e-mail address or the password")]
    assert len(checked) + len(wrong_after) == GUESSES_CHECKED, (len(busy), len(checked), len(wrong_after), after[-1])

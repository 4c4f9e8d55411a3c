"""Another local user lists and reads the backend's data folder: the database, the access log and the outbox, whose
mails hold live password-reset links."""

import stat

from .wire import DEVICE, Wire, sign_up_guest


def journey(stage):
    backend = stage.start_backend()
    wire = Wire(backend.url)
    guest = sign_up_guest(wire)
    registered = guest.post("base/user/newnativelogin",
                            {"email": "private@fair.example", "password": "toffee-apple", "deviceInfo": DEVICE})
    assert registered.ok, registered
    reset = wire.api("POST", "base/user/passwordreset", {"email": "private@fair.example", "provider": 2})
    assert reset.ok, reset

    paths = [backend.data, *backend.data.rglob("*")]
    names = {path.relative_to(backend.data).as_posix() for path in paths}
    assert {"tumblewick.sqlite", "access.log"} <= names and any(name.startswith("outbox/") for name in names), names
    open_to_others = [f"{path.relative_to(backend.data)} {stat.filemode(path.stat().st_mode)}" for path in paths
                      if path.stat().st_mode & (stat.S_IRWXG | stat.S_IRWXO)]
    assert not open_to_others, f"readable by other users: {open_to_others}"

"""A stranger writes ENet datagrams from a bound guest's own address and port, with its peer and session ids and its
next sequence number: one carries data for the host, one ends the guest's connection. Neither may count as the
guest's."""

import secrets
import struct

from .wire import Wire
from .wire.relay import DATA, DISCONNECT, RelayPeer, bind_all, pump_all, text


def journey(stage):
    wire = Wire(stage.start_backend().url)
    host_secret, guest_secret = secrets.token_hex(32), secrets.token_hex(32)
    ticket = wire.online("relay/allocate", {"maxConnections": 4}, host_secret).record
    code = wire.online("relay/joincode", {"allocationId": ticket["allocationId"]}, host_secret).record
    host = RelayPeer(ticket)
    guest = RelayPeer(wire.online("relay/join", {"joinCode": code}, guest_secret).record)
    assert bind_all([host, guest]), "the host and its guest cannot bind"
    pump_all([host, guest], 0.3)
    heard_before = list(host.heard)

    forged = guest.reliable(bytes([DATA]) + struct.pack("<H", 0) + text("forged"))
    guest.send_datagram(guest.datagram(forged, sealed=False))
    # The guest itself knows nothing of it, and uses that number next.
    guest.sequence -= 1
    guest.send_datagram(guest.datagram(struct.pack(">BBHI", DISCONNECT, 0xFF, 0, 0), sealed=False))
    pump_all([host, guest], 0.5)

    guest.send_data(0, b"real")
    pump_all([host, guest], 1.0)
    assert host.heard[len(heard_before):] == [(guest.bound_as, b"real")], f"the host heard {host.heard}"
    assert not host.left and not guest.closed, "a forged datagram ended the guest's place"

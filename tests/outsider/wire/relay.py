"""The relay's side of the wire: ENet datagrams written and read by hand over a UDP socket, and the relay's own
messages inside them. A peer binds with a ticket from the online services, as a game does, and the same socket can
send whatever a stranger would, from that peer's own address and port.

ENet's layout: a header of the peer id (with two flag bits and two session bits) and, when a command needs an
answer, the time of sending, both big-endian; then a 32-bit check when the sockets use one; then the commands, each
with its kind, channel and reliable sequence number. The relay's messages are a kind byte and the fields in order,
numbers little-endian and texts as a 16-bit length and the bytes."""

import hashlib
import hmac
import os
import socket
import struct
import time
import zlib

FLAG_SENT_TIME = 0x8000
SESSION_SHIFT = 12
NO_PEER = 0xFFF
FLAG_ACKNOWLEDGE = 0x80

ACKNOWLEDGE, CONNECT, VERIFY_CONNECT, DISCONNECT, PING, SEND_RELIABLE = 1, 2, 3, 4, 5, 6
SEND_UNRELIABLE, SEND_FRAGMENT, SEND_UNSEQUENCED, BANDWIDTH_LIMIT, THROTTLE_CONFIGURE = 7, 8, 9, 10, 11
SEND_UNRELIABLE_FRAGMENT = 12
# The fixed part of each command, its header included.
COMMAND_BYTES = {ACKNOWLEDGE: 8, CONNECT: 48, VERIFY_CONNECT: 44, DISCONNECT: 8, PING: 4, SEND_RELIABLE: 6,
                 SEND_UNRELIABLE: 8, SEND_FRAGMENT: 24, SEND_UNSEQUENCED: 8, BANDWIDTH_LIMIT: 12,
                 THROTTLE_CONFIGURE: 16, SEND_UNRELIABLE_FRAGMENT: 24}
# Where a command with data says how much follows it.
DATA_LENGTH_AT = {SEND_RELIABLE: 4, SEND_UNRELIABLE: 6, SEND_FRAGMENT: 6, SEND_UNSEQUENCED: 6,
                  SEND_UNRELIABLE_FRAGMENT: 6}

# Whether the relay's sockets check each datagram.
SEALED = True

# The relay's messages: to it, and from it.
BIND, DATA, DROP_PEER = 0, 1, 2
BOUND, PEER_LEFT, PEER_JOINED = 0, 2, 3


def text(value):
    value = value.encode() if isinstance(value, str) else value
    return struct.pack("<H", len(value)) + value


def read_text(data, at):
    length, = struct.unpack_from("<H", data, at)
    return data[at + 2:at + 2 + length], at + 2 + length


def connect_command(connect_id):
    """ENet's connect command, for one channel, as an ENet client writes it. The connect id travels as it is."""
    return struct.pack(">BBHHBBIIIIIIII", CONNECT | FLAG_ACKNOWLEDGE, 0xFF, 1, 0, 0xFF, 0xFF, 1392, 65536, 1, 0, 0,
                       5000, 2, 2) + connect_id + bytes(4)


def stranger_connect(connect_id, sealed=True):
    """A whole datagram with a connect command, as anyone who knows ENet's layout can write it: with the check that
    a first datagram carries, which needs no key."""
    header = struct.pack(">HH", NO_PEER | FLAG_SENT_TIME, 0)
    command = connect_command(connect_id)
    if not sealed:
        return header + command
    return header + struct.pack(">I", zlib.crc32(header + bytes(4) + command)) + command


class Seal:
    """What a peer derives from its ticket's key: the connect id that names the ticket, the key of each datagram's
    check, and the proof that its bind shows."""

    def __init__(self, ticket_key):
        key = ticket_key.encode()
        self.connect_id = hmac.new(key, b"relay connection", hashlib.sha256).digest()[:4]
        self.key = hmac.new(key, b"relay datagrams", hashlib.sha256).digest()
        self.proof = hmac.new(self.key, b"relay bind", hashlib.sha256).digest()

    def check(self, datagram, check_at, connected):
        """The check of a datagram whose check field is at `check_at`."""
        field = self.connect_id if connected else bytes(4)
        data = datagram[:check_at] + field + datagram[check_at + 4:]
        if not connected:
            return struct.pack(">I", zlib.crc32(data))
        return hmac.new(self.key, data, hashlib.sha256).digest()[:4]


class RelayPeer:
    """One ENet connection to the relay, with a ticket as the online services hand it out ({"address", "port",
    "allocationId", "key"}). It acknowledges what needs it and remembers what it hears."""

    def __init__(self, ticket, source="127.0.0.1", sealed=SEALED):
        assert ticket["address"] in ("127.0.0.1", "localhost"), "the outsider speaks only to loopback"
        self.relay = ("127.0.0.1", ticket["port"])
        self.ticket = ticket
        self.seal = Seal(ticket["key"]) if sealed else None
        self.socket = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.socket.bind((source, 0))
        self.socket.setblocking(False)
        self.peer_id = None
        self.session = 0
        self.sequence = 0
        self.bound_as = None
        self.closed = False
        self.heard = []
        self.left = []
        self.joined = []
        self.bytes_heard = 0
        # What came reliably, by channel and sequence number: a resend of it is answered but not heard again.
        self._reliables = set()
        self._started = time.monotonic()
        self._connect_id = self.seal.connect_id if self.seal else os.urandom(4)

    def _now(self):
        return int((time.monotonic() - self._started) * 1000) & 0xFFFF

    def datagram(self, commands, peer_id=None, session=None, sealed=None):
        """The bytes of one datagram that carries `commands`, with this peer's ids unless others are given."""
        peer_id = (NO_PEER if self.peer_id is None else self.peer_id) if peer_id is None else peer_id
        session = self.session if session is None else session
        header = struct.pack(">HH", peer_id | (session << SESSION_SHIFT if peer_id != NO_PEER else 0) |
                             FLAG_SENT_TIME, self._now())
        sealed = self.seal is not None if sealed is None else sealed
        if not sealed:
            return header + commands
        data = header + bytes(4) + commands
        return header + self.seal.check(data, len(header), peer_id != NO_PEER) + commands

    def send_datagram(self, datagram):
        self.socket.sendto(datagram, self.relay)

    def connect(self):
        self.send_datagram(self.datagram(connect_command(self._connect_id), peer_id=NO_PEER))

    def reliable(self, payload):
        """A reliable command on channel 0, with this peer's next sequence number."""
        self.sequence += 1
        return struct.pack(">BBHH", SEND_RELIABLE | FLAG_ACKNOWLEDGE, 0, self.sequence, len(payload)) + payload

    def say(self, message):
        self.send_datagram(self.datagram(self.reliable(message)))

    def bind(self):
        proof = self.seal.proof if self.seal else self.ticket["key"]
        self.say(bytes([BIND]) + text(self.ticket["allocationId"]) + text(proof))

    def send_data(self, to, payload):
        self.say(bytes([DATA]) + struct.pack("<H", to) + text(payload))

    def pump(self, seconds=0.0):
        """Reads and answers what has come, for a while."""
        deadline = time.monotonic() + seconds
        while True:
            try:
                datagram, _ = self.socket.recvfrom(65536)
                self._read(datagram)
                continue
            except BlockingIOError:
                pass
            if time.monotonic() >= deadline:
                return
            time.sleep(0.002)

    def _read(self, datagram):
        if len(datagram) < 2:
            return
        flags, = struct.unpack_from(">H", datagram)
        at = 4 if flags & FLAG_SENT_TIME else 2
        sent_time = struct.unpack_from(">H", datagram, 2)[0] if flags & FLAG_SENT_TIME else 0
        if self.seal:
            at += 4
        acknowledgements = b""
        while at + 4 <= len(datagram):
            kind, channel, sequence = struct.unpack_from(">BBH", datagram, at)
            command = kind & 0x0F
            size = COMMAND_BYTES.get(command)
            if size is None or at + size > len(datagram):
                return
            length = struct.unpack_from(">H", datagram, at + DATA_LENGTH_AT[command])[0] \
                if command in DATA_LENGTH_AT else 0
            body = datagram[at + size:at + size + length]
            if kind & FLAG_ACKNOWLEDGE:
                acknowledgements += struct.pack(">BBHHH", ACKNOWLEDGE, channel, sequence, sequence, sent_time)
            if command == VERIFY_CONNECT:
                self.peer_id, = struct.unpack_from(">H", datagram, at + 4)
                self.session = datagram[at + 7]
            elif command == DISCONNECT:
                self.closed = True
            elif command == SEND_RELIABLE:
                if (channel, sequence) not in self._reliables:
                    self._reliables.add((channel, sequence))
                    self._hear(body)
            elif command in DATA_LENGTH_AT:
                self.bytes_heard += len(body)
            at += size + length
        if acknowledgements and self.peer_id is not None:
            self.send_datagram(self.datagram(acknowledgements))
            if self.bound_as is None and self.sequence == 0:
                self.bind()

    def _hear(self, message):
        kind = message[0]
        if kind == BOUND:
            self.bound_as, = struct.unpack_from("<H", message, 1)
        elif kind == DATA:
            sender, = struct.unpack_from("<H", message, 1)
            payload, _ = read_text(message, 3)
            self.heard.append((sender, payload))
            self.bytes_heard += len(payload)
        elif kind == PEER_LEFT:
            self.left.append(struct.unpack_from("<H", message, 1)[0])
        elif kind == PEER_JOINED:
            peer, = struct.unpack_from("<H", message, 1)
            self.joined.append((peer, read_text(message, 3)[0].decode()))

    def close(self):
        self.socket.close()


def pump_all(peers, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for peer in peers:
            peer.pump()
        time.sleep(0.002)


def bind_all(peers, seconds=5.0):
    """Connects each peer and waits until each has been told its id. True when they all have."""
    for peer in peers:
        peer.connect()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and any(peer.bound_as is None for peer in peers):
        pump_all(peers, 0.02)
    return all(peer.bound_as is not None for peer in peers)

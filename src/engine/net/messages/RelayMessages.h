#pragma once

// What a peer and the relay say to each other: one message a packet, reliable and in order.

#include "engine/net/messages/Wire.h"

namespace engine {

/// A `ClientId` as the relay writes it.
using RelayPeerId = std::uint16_t;

/// A peer's first message. Until it is accepted the peer is a stranger, and anything else ends its connection. The
/// proof is `relay_link::BindProof` of the ticket whose tag the connection came with.
struct RelayBind {
    std::string allocationId;
    std::string proof;
};
BOOST_DESCRIBE_STRUCT(RelayBind, (), (allocationId, proof))

/// The peer's own id. A client gets it once its host is there.
struct RelayBound {
    RelayPeerId id = 0;
};
BOOST_DESCRIBE_STRUCT(RelayBound, (), (id))

/// On the way in, `peer` is the addressee; on the way out, the sender, as the relay knows it. Clients reach only the
/// host.
struct RelayData {
    RelayPeerId peer = 0;
    std::string bytes;
};
BOOST_DESCRIBE_STRUCT(RelayData, (), (peer, bytes))

/// To the host. When the host goes, its clients' connections end.
struct RelayPeerLeft {
    RelayPeerId peer = 0;
};
BOOST_DESCRIBE_STRUCT(RelayPeerLeft, (), (peer))

/// From the host: ends a client's connection.
struct RelayDropPeer {
    RelayPeerId peer = 0;
};
BOOST_DESCRIBE_STRUCT(RelayDropPeer, (), (peer))

/// To the host, before anything that the client sends: the online-services player whose ticket the client brought, and
/// the game account that player signed in with, or 0 when the services cannot tell.
struct RelayPeerJoined {
    RelayPeerId peer = 0;
    std::string playerId;
    std::int64_t lifeId = 0;
};
BOOST_DESCRIBE_STRUCT(RelayPeerJoined, (), (peer, playerId, lifeId))

using ToRelay = std::variant<RelayBind, RelayData, RelayDropPeer>;
using FromRelay = std::variant<RelayBound, RelayData, RelayPeerLeft, RelayPeerJoined>;

} // namespace engine

#pragma once

#include "engine/net/messages/Wire.h"

namespace engine {

struct TransportEvent {
    enum class Kind {
        /// The way is open; `peer` is this end's own id.
        Connected,
        Packet,
        /// On the host: that client is gone.
        PeerLeft,
        /// On the host, before that client's first packet: `bytes` is the online-services player whom the way let in,
        /// and `lifeId` its game account, or 0 when the way cannot tell.
        PeerVouched,
        /// The way is closed for good, or never opened.
        Lost,
    };

    Kind kind;
    ClientId peer = kHostClientId;
    std::string bytes = {};
    std::int64_t lifeId = 0;
};

/// Carries packets between a host and its clients, reliably and in order. Destroying it closes the way and discards
/// what is unsent.
class Transport {
public:
    virtual ~Transport() = default;

    /// Begins to connect. False when it cannot even try.
    virtual bool Open() = 0;
    virtual std::vector<TransportEvent> Poll() = 0;
    virtual void Send(ClientId to, std::string bytes) = 0;
    /// On the host: ends a client's connection.
    virtual void Drop(ClientId client) = 0;
    /// Puts what was sent this frame on its way.
    virtual void Flush() = 0;
};

/// For a host that nobody can reach.
class NoTransport final : public Transport {
public:
    bool Open() override { return true; }
    std::vector<TransportEvent> Poll() override { return {}; }
    void Send(ClientId, std::string) override {}
    void Drop(ClientId) override {}
    void Flush() override {}
};

} // namespace engine

#pragma once

#include "engine/net/transport/Transport.h"

namespace engine {

/// Joins one host and its clients within a process. A packet arrives at the addressee's next poll. It must outlive
/// the transports that it makes.
class MemoryNetwork {
public:
    std::unique_ptr<Transport> Host() { return std::make_unique<End>(*this, kHostClientId); }
    std::unique_ptr<Transport> Client() { return std::make_unique<End>(*this, ++mLastClientId); }

    /// As if the peer's line had died: both sides are told.
    void Cut(ClientId peer)
    {
        if (peer != kHostClientId)
            mInboxes[kHostClientId].push_back({TransportEvent::Kind::PeerLeft, peer});
        for (auto& [id, inbox] : mInboxes) {
            if (id == peer || peer == kHostClientId)
                inbox.push_back({TransportEvent::Kind::Lost});
        }
    }

private:
    class End final : public Transport {
    public:
        End(MemoryNetwork& network, ClientId id) : mNetwork(network), mId(id) {}
        ~End() override { mNetwork.Cut(mId); }

        bool Open() override
        {
            mNetwork.mInboxes[mId] = {{TransportEvent::Kind::Connected, mId}};
            return true;
        }
        std::vector<TransportEvent> Poll() override { return std::exchange(mNetwork.mInboxes[mId], {}); }
        void Send(ClientId to, std::string bytes) override
        {
            mNetwork.mInboxes[to].push_back({TransportEvent::Kind::Packet, mId, std::move(bytes)});
        }
        void Drop(ClientId client) override { mNetwork.Cut(client); }
        void Flush() override {}

    private:
        MemoryNetwork& mNetwork;
        ClientId mId;
    };

    std::map<ClientId, std::vector<TransportEvent>> mInboxes;
    ClientId mLastClientId = kHostClientId;
};

} // namespace engine

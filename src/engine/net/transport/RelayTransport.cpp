/*
 * Carries a session over one ENet connection to a relay, which tells peers apart by id. `Open`
 * only begins to connect: `Poll` sends the ticket's bind once the connection stands, and the
 * relay's answer becomes the `Connected` event. What is said during a frame waits for `Flush`,
 * which also decides whether acknowledgements may wait longer. After a loss `mRelay` is null, and
 * sending quietly does nothing.
 */
#include "engine/net/transport/RelayTransport.h"

#include "engine/core/Log.h"
#include "engine/net/messages/RelayLink.h"
#include "engine/net/transport/LossyLink.h"

namespace engine {
namespace {

// 20 bytes of IPv4 header and 8 of UDP, which ENet's own byte counts leave out.
constexpr int kUdpAndIpHeaderBytes = 28;

class RelayTransport final : public Transport {
public:
    explicit RelayTransport(RelayTicket ticket)
        : mTicket(std::move(ticket)), mSeal(relay_link::SealOf(mTicket.key)), mSealHold(mSeal)
    {}

    bool Open() override
    {
        ENetAddress address{.host = 0, .port = mTicket.port};
        if (enet_address_set_host(&address, mTicket.address.c_str()) != 0)
            return false;
        // The link needs the relay's real address, so that is resolved first; ENet is then pointed
        // at the link's entrance instead.
        if (LinkConditions::Simulated()) {
            mLossyLink = std::make_unique<LossyLink>(SocketAddress{address.host, address.port});
            address = {mLossyLink->Entrance().host, mLossyLink->Entrance().port};
        }
        mSocket = relay_link::Open(nullptr, 1);
        // Set before the connection begins, so that it sees the very first datagram that comes in.
        if (mSocket)
            mSocket->intercept = &relay_link::HoldAcknowledgements;
        mRelay = mSocket ? relay_link::Connect(*mSocket, address, mSeal) : nullptr;
        // True means only that an attempt has begun. A relay that never answers shows up later, as
        // a `Lost` event from `Poll`.
        return mRelay != nullptr;
    }

    std::vector<TransportEvent> Poll() override
    {
        // Moves datagrams that have come due into the socket's reach before it is read, or they
        // would wait another frame.
        if (mLossyLink)
            mLossyLink->Pump();
        std::vector<TransportEvent> events;
        if (!mRelay)
            return events;
        relay_link::KeepResendsBrisk(*mSocket);
        // A disconnect clears `mRelay` inside the loop, but the peer belongs to `mSocket` and is
        // still looked at afterwards, hence this separate reference.
        ENetPeer& relay = *mRelay;
        {
            // What this frame says goes out at `Flush`, together with the acknowledgements of what it has heard.
            const relay_link::SetAside held(relay);
            relay_link::Receive(*mSocket, [&](ENetEvent& event) {
                if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    Tell(RelayBind{mTicket.allocationId, relay_link::BindProof(mSeal)});
                } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    Read(relay_link::TakeBytes(event), events);
                } else {
                    // Only a disconnect is left. With `mRelay` cleared, later polls return
                    // nothing.
                    mRelay = nullptr;
                    events.push_back({TransportEvent::Kind::Lost});
                }
            });
        }
        // An earlier time is kept, so that the wait is measured from the first acknowledgement
        // held and not from the latest.
        if (!mHoldingSince && !enet_list_empty(&relay.acknowledgements))
            mHoldingSince = std::chrono::steady_clock::now();
        return events;
    }

    void Send(ClientId to, std::string bytes) override { Tell(RelayData{RelayPeerId(to), std::move(bytes)}); }

    void Drop(ClientId client) override { Tell(RelayDropPeer{RelayPeerId(client)}); }

    /// A frame that says nothing holds back the acknowledgements of what it heard for a while, so that they can go out
    /// with what a later frame says, rather than each frame's in a datagram of its own.
    void Flush() override
    {
        const bool quiet =
            mHoldingSince && mRelay &&
            relay_link::MayHoldAcknowledgements(*mRelay, *mHoldingSince, std::chrono::steady_clock::now());
        if (!quiet) {
            enet_host_flush(mSocket.get());
            mHoldingSince.reset();
        }
        // Pumped again so that what was just flushed enters the link in this frame; without a
        // delay it also leaves at once.
        if (mLossyLink)
            mLossyLink->Pump();
        RelayTraffic::Total().bytesSent += TakeCount(mSocket->totalSentData, mSocket->totalSentPackets);
        RelayTraffic::Total().bytesReceived += TakeCount(mSocket->totalReceivedData, mSocket->totalReceivedPackets);
    }

private:
    static std::int64_t TakeCount(enet_uint32& bytes, enet_uint32& datagrams)
    {
        // Both counters restart at zero, so each call yields only what is new. 300 bytes in 3
        // datagrams count as 300 + 3 * 28 = 384.
        return std::exchange(bytes, 0) + std::int64_t(std::exchange(datagrams, 0)) * kUdpAndIpHeaderBytes;
    }

    static void Read(std::string_view bytes, std::vector<TransportEvent>& events)
    {
        // Caught here, so that one unreadable packet does not cost `Poll` the other events of the
        // frame.
        try {
            auto message = FromWire<FromRelay>(bytes);
            if (auto* data = std::get_if<RelayData>(&message))
                events.push_back({TransportEvent::Kind::Packet, data->peer, std::move(data->bytes)});
            else if (const auto* bound = std::get_if<RelayBound>(&message))
                events.push_back({TransportEvent::Kind::Connected, bound->id});
            else if (auto* joined = std::get_if<RelayPeerJoined>(&message))
                events.push_back(
                    {TransportEvent::Kind::PeerVouched, joined->peer, std::move(joined->playerId), joined->lifeId});
            else
                events.push_back({TransportEvent::Kind::PeerLeft, std::get<RelayPeerLeft>(message).peer});
        } catch (const DataError& error) {
            Log::Warning("RelayTransport: dropped a packet: {}", error.what());
        }
    }

    void Tell(const ToRelay& message)
    {
        if (mRelay)
            relay_link::Send(*mRelay, ToWire(message));
    }

    // The constructor makes the seal from the ticket and the hold from the seal, so these three
    // must stay in this order.
    RelayTicket mTicket;
    relay_link::Seal mSeal;
    relay_link::SealHold mSealHold;
    // Declared before `mSocket` and so destroyed after it, which lets the link pass on anything
    // the socket sends as it closes.
    std::unique_ptr<LossyLink> mLossyLink;
    relay_link::Socket mSocket;
    ENetPeer* mRelay = nullptr;
    /// Since when acknowledgements have waited for the next flush.
    std::optional<std::chrono::steady_clock::time_point> mHoldingSince;
};

} // namespace

std::unique_ptr<Transport> MakeRelayTransport(RelayTicket ticket)
{
    return std::make_unique<RelayTransport>(std::move(ticket));
}

RelayTraffic& RelayTraffic::Total()
{
    // One total for the whole process, to which every relay transport adds at its flushes.
    static RelayTraffic total;
    return total;
}

} // namespace engine

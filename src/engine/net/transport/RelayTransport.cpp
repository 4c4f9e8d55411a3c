#include "engine/net/transport/RelayTransport.h"

#include "engine/core/Log.h"
#include "engine/net/messages/RelayMessages.h"
#include "engine/net/transport/LossyLink.h"

#include <enet/enet.h>

namespace engine {
namespace {

constexpr int kUdpAndIpHeaderBytes = 28;
/// Until a round trip has been measured, a lost datagram is sent again after this long.
constexpr enet_uint32 kFirstResendMs = 150;

class RelayTransport final : public Transport {
public:
    explicit RelayTransport(RelayTicket ticket) : mTicket(std::move(ticket)) {}

    ~RelayTransport() override
    {
        if (mRelay)
            enet_peer_disconnect_now(mRelay, 0);
    }

    bool Open() override
    {
        ENetAddress address{.host = 0, .port = mTicket.port};
        if (enet_initialize() != 0 || enet_address_set_host(&address, mTicket.address.c_str()) != 0)
            return false;
        if (LinkConditions::Simulated()) {
            mLossyLink = std::make_unique<LossyLink>(SocketAddress{address.host, address.port});
            address = {mLossyLink->Entrance().host, mLossyLink->Entrance().port};
        }
        mSocket.reset(enet_host_create(nullptr, 1, 1, 0, 0));
        if (!mSocket)
            return false;
        mSocket->maximumPacketSize = kMaxRelayPacketBytes;
        mRelay = enet_host_connect(mSocket.get(), &address, 1, 0);
        if (!mRelay)
            return false;
        enet_peer_timeout(mRelay, 0, kRelayMinTimeoutMs, kRelayMaxTimeoutMs);
        mRelay->roundTripTime = kFirstResendMs;
        return true;
    }

    std::vector<TransportEvent> Poll() override
    {
        if (mLossyLink)
            mLossyLink->Pump();
        std::vector<TransportEvent> events;
        for (ENetEvent event; mRelay && enet_host_service(mSocket.get(), &event, 0) > 0;) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                Tell(RelayBind{mTicket.allocationId, mTicket.key});
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                Read({reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength}, events);
                enet_packet_destroy(event.packet);
            } else {
                mRelay = nullptr;
                events.push_back({TransportEvent::Kind::Lost});
            }
        }
        return events;
    }

    void Send(ClientId to, std::string bytes) override { Tell(RelayData{RelayPeerId(to), std::move(bytes)}); }

    void Drop(ClientId client) override { Tell(RelayDropPeer{RelayPeerId(client)}); }

    void Flush() override
    {
        enet_host_flush(mSocket.get());
        if (mLossyLink)
            mLossyLink->Pump();
        RelayTraffic::Total().bytesSent += TakeCount(mSocket->totalSentData, mSocket->totalSentPackets);
        RelayTraffic::Total().bytesReceived += TakeCount(mSocket->totalReceivedData, mSocket->totalReceivedPackets);
    }

private:
    static std::int64_t TakeCount(enet_uint32& bytes, enet_uint32& datagrams)
    {
        return std::exchange(bytes, 0) + std::int64_t(std::exchange(datagrams, 0)) * kUdpAndIpHeaderBytes;
    }

    static void Read(std::string_view bytes, std::vector<TransportEvent>& events)
    {
        try {
            auto message = FromWire<FromRelay>(bytes);
            if (auto* data = std::get_if<RelayData>(&message))
                events.push_back({TransportEvent::Kind::Packet, data->peer, std::move(data->bytes)});
            else if (const auto* bound = std::get_if<RelayBound>(&message))
                events.push_back({TransportEvent::Kind::Connected, bound->id});
            else
                events.push_back({TransportEvent::Kind::PeerLeft, std::get<RelayPeerLeft>(message).peer});
        } catch (const DataError& error) {
            Log::Warning("RelayTransport: dropped a packet: {}", error.what());
        }
    }

    void Tell(const ToRelay& message)
    {
        const std::string bytes = ToWire(message);
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        if (!mRelay || enet_peer_send(mRelay, 0, packet) != 0)
            enet_packet_destroy(packet);
    }

    RelayTicket mTicket;
    std::unique_ptr<LossyLink> mLossyLink;
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> mSocket{nullptr, &enet_host_destroy};
    ENetPeer* mRelay = nullptr;
};

} // namespace

std::unique_ptr<Transport> MakeRelayTransport(RelayTicket ticket)
{
    return std::make_unique<RelayTransport>(std::move(ticket));
}

RelayTraffic& RelayTraffic::Total()
{
    static RelayTraffic total;
    return total;
}

} // namespace engine

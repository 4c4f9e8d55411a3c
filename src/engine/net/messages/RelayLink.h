#pragma once

// How both ends of a relay connection use ENet. For source files only.

#include "engine/net/messages/RelayMessages.h"

#include <enet/enet.h>

#include <memory>
#include <span>

namespace engine::relay_link {

inline constexpr std::size_t kMaxPacketBytes = 16 * 1024;
/// On the wall clock.
inline constexpr enet_uint32 kTimeoutMs = 12'000;
inline constexpr enet_uint32 kLongestResendWaitMs = 250;

struct CloseSocket {
    void operator()(ENetHost* socket) const
    {
        for (std::size_t i = 0; i < socket->peerCount; ++i)
            enet_peer_disconnect_now(&socket->peers[i], 0);
        enet_host_destroy(socket);
    }
};

/// Says goodbye to its peers as it closes.
using Socket = std::unique_ptr<ENetHost, CloseSocket>;

/// With no address it only connects out. Empty on failure.
inline Socket Open(const ENetAddress* address, std::size_t maxPeers)
{
    Socket socket(enet_initialize() == 0 ? enet_host_create(address, maxPeers, 1, 0, 0) : nullptr);
    if (socket) {
        socket->maximumPacketSize = kMaxPacketBytes;
        socket->maximumWaitingData = 16 * kMaxPacketBytes;
    }
    return socket;
}

/// Call it before each servicing of the socket. ENet doubles its wait with every resend, so that on a lossy line a
/// short run of bad luck stalls a match for seconds or ends it. Our traffic is too light to need such backing off.
inline void KeepResendsBrisk(ENetHost& socket)
{
    for (ENetPeer& peer : std::span(socket.peers, socket.peerCount)) {
        ENetList* unacknowledged = &peer.sentReliableCommands;
        if (enet_list_empty(unacknowledged))
            continue;
        for (auto node = enet_list_begin(unacknowledged); node != enet_list_end(unacknowledged); node = node->next) {
            enet_uint32& waitMs = reinterpret_cast<ENetOutgoingCommand*>(node)->roundTripTimeout;
            waitMs = std::min(waitMs, kLongestResendWaitMs);
        }
        peer.nextTimeout = socket.serviceTime;
        enet_peer_timeout(&peer, 0, kTimeoutMs, kTimeoutMs);
    }
}

/// Reliably and in order. A peer that is not connected gets nothing.
inline void Send(ENetPeer& to, std::string_view bytes)
{
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(&to, 0, packet) != 0)
        enet_packet_destroy(packet);
}

/// Frees the event's packet.
inline std::string TakeBytes(ENetEvent& received)
{
    std::string bytes(reinterpret_cast<const char*>(received.packet->data), received.packet->dataLength);
    enet_packet_destroy(received.packet);
    return bytes;
}

} // namespace engine::relay_link

#pragma once

// How both ends of a relay connection use ENet. For source files only.

#include "engine/net/messages/RelayMessages.h"

#include <enet/enet.h>
#include <enet/time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <memory>
#include <span>

namespace engine::relay_link {

/// What both ends of a connection derive from its ticket's key. Every datagram after the first carries a code made
/// with `key`, so that nobody without the ticket can speak for the connection, end it or answer for it, even from its
/// address and port. The tag is the connection's ENet connect id, by which the relay knows which ticket it is.
struct Seal {
    std::uint32_t tag = 0;
    std::array<unsigned char, 32> key{};
};

Seal SealOf(std::string_view ticketKey);
/// What a peer shows in its `RelayBind`: it proves the ticket without giving the key away.
std::string BindProof(const Seal& seal);
bool IsBindProof(const Seal& seal, std::string_view proof);

/// Makes a seal known to this process's sockets for as long as some hold on it lasts. A datagram whose connection has
/// no seal that is held fails its check.
class SealHold {
public:
    SealHold() = default;
    explicit SealHold(const Seal& seal);
    /// Another hold on a seal that is held already; empty when none is.
    static SealHold Of(std::uint32_t tag);
    SealHold(SealHold&& other) noexcept : mTag(std::exchange(other.mTag, 0)) {}
    SealHold& operator=(SealHold&& other) noexcept;
    ~SealHold();

    explicit operator bool() const { return mTag != 0; }
    std::uint32_t Tag() const { return mTag; }

private:
    std::uint32_t mTag = 0;
};

/// The sockets' check of each datagram. The first datagram of a connection, which has no connection yet, gets
/// ENet's own checksum.
enet_uint32 ENET_CALLBACK SealDatagram(const ENetBuffer* buffers, std::size_t bufferCount);

inline constexpr std::size_t kMaxPacketBytes = 16 * 1024;
/// On the wall clock.
inline constexpr enet_uint32 kTimeoutMs = 12'000;
inline constexpr enet_uint32 kLongestResendWaitMs = 250;
/// How long acknowledgements may wait for something to go with them (see `Receive`).
inline constexpr auto kLongestAcknowledgementHold = std::chrono::milliseconds(50);
/// ENet would resend as soon as a few times the round trip that it measures has passed, which on a fast line is a few
/// milliseconds: far sooner than an acknowledgement that waits for company comes. Nothing is sent twice for that wait.
inline constexpr enet_uint32 kShortestResendWaitMs = 2 * kLongestAcknowledgementHold.count();
static_assert(kShortestResendWaitMs < kLongestResendWaitMs);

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
        socket->checksum = &SealDatagram;
    }
    return socket;
}

/// Connects to the relay under the ticket's tag. The socket must come from `Open`, and the seal must be held for as
/// long as the connection lasts. Null when the socket has no room.
inline ENetPeer* Connect(ENetHost& socket, const ENetAddress& relay, const Seal& seal)
{
    // ENet draws the connect id as the next of its seed.
    socket.randomSeed = seal.tag - 1;
    ENetPeer* peer = enet_host_connect(&socket, &relay, 1, 0);
    if (peer && peer->connectID != seal.tag) {
        enet_peer_reset(peer);
        return nullptr;
    }
    return peer;
}

/// Call it before each servicing of the socket. ENet doubles its wait with every resend, so that on a lossy line a
/// short run of bad luck stalls a match for seconds or ends it. Our traffic is too light to need such backing off. Nor
/// does it resend before the other end's acknowledgement, which may be held back for a while, could have come.
///
/// An accepted connection that the other end has not answered yet is the exception: its answer goes out once, and
/// again only for each datagram that asks for it (`AnswerAgain`), so that a connect from an address that never answers,
/// or whose sender is forged, costs no more than its own size in return. It ends silently after the time-out.
inline void KeepResendsBrisk(ENetHost& socket)
{
    for (ENetPeer& peer : std::span(socket.peers, socket.peerCount)) {
        ENetList* unacknowledged = &peer.sentReliableCommands;
        if (enet_list_empty(unacknowledged))
            continue;
        const bool unanswered = peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT;
        for (auto node = enet_list_begin(unacknowledged); node != enet_list_end(unacknowledged); node = node->next) {
            enet_uint32& waitMs = reinterpret_cast<ENetOutgoingCommand*>(node)->roundTripTimeout;
            waitMs = unanswered ? kTimeoutMs : std::clamp(waitMs, kShortestResendWaitMs, kLongestResendWaitMs);
        }
        peer.nextTimeout = socket.serviceTime;
        enet_peer_timeout(&peer, 0, kTimeoutMs, kTimeoutMs);
    }
}

/// For the accepting end, when a datagram comes from the address of a connection that it has not heard answer yet:
/// the other end has missed the answer, so it goes out again at the next servicing, once however often it is asked.
inline void AnswerAgain(ENetPeer& peer)
{
    ENetList* unacknowledged = &peer.sentReliableCommands;
    for (auto node = enet_list_begin(unacknowledged); node != enet_list_end(unacknowledged); node = node->next) {
        auto* command = reinterpret_cast<ENetOutgoingCommand*>(node);
        command->roundTripTimeout = ENET_TIME_DIFFERENCE(peer.host->serviceTime, command->sentTime);
    }
    peer.nextTimeout = peer.host->serviceTime;
}

/// An intercept for `Receive`, or the end of one for a datagram that it lets through: when nothing else is waiting on
/// the socket, it marks the event so that ENet's servicing ends as soon as it has read this datagram, before it would
/// send the acknowledgements that the datagram calls for.
int ENET_CALLBACK HoldAcknowledgements(ENetHost* socket, ENetEvent* event);

inline bool IsHoldMark(const ENetEvent& event)
{
    return event.type == ENET_EVENT_TYPE_RECEIVE && event.peer == nullptr;
}

/// Reads what has come and hands its events to `handle`, at most `maxEvents` of them, like servicing the socket, but
/// keeps back the acknowledgements that it calls for: they leave at the next `enet_host_flush`, in one datagram with
/// what is sent meanwhile, rather than each in a datagram of its own before anything has been said. The socket's
/// intercept must end with `HoldAcknowledgements`. Whatever arrives after the acknowledgements are held waits for the
/// next call.
template <class Handle>
void Receive(ENetHost& socket, Handle&& handle, int maxEvents = std::numeric_limits<int>::max())
{
    ENetEvent event;
    bool holding = false;
    for (int handled = 0; handled < maxEvents;) {
        // A new servicing would first send what is held.
        if ((holding ? enet_host_check_events(&socket, &event) : enet_host_service(&socket, &event, 0)) <= 0)
            return;
        if (IsHoldMark(event)) {
            holding = true;
        } else {
            handle(event);
            ++handled;
        }
    }
}

/// Whether the acknowledgements that a peer has waited with since `since` may wait for the next flush: it is connected,
/// nothing has been queued for it that they could go with, and they have not yet waited their longest.
inline bool MayHoldAcknowledgements(const ENetPeer& peer, std::chrono::steady_clock::time_point since,
                                    std::chrono::steady_clock::time_point now)
{
    return peer.state == ENET_PEER_STATE_CONNECTED && enet_list_empty(&peer.outgoingCommands) &&
           now - since < kLongestAcknowledgementHold;
}

/// Keeps the acknowledgements that a connected peer has queued out of ENet's reach while it lasts, so that a servicing
/// of the socket does not send them alone, and then puts them back ahead of any queued meanwhile; or drops them, when
/// the peer's connection has been reset or has begun to end meanwhile, as ENet drops its own then: the other end of a
/// connection that it is ending takes any acknowledgement but that of its end as a fault, and throws away the rest of
/// the datagram with it. A connection that is ending keeps nothing back: its end waits for them.
class SetAside {
public:
    explicit SetAside(ENetPeer& peer) : mPeer(peer), mConnectId(peer.connectID)
    {
        enet_list_clear(&mAside);
        if (peer.state == ENET_PEER_STATE_CONNECTED && !enet_list_empty(&peer.acknowledgements))
            enet_list_move(enet_list_end(&mAside), enet_list_front(&peer.acknowledgements),
                           enet_list_back(&peer.acknowledgements));
    }
    SetAside(const SetAside&) = delete;
    SetAside& operator=(const SetAside&) = delete;
    ~SetAside()
    {
        if (enet_list_empty(&mAside))
            return;
        if (mPeer.connectID == mConnectId &&
            (mPeer.state == ENET_PEER_STATE_CONNECTED || mPeer.state == ENET_PEER_STATE_DISCONNECT_LATER)) {
            enet_list_move(enet_list_begin(&mPeer.acknowledgements), enet_list_front(&mAside), enet_list_back(&mAside));
            return;
        }
        while (!enet_list_empty(&mAside))
            enet_free(enet_list_remove(enet_list_begin(&mAside)));
    }

private:
    ENetPeer& mPeer;
    enet_uint32 mConnectId;
    ENetList mAside;
};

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

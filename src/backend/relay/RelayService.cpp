#include "backend/relay/RelayService.h"

#include "engine/core/Log.h"
#include "engine/net/messages/RelayLink.h"

#include <array>
#include <deque>
#include <optional>

namespace backend {

using namespace engine;

namespace {

constexpr std::size_t kMaxPeers = 1024;
/// How long the thread sleeps with no traffic, which is also how late a resend can be.
constexpr enet_uint32 kIdleWaitMs = 20;
/// So that a flood cannot keep the HTTP side waiting for the lock.
constexpr int kMaxEventsPerTurn = 1000;
/// How often what is overdue is given up. Its waits are of seconds, and the relay turns far more often than this.
constexpr auto kOverdueCheckInterval = std::chrono::milliseconds(100);

/// The rules of the relay that is being served on this thread.
thread_local const Allocations* tServing = nullptr;
/// Whether an answer to a connect is due again in this turn.
thread_local bool tAnsweringAgain = false;

/// The relay's answer to a connect, which is all that a connection that has not answered yet is sent: ENet's header
/// with the time of sending, the check and the verify command.
constexpr std::size_t kAnswerBytes =
    sizeof(ENetProtocolHeader) + sizeof(enet_uint32) + sizeof(ENetProtocolVerifyConnect);

bool IsFrom(const ENetPeer& peer, const ENetAddress& sender)
{
    return peer.address.host == sender.host && peer.address.port == sender.port;
}

/// A connection begins with ENet's connect command, whose connect id (which ENet sends as it is, in this machine's
/// order) is the tag of the ticket that the peer brings. A connect is let in only with the tag of a live ticket that no
/// other connection has brought, and only while its address has few connections that have not answered yet with the
/// tickets of the same address share, so that neither made-up connections nor one ticket sent again and again can fill
/// the relay, and a stranger that writes in the address of others as the sender takes none of their room. A connection
/// that has not answered yet and whose ticket is gone (given up, or asked for again) makes room for it. A connect or
/// another datagram from a connection that has not answered yet asks for the relay's answer again
/// (`relay_link::AnswerAgain`), but only when it is no smaller than that answer: nothing has checked it yet, so a few
/// bytes with another's address written in as the sender must not buy a whole answer sent there.
int ENET_CALLBACK KeepOutStrangers(ENetHost* host, ENetEvent*)
{
    const std::span datagram(host->receivedData, host->receivedDataLength);
    if (datagram.size() < 2)
        return 0;
    const unsigned peerId = ((datagram[0] << 8) | datagram[1]) & ENET_PROTOCOL_MAXIMUM_PEER_ID;
    const ENetAddress& sender = host->receivedAddress;
    if (peerId != ENET_PROTOCOL_MAXIMUM_PEER_ID) {
        if (peerId < host->peerCount) {
            ENetPeer& peer = host->peers[peerId];
            if (peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT && IsFrom(peer, sender) &&
                datagram.size() >= kAnswerBytes) {
                relay_link::AnswerAgain(peer);
                tAnsweringAgain = true;
            }
        }
        return 0;
    }
    const std::size_t header =
        ((datagram[0] & (ENET_PROTOCOL_HEADER_FLAG_SENT_TIME >> 8)) != 0 ? 4 : 2) + sizeof(enet_uint32);
    if (datagram.size() < header + sizeof(ENetProtocolConnect))
        return 0;
    ENetProtocolConnect connect;
    std::memcpy(&connect, datagram.data() + header, sizeof connect);
    if ((connect.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT)
        return 0;
    const std::string* share = tServing ? tServing->ShareOf(connect.connectID) : nullptr;
    if (!share)
        return 1;
    int halfOpen = 0;
    for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
        if (peer.state == ENET_PEER_STATE_DISCONNECTED)
            continue;
        if (peer.connectID == connect.connectID) {
            if (peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT && IsFrom(peer, sender)) {
                relay_link::AnswerAgain(peer);
                tAnsweringAgain = true;
            }
            return 1;
        }
        if (peer.state >= ENET_PEER_STATE_CONNECTED)
            continue;
        const std::string* peerShare = tServing->ShareOf(peer.connectID);
        if (!peerShare && peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) {
            // Its ticket is gone, and with it the seal that its answer needs: it can never be let in.
            enet_peer_reset(&peer);
            continue;
        }
        halfOpen += peer.address.host == sender.host && peerShare && *peerShare == *share;
    }
    return halfOpen < tServing->Shares().halfOpenPerAddress ? 0 : 1;
}

/// What the relay hears: strangers are kept out, and what it acknowledges to a connection leaves in one datagram with
/// what it passes on to that connection in the same turn.
int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent* event)
{
    const int kept = KeepOutStrangers(host, event);
    if (tAnsweringAgain) {
        // Only ENet's sending within a servicing sends what is due again, so this servicing must go on to it.
        if (event && relay_link::IsHoldMark(*event))
            *event = {};
        return kept;
    }
    return kept != 0 ? 1 : relay_link::HoldAcknowledgements(host, event);
}

} // namespace

class RelayService::Socket final : public Allocations::Network {
public:
    void Listen(const std::string& host, std::uint16_t preferredPort)
    {
        ENetAddress address{.host = 0, .port = preferredPort};
        if (enet_address_set_host(&address, host.c_str()) == 0) {
            mHost = relay_link::Open(&address, kMaxPeers);
            address.port = ENET_PORT_ANY;
            if (!mHost)
                mHost = relay_link::Open(&address, kMaxPeers);
        }
        if (!mHost)
            throw std::runtime_error(fmt::format("the relay cannot listen on {}", host));
        mHost->intercept = &Intercept;
    }

    std::uint16_t Port() const { return mHost ? mHost->address.port : 0; }

    void WaitForTraffic() const
    {
        enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
        enet_socket_wait(mHost->socket, &condition, kIdleWaitMs);
    }

    void Serve(Allocations& allocations)
    {
        tServing = &allocations;
        tAnsweringAgain = false;
        relay_link::KeepResendsBrisk(*mHost);
        {
            std::deque<relay_link::SetAside> held;
            for (std::size_t connection = 0; connection < mHoldingSince.size(); ++connection) {
                if (mHoldingSince[connection])
                    held.emplace_back(mHost->peers[connection]);
            }
            Receive(allocations);
        }
        if (const auto now = std::chrono::steady_clock::now(); now >= mNextOverdueCheck) {
            allocations.DropOverdue();
            mNextOverdueCheck = now + kOverdueCheckInterval;
        }
        Flush();
        tServing = nullptr;
    }

    void Receive(Allocations& allocations)
    {
        relay_link::Receive(
            *mHost,
            [&](ENetEvent& event) {
                const Allocations::Connection connection = event.peer->incomingPeerID;
                if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    // The ticket's own hold ends when it is used; the connection keeps its seal until it is gone.
                    mSeals[connection] = relay_link::SealHold::Of(event.peer->connectID);
                    allocations.OnConnected(connection, event.peer->connectID);
                } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    allocations.OnPacket(connection, relay_link::TakeBytes(event));
                } else {
                    allocations.OnDisconnected(connection);
                    mSeals.erase(connection);
                    mHoldingSince[connection].reset();
                }
            },
            kMaxEventsPerTurn);
    }

    /// Sends what the turn passed on, each connection's with the acknowledgements that it is owed. A connection that
    /// was passed nothing holds its acknowledgements back for a while, for the next turn that passes it something.
    void Flush()
    {
        const auto now = std::chrono::steady_clock::now();
        std::deque<relay_link::SetAside> held;
        for (ENetPeer& peer : std::span(mHost->peers, mHost->peerCount)) {
            std::optional<std::chrono::steady_clock::time_point>& since = mHoldingSince[peer.incomingPeerID];
            if (peer.state != ENET_PEER_STATE_CONNECTED || enet_list_empty(&peer.acknowledgements)) {
                since.reset();
                continue;
            }
            if (!since)
                since = now;
            if (relay_link::MayHoldAcknowledgements(peer, *since, now))
                held.emplace_back(peer);
            else
                since.reset();
        }
        enet_host_flush(mHost.get());
    }

    void Send(Allocations::Connection to, const FromRelay& message) override
    {
        relay_link::Send(mHost->peers[to], ToWire(message));
    }

    void Close(Allocations::Connection connection) override
    {
        enet_peer_disconnect_later(&mHost->peers[connection], 0);
    }

private:
    relay_link::Socket mHost;
    std::map<Allocations::Connection, relay_link::SealHold> mSeals;
    /// For each connected peer whose acknowledgements wait for something to go with, since when.
    std::array<std::optional<std::chrono::steady_clock::time_point>, kMaxPeers> mHoldingSince;
    std::chrono::steady_clock::time_point mNextOverdueCheck;
};

RelayService::RelayService(const Clock& clock, Allocations::Limits limits, AccountOf accountOf)
    : mAccountOf(std::move(accountOf)), mSocket(std::make_unique<Socket>()), mAllocations(clock, *mSocket, limits)
{}

RelayService::~RelayService() = default;

void RelayService::AddRoutes(HttpServer& server)
{
    AddOnlineRoute(server, this, &RelayService::Allocate);
    AddOnlineRoute(server, this, &RelayService::JoinCode);
    AddOnlineRoute(server, this, &RelayService::Join);
}

void RelayService::Start(const std::string& host, std::uint16_t preferredPort)
{
    const std::lock_guard starting(mMutex);
    mSocket->Listen(host, preferredPort);
    mThread = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            mSocket->WaitForTraffic();
            const std::lock_guard lock(mMutex);
            Guarded("the relay", [this] { mSocket->Serve(mAllocations); });
        }
    });
}

RelayTicket RelayService::Allocate(const OnlineCaller& caller, const CreateAllocationRequest& request)
{
    const std::int64_t lifeId = LifeIdOf(caller);
    const std::lock_guard lock(mMutex);
    return Addressed(mAllocations.Create(caller, request.maxConnections, lifeId), caller);
}

std::string RelayService::JoinCode(const OnlineCaller& caller, const RelayJoinCodeRequest& request)
{
    const std::lock_guard lock(mMutex);
    return mAllocations.JoinCode(caller, request.allocationId);
}

RelayTicket RelayService::Join(const OnlineCaller& caller, const JoinAllocationRequest& request)
{
    const std::int64_t lifeId = LifeIdOf(caller);
    const std::lock_guard lock(mMutex);
    return Addressed(mAllocations.Join(caller, request.joinCode, lifeId), caller);
}

void RelayService::EndHostedBy(const std::string& hostId, const std::string& joinCode)
{
    const std::lock_guard lock(mMutex);
    mAllocations.EndHostedBy(hostId, joinCode);
}

bool RelayService::IsBound(const std::string& joinCode, const std::string& playerId)
{
    const std::lock_guard lock(mMutex);
    return mAllocations.IsBound(joinCode, playerId);
}

void RelayService::HoldOnly(const std::string& joinCode, const std::string& hostId,
                            const std::vector<std::string>& playerIds)
{
    const std::lock_guard lock(mMutex);
    mAllocations.HoldOnly(joinCode, hostId, playerIds);
}

std::vector<std::string> RelayService::BoundUnder(const std::string& joinCode, const std::string& hostId)
{
    const std::lock_guard lock(mMutex);
    return mAllocations.BoundUnder(joinCode, hostId);
}

std::int64_t RelayService::LifeIdOf(const OnlineCaller& caller) const
{
    return mAccountOf ? mAccountOf(caller.playerId).value_or(0) : 0;
}

RelayTicket RelayService::Addressed(RelayTicket ticket, const OnlineCaller& caller) const
{
    ticket.address = caller.serverHost;
    ticket.port = mSocket->Port();
    return ticket;
}

} // namespace backend

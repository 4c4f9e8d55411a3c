#include "backend/relay/RelayService.h"
#include "engine/net/messages/RelayLink.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>

namespace backend {
namespace {

using namespace engine;
using namespace std::chrono_literals;

/// One end of a relay connection, spoken with ENet as the game does, that remembers what it hears.
class Peer {
public:
    explicit Peer(const RelayTicket& ticket)
        : mTicket(ticket), mSeal(relay_link::SealOf(ticket.key)), mHold(mSeal), mSocket(relay_link::Open(nullptr, 1))
    {
        enet_address_set_host_ip(&mRelayAddress, ticket.address.c_str());
        mRelayAddress.port = ticket.port;
        mRelay = relay_link::Connect(*mSocket, mRelayAddress, mSeal);
    }

    void Pump()
    {
        if (mSocket->intercept) {
            relay_link::Receive(*mSocket, [this](ENetEvent& event) { Handle(event); });
            enet_host_flush(mSocket.get());
        } else {
            for (ENetEvent event; enet_host_service(mSocket.get(), &event, 0) > 0;)
                Handle(event);
        }
    }

    void Handle(ENetEvent& event)
    {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            if (std::exchange(mLosingAcknowledgement, false)) {
                while (!enet_list_empty(&mRelay->acknowledgements))
                    enet_free(enet_list_remove(enet_list_begin(&mRelay->acknowledgements)));
            }
            relay_link::Send(*mRelay, ToWire(ToRelay(RelayBind{mTicket.allocationId, relay_link::BindProof(mSeal)})));
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            const FromRelay message = FromWire<FromRelay>(relay_link::TakeBytes(event));
            if (const auto* data = std::get_if<RelayData>(&message))
                heard.push_back(fmt::format("{} from {}", data->bytes, data->peer));
            else if (const auto* left = std::get_if<RelayPeerLeft>(&message))
                heard.push_back(fmt::format("{} left", left->peer));
            else if (const auto* joined = std::get_if<RelayPeerJoined>(&message))
                heard.push_back(fmt::format("{} is {}", joined->peer, joined->playerId));
            else
                bound = true;
        } else {
            heard.push_back("closed");
        }
    }

    void Say(RelayPeerId to, std::string bytes) { relay_link::Send(*mRelay, ToWire(ToRelay(RelayData{to, bytes}))); }

    /// What a stranger sends from this peer's own address and port, with its ENet peer and session ids: ENet commands
    /// with no seal.
    void Forge(std::string_view commands)
    {
        const std::uint16_t peerId = ENET_HOST_TO_NET_16(
            mRelay->outgoingPeerID | (mRelay->outgoingSessionID << ENET_PROTOCOL_HEADER_SESSION_SHIFT));
        std::string datagram(reinterpret_cast<const char*>(&peerId), sizeof peerId);
        datagram += commands;
        const ENetBuffer buffer{.data = datagram.data(), .dataLength = datagram.size()};
        ASSERT_EQ(enet_socket_send(mSocket->socket, &mRelayAddress, &buffer, 1), int(datagram.size()));
    }

    /// The acknowledgement of the relay's accept is lost on its way.
    void LoseTheAcceptsAcknowledgement()
    {
        mSocket->intercept = &relay_link::HoldAcknowledgements;
        mLosingAcknowledgement = true;
    }

    std::uint32_t TakeDatagrams() { return std::exchange(mSocket->totalReceivedPackets, 0); }

    /// The relay's next reliable sequence number on channel 0.
    std::uint16_t NextSequence() const { return std::uint16_t(mRelay->channels[0].outgoingReliableSequenceNumber + 1); }

    bool bound = false;
    std::vector<std::string> heard;

private:
    RelayTicket mTicket;
    relay_link::Seal mSeal;
    relay_link::SealHold mHold;
    relay_link::Socket mSocket;
    ENetAddress mRelayAddress{};
    ENetPeer* mRelay = nullptr;
    bool mLosingAcknowledgement = false;
};

class RelaySockets : public ::testing::Test {
protected:
    RelaySockets() { relay.Start("127.0.0.1", 0); }

    static OnlineCaller As(std::string playerId) { return {std::move(playerId), "127.0.0.1", "127.0.0.1"}; }

    /// Pumps every peer for a while of the wall clock.
    void Pump(std::chrono::milliseconds time = 300ms)
    {
        for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
            for (Peer& peer : peers)
                peer.Pump();
            std::this_thread::sleep_for(1ms);
        }
    }

    /// A host and one client, both bound.
    void Gather()
    {
        const RelayTicket hostTicket = relay.Allocate(As("host"), {4});
        code = relay.JoinCode(As("host"), {hostTicket.allocationId});
        peers.emplace_back(hostTicket);
        peers.emplace_back(relay.Join(As("client"), {code}));
        Pump();
        ASSERT_TRUE(peers[0].bound && peers[1].bound);
        // The host hears whose ticket the client brought before anything that it says.
        ASSERT_EQ(std::exchange(peers[0].heard, {}), std::vector<std::string>{"1 is client"});
    }

    SystemClock clock;
    RelayService relay{clock};
    std::deque<Peer> peers;
    std::string code;
};

TEST_F(RelaySockets, ADatagramWithoutTheSealNeitherSpeaksForAClientNorEndsIt)
{
    Gather();
    Peer& client = peers[1];

    const std::string forgedData = ToWire(ToRelay(RelayData{0, "forged"}));
    ENetProtocolSendReliable send{};
    send.header = {std::uint8_t(int(ENET_PROTOCOL_COMMAND_SEND_RELIABLE) | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE), 0,
                   ENET_HOST_TO_NET_16(client.NextSequence())};
    send.dataLength = ENET_HOST_TO_NET_16(std::uint16_t(forgedData.size()));
    client.Forge(std::string(reinterpret_cast<const char*>(&send), sizeof send) + forgedData);
    Pump(100ms);

    ENetProtocolDisconnect disconnect{};
    disconnect.header = {ENET_PROTOCOL_COMMAND_DISCONNECT, 0xFF, 0};
    client.Forge({reinterpret_cast<const char*>(&disconnect), sizeof disconnect});
    Pump(100ms);

    client.Say(0, "real");
    Pump();
    EXPECT_EQ(peers[0].heard, std::vector<std::string>{"real from 1"});
    EXPECT_EQ(client.heard, std::vector<std::string>{});
}

TEST_F(RelaySockets, AConnectionWithNoLiveTicketGetsNoPlace)
{
    Gather();
    RelayTicket madeUp = relay.Join(As("late"), {code});
    madeUp.key = "made up";
    Peer& stranger = peers.emplace_back(madeUp);
    Pump();
    EXPECT_FALSE(stranger.bound);
    EXPECT_EQ(stranger.heard, std::vector<std::string>{});
}

TEST_F(RelaySockets, AnAcceptWhoseAcknowledgementIsLostIsSentAgain)
{
    Peer& host = peers.emplace_back(relay.Allocate(As("host"), {4}));
    host.LoseTheAcceptsAcknowledgement();
    for (const auto end = std::chrono::steady_clock::now() + 5s; !host.bound && std::chrono::steady_clock::now() < end;)
        Pump(10ms);
    EXPECT_TRUE(host.bound);
}

TEST_F(RelaySockets, AClientsDatagramIsAcknowledgedWithTheAnswerThatTheRelayPassesItSoonAfter)
{
    Gather();
    Peer& host = peers[0];
    Peer& client = peers[1];
    Pump();
    client.TakeDatagrams();

    constexpr int kExchanges = 5;
    for (int exchange = 0; exchange < kExchanges; ++exchange) {
        client.Say(0, "a shot");
        for (const auto end = std::chrono::steady_clock::now() + 1s;
             host.heard.empty() && std::chrono::steady_clock::now() < end;)
            Pump(1ms);
        ASSERT_EQ(std::exchange(host.heard, {}), std::vector<std::string>{"a shot from 1"});
        host.Say(1, "a hit");
        Pump(100ms);
        ASSERT_EQ(std::exchange(client.heard, {}), std::vector<std::string>{"a hit from 0"});
    }
    // One datagram for each exchange, with a little room for a relay that was kept from its turn too long.
    EXPECT_LE(client.TakeDatagrams(), kExchanges + 2u);
}

} // namespace
} // namespace backend

#include "engine/net/transport/RelayTransport.h"
#include "engine/net/messages/RelayLink.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

/// The relay's end of one client's connection, spoken with plain ENet and resending as the relay does, which counts the
/// datagrams that it gets.
class RelayEnd {
public:
    RelayEnd()
    {
        ENetAddress address{.host = 0, .port = 0};
        enet_address_set_host_ip(&address, "127.0.0.1");
        mSocket = relay_link::Open(&address, 1);
    }

    RelayTicket Ticket() const { return {"127.0.0.1", mSocket->address.port, "allocation", "the ticket's key"}; }

    /// Services the socket for a while and gives back what the client said.
    std::vector<ToRelay> Hear(std::chrono::milliseconds time = 50ms)
    {
        std::vector<ToRelay> heard;
        for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
            relay_link::KeepResendsBrisk(*mSocket);
            for (ENetEvent event; enet_host_service(mSocket.get(), &event, 0) > 0;) {
                if (event.type == ENET_EVENT_TYPE_CONNECT)
                    mClient = event.peer;
                else if (event.type == ENET_EVENT_TYPE_RECEIVE)
                    heard.push_back(FromWire<ToRelay>(relay_link::TakeBytes(event)));
                else
                    mEnded = true;
            }
            std::this_thread::sleep_for(1ms);
        }
        return heard;
    }

    void Say(const FromRelay& message)
    {
        relay_link::Send(*mClient, ToWire(message));
        enet_host_flush(mSocket.get());
    }

    void End()
    {
        enet_peer_disconnect(mClient, 0);
        enet_host_flush(mSocket.get());
    }

    std::uint32_t TakeDatagrams() { return std::exchange(mSocket->totalReceivedPackets, 0); }
    bool HasUnacknowledged() const { return !enet_list_empty(&mClient->sentReliableCommands); }
    bool HasResent() const { return mClient->packetsLost != 0; }
    bool IsConnected() const { return mClient != nullptr; }
    /// Whether the end of the connection has been acknowledged, or the connection was otherwise lost.
    bool HasEnded() const { return mEnded; }

private:
    relay_link::Socket mSocket;
    ENetPeer* mClient = nullptr;
    bool mEnded = false;
};

/// Polls until something comes, as frames do.
std::vector<TransportEvent> PollUntilHeard(Transport& transport)
{
    for (const auto end = std::chrono::steady_clock::now() + 2s; std::chrono::steady_clock::now() < end;) {
        if (std::vector<TransportEvent> events = transport.Poll(); !events.empty())
            return events;
        std::this_thread::sleep_for(1ms);
    }
    return {};
}

/// A client's transport, bound to its relay.
class RelayTransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(transport->Open());
        bool bound = false;
        for (const auto end = std::chrono::steady_clock::now() + 2s;
             !bound && std::chrono::steady_clock::now() < end;) {
            transport->Poll();
            transport->Flush();
            for (const ToRelay& message : relay.Hear(1ms))
                bound = bound || std::holds_alternative<RelayBind>(message);
        }
        ASSERT_TRUE(bound);
        relay.Hear();
    }

    RelayEnd relay;
    const std::unique_ptr<Transport> transport = MakeRelayTransport(relay.Ticket());
};

TEST_F(RelayTransportTest, AcknowledgementsLeaveWithWhatAFrameSays)
{

    // A frame that answers acknowledges in the one datagram of what it says; frames that have nothing to say hold
    // their acknowledgements back for the next that has.
    for (const int silentFrames : {0, 2}) {
        SCOPED_TRACE(fmt::format("{} silent frames", silentFrames));
        relay.TakeDatagrams();
        for (int frame = 0; frame <= silentFrames; ++frame) {
            relay.Say(RelayData{2, fmt::format("shot {}", frame)});
            const std::vector<TransportEvent> events = PollUntilHeard(*transport);
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].bytes, fmt::format("shot {}", frame));
            if (frame == silentFrames)
                transport->Send(2, "a hit");
            transport->Flush();
        }
        const std::vector<ToRelay> heard = relay.Hear();
        EXPECT_EQ(relay.TakeDatagrams(), 1u);
        EXPECT_FALSE(relay.HasUnacknowledged());
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(std::get<RelayData>(heard[0]).bytes, "a hit");
    }

    // Not for long, though: frames that go on saying nothing acknowledge once, alone, and before the relay would send
    // again what they acknowledge.
    relay.Say(RelayData{2, "a last shot"});
    ASSERT_EQ(PollUntilHeard(*transport).size(), 1u);
    for (const auto end = std::chrono::steady_clock::now() + 200ms; std::chrono::steady_clock::now() < end;) {
        transport->Poll();
        transport->Flush();
        relay.Hear(5ms);
    }
    EXPECT_EQ(relay.TakeDatagrams(), 1u);
    EXPECT_FALSE(relay.HasUnacknowledged());
    EXPECT_FALSE(relay.HasResent());
}

TEST_F(RelayTransportTest, AnEndThatTheRelayAsksForIsAcknowledgedAtOnce)
{
    // The end of the connection waits for the client's acknowledgement, which a frame that has nothing to say must
    // not hold back.
    relay.Say(RelayData{2, "a shot"});
    ASSERT_EQ(PollUntilHeard(*transport).size(), 1u);
    transport->Flush();
    relay.End();
    std::vector<TransportEvent> events;
    for (const auto end = std::chrono::steady_clock::now() + 2s;
         events.empty() && std::chrono::steady_clock::now() < end;) {
        events = transport->Poll();
        transport->Flush();
        relay.Hear(1ms);
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, TransportEvent::Kind::Lost);

    // And the acknowledgement of the end goes alone: the relay's end of the connection, which forgot all that it sent
    // before, would take the acknowledgement of "a shot" for a fault and drop the rest of the datagram with it.
    for (const auto end = std::chrono::steady_clock::now() + 1s;
         !relay.HasEnded() && std::chrono::steady_clock::now() < end;)
        relay.Hear(5ms);
    EXPECT_TRUE(relay.HasEnded());
}

} // namespace
} // namespace engine

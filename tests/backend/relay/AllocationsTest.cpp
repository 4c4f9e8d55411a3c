#include "backend/relay/Allocations.h"

#include <gtest/gtest.h>

namespace backend {
namespace {

using namespace engine;
using Lines = std::vector<std::string>;

/// Connections are numbered so that the tens name the allocation and the units the peer.
class Relay : public ::testing::Test, Allocations::Network {
protected:
    void Say(Allocations::Connection connection, const ToRelay& message)
    {
        relay.OnPacket(connection, ToWire(message));
    }

    void Enter(Allocations::Connection connection, const RelayTicket& ticket)
    {
        relay.OnConnected(connection);
        Say(connection, RelayBind{ticket.allocationId, ticket.key});
    }

    /// Returns the join code.
    std::string Gather(Allocations::Connection host, int clients)
    {
        const RelayTicket ticket = relay.Create("host", 4);
        const std::string code = relay.JoinCode("host", ticket.allocationId);
        Enter(host, ticket);
        for (int client = 1; client <= clients; ++client)
            Enter(host + client, relay.Join("client", code));
        TakeSent();
        return code;
    }

    Lines TakeSent() { return std::exchange(mSent, {}); }

    ManualClock clock;
    Allocations relay{clock, *this};

private:
    void Send(Allocations::Connection to, const FromRelay& message) override
    {
        if (const auto* data = std::get_if<RelayData>(&message))
            mSent.push_back(fmt::format("{}: {} from {}", to, data->bytes, data->peer));
        else if (const auto* bound = std::get_if<RelayBound>(&message))
            mSent.push_back(fmt::format("{}: is {}", to, bound->id));
        else
            mSent.push_back(fmt::format("{}: {} left", to, std::get<RelayPeerLeft>(message).peer));
    }
    void Close(Allocations::Connection connection) override { mSent.push_back(fmt::format("{}: closed", connection)); }

    Lines mSent;
};

TEST_F(Relay, ForwardsOnlyBetweenAHostAndItsOwnClientsAndStampsTheSender)
{
    Gather(10, 2);
    Gather(20, 1);
    Say(12, RelayData{0, "up"});
    Say(10, RelayData{1, "down"});
    Say(20, RelayData{1, "elsewhere"});
    Say(11, RelayData{2, "sideways"});
    Say(20, RelayData{2, "across"});
    Say(11, RelayDropPeer{2});
    relay.OnPacket(11, "\x01\x00");
    EXPECT_EQ(TakeSent(), (Lines{"10: up from 2", "11: down from 0", "21: elsewhere from 0"}));
}

TEST_F(Relay, AStrangerIsShownOutAndForwardsNothing)
{
    const RelayTicket hostTicket = relay.Create("host", 4);
    const RelayTicket used = relay.Join("client", relay.JoinCode("host", hostTicket.allocationId));
    Enter(10, hostTicket);
    Enter(11, used);
    TakeSent();

    const std::string openings[] = {
        ToWire(ToRelay(RelayData{0, "hello"})),
        ToWire(ToRelay(RelayDropPeer{1})),
        ToWire(ToRelay(RelayBind{used.allocationId, ""})),
        ToWire(ToRelay(RelayBind{used.allocationId, used.key})),
        ToWire(ToRelay(RelayBind{used.allocationId, hostTicket.key})),
        ToWire(ToRelay(RelayBind{"guess", "guess"})),
        "\xff",
    };
    for (const std::string& opening : openings) {
        relay.OnConnected(99);
        relay.OnPacket(99, opening);
        Say(99, RelayData{0, "anyway"});
        EXPECT_EQ(TakeSent(), Lines{"99: closed"});
    }
    EXPECT_THROW(relay.Join("stranger", used.allocationId), OnlineRefusal);
    EXPECT_THROW(relay.JoinCode("stranger", used.allocationId), OnlineRefusal);
}

TEST_F(Relay, HoldsFourReportsLossesAndEndsWithItsHost)
{
    const std::string code = Gather(10, 2);
    const RelayTicket third = relay.Join("third", code);
    const RelayTicket fourth = relay.Join("fourth", code);
    Enter(13, third);
    Enter(14, fourth);
    EXPECT_EQ(TakeSent(), (Lines{"13: is 3", "14: closed"}));
    EXPECT_THROW(relay.Join("fourth", code), OnlineRefusal);

    relay.OnDisconnected(11);
    Say(10, RelayDropPeer{2});
    Enter(14, relay.Join("fourth", code));
    EXPECT_EQ(TakeSent(), (Lines{"10: 1 left", "10: 2 left", "12: closed", "14: is 4"}));

    relay.OnDisconnected(10);
    EXPECT_EQ(TakeSent(), (Lines{"13: closed", "14: closed"}));
    EXPECT_THROW(relay.Join("late", code), OnlineRefusal);
}

TEST_F(Relay, AnEarlyClientWaitsForItsHostButNotForEver)
{
    const RelayTicket punctual = relay.Create("host", 4);
    const RelayTicket absent = relay.Create("host", 4);
    Enter(11, relay.Join("client", relay.JoinCode("host", punctual.allocationId)));
    Enter(21, relay.Join("client", relay.JoinCode("host", absent.allocationId)));
    relay.OnConnected(99);
    EXPECT_EQ(TakeSent(), Lines{});

    Enter(10, punctual);
    clock.Advance(Allocations::kPatienceSeconds + 1);
    relay.DropOverdue();
    EXPECT_EQ(TakeSent(), (Lines{"10: is 0", "11: is 1", "99: closed", "21: closed"}));
}

TEST_F(Relay, KnowsWhoHasBoundUnderAJoinCode)
{
    const RelayTicket hostTicket = relay.Create("host", 4);
    const std::string code = relay.JoinCode("host", hostTicket.allocationId);
    const RelayTicket client = relay.Join("client", code);
    relay.Join("absent", code);
    EXPECT_FALSE(relay.HasArrived(code, "host"));
    Enter(10, hostTicket);
    Enter(11, client);
    relay.OnDisconnected(11);
    Enter(12, RelayTicket{{}, 0, hostTicket.allocationId, "made up"});
    EXPECT_EQ(std::vector({relay.HasArrived(code, "host"), relay.HasArrived(code, "client"),
                           relay.HasArrived(code, "absent"), relay.HasArrived("another code", "client")}),
              std::vector({true, true, false, false}));
}

} // namespace
} // namespace backend

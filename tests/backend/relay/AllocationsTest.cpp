/*
 * Plays both the game clients and the network around Allocations, and compares what the relay
 * sends and closes as lines of text. A host creates an allocation and asks for its join code,
 * others trade the code for tickets, and each ticket is then shown on a connection. What the relay
 * does in answer is recorded until a test takes it, which empties the record, so each comparison
 * covers what happened since the last one. Time stands still until a test advances the clock, and
 * overdue connections are closed when the test asks for it.
 */
#include "backend/relay/Allocations.h"

#include <gtest/gtest.h>

namespace backend {
namespace {

using namespace engine;
using Lines = std::vector<std::string>;

/// Connections are numbered so that the tens name the allocation and the units the peer.
class Relay : public ::testing::Test, Allocations::Network {
protected:
    // The message goes through its wire form, so the relay's own parsing takes part in the tests.
    void Say(Allocations::Connection connection, const ToRelay& message)
    {
        relay.OnPacket(connection, ToWire(message));
    }

    // Callers share one address by default, so limits per address add up over different players
    // unless a test names another address.
    static OnlineCaller As(std::string playerId, std::string address = "192.0.2.1")
    {
        return {std::move(playerId), "relay", std::move(address)};
    }

    /// Comes with the ticket's tag and shows its proof, as a game does.
    void Enter(Allocations::Connection connection, const RelayTicket& ticket)
    {
        // The tag is shown on connecting and the proof in the first packet, in that order. Both
        // are derived from the ticket's key, which is not itself handed over.
        const relay_link::Seal seal = relay_link::SealOf(ticket.key);
        relay.OnConnected(connection, seal.tag);
        Say(connection, RelayBind{ticket.allocationId, relay_link::BindProof(seal)});
    }

    /// Returns the join code.
    std::string Gather(Allocations::Connection host, int clients)
    {
        // The host enters first, then the clients on the following connections, so peer numbers
        // match the units: Gather(10, 2) makes connection 11 peer 1 and 12 peer 2. The clients
        // share one name, which works because each ticket is used before the next is asked for. At
        // most three clients fit beside the host.
        const RelayTicket ticket = relay.Create(As("host"), 4);
        const std::string code = relay.JoinCode(As("host"), ticket.allocationId);
        Enter(host, ticket);
        for (int client = 1; client <= clients; ++client)
            Enter(host + client, relay.Join(As("client"), code));
        // Drops the greetings, so that a test starts from an empty record.
        TakeSent();
        return code;
    }

    Lines TakeSent() { return std::exchange(mSent, {}); }

    ManualClock clock;
    // The fixture is its own relay's network, so Send and Close below run inside calls such as
    // OnPacket and DropOverdue.
    Allocations relay{clock, *this};

private:
    void Send(Allocations::Connection to, const FromRelay& message) override
    {
        // A line starts with the receiving connection: "10: up from 2" is the data "up" from peer
        // 2 arriving at connection 10. An account is added just when lifeId is not 0, as in "10: 1
        // is early of account 7".
        if (const auto* data = std::get_if<RelayData>(&message))
            mSent.push_back(fmt::format("{}: {} from {}", to, data->bytes, data->peer));
        else if (const auto* bound = std::get_if<RelayBound>(&message))
            mSent.push_back(fmt::format("{}: is {}", to, bound->id));
        else if (const auto* joined = std::get_if<RelayPeerJoined>(&message))
            mSent.push_back(fmt::format("{}: {} is {}{}", to, joined->peer, joined->playerId,
                                        joined->lifeId ? fmt::format(" of account {}", joined->lifeId) : ""));
        else
            mSent.push_back(fmt::format("{}: {} left", to, std::get<RelayPeerLeft>(message).peer));
    }
    // Closing is just recorded; the relay gets no OnDisconnected back for it.
    void Close(Allocations::Connection connection) override { mSent.push_back(fmt::format("{}: closed", connection)); }

    Lines mSent;
};

TEST_F(Relay, ForwardsOnlyBetweenAHostAndItsOwnClientsAndStampsTheSender)
{
    Gather(10, 2);
    Gather(20, 1);
    // Peer 0 is the host, and peer numbers count within one allocation: peer 1 is connection 11
    // for host 10 but 21 for host 20.
    Say(12, RelayData{0, "up"});
    Say(10, RelayData{1, "down"});
    Say(20, RelayData{1, "elsewhere"});
    // From here on nothing may be forwarded: client to client, a host to a peer it does not have,
    // a client dropping another, and a packet that is no whole message. They leave no line at all,
    // so the senders are not closed either.
    Say(11, RelayData{2, "sideways"});
    Say(20, RelayData{2, "across"});
    Say(11, RelayDropPeer{2});
    relay.OnPacket(11, "\x01\x00");
    EXPECT_EQ(TakeSent(), (Lines{"10: up from 2", "11: down from 0", "21: elsewhere from 0"}));
}

TEST_F(Relay, AStrangerIsShownOutAndForwardsNothing)
{
    const RelayTicket hostTicket = relay.Create(As("host"), 4);
    const std::string code = relay.JoinCode(As("host"), hostTicket.allocationId);
    const RelayTicket used = relay.Join(As("client"), code);
    Enter(10, hostTicket);
    Enter(11, used);
    const RelayTicket spare = relay.Join(As("spare"), code);
    const relay_link::Seal spareSeal = relay_link::SealOf(spare.key);
    TakeSent();

    // Each comes with the tag of a ticket that is still unused, but shows no proof of it.
    const std::string openings[] = {
        ToWire(ToRelay(RelayData{0, "hello"})),
        ToWire(ToRelay(RelayDropPeer{1})),
        ToWire(ToRelay(RelayBind{spare.allocationId, ""})),
        ToWire(ToRelay(RelayBind{spare.allocationId, spare.key})),
        ToWire(ToRelay(RelayBind{spare.allocationId, relay_link::BindProof(relay_link::SealOf(used.key))})),
        ToWire(ToRelay(RelayBind{"guess", relay_link::BindProof(spareSeal)})),
        "\xff",
    };
    // Each opening gets the connection closed at once, and the data sent after it adds no second
    // line. The spare ticket survives these attempts and is still expected below.
    for (const std::string& opening : openings) {
        relay.OnConnected(99, spareSeal.tag);
        relay.OnPacket(99, opening);
        Say(99, RelayData{0, "anyway"});
        EXPECT_EQ(TakeSent(), Lines{"99: closed"});
    }
    // A used ticket's tag is expected no more, and its proof opens nothing.
    EXPECT_FALSE(relay.Expects(relay_link::SealOf(used.key).tag));
    Enter(98, used);
    EXPECT_EQ(TakeSent(), Lines{"98: closed"});
    EXPECT_TRUE(relay.Expects(spareSeal.tag));
    // The allocation's id does not serve as a join code, and a player who is not its host is not
    // told the code.
    EXPECT_THROW(relay.Join(As("stranger"), used.allocationId), OnlineRefusal);
    EXPECT_THROW(relay.JoinCode(As("stranger"), used.allocationId), OnlineRefusal);
}

TEST_F(Relay, HoldsFourReportsLossesAndEndsWithItsHost)
{
    const std::string code = Gather(10, 2);
    // Both tickets are given out while one seat is free, as the limit of four, host included, is
    // applied on entering: third gets the seat and fourth is closed. With four inside, no further
    // ticket is issued.
    const RelayTicket third = relay.Join(As("third"), code);
    const RelayTicket fourth = relay.Join(As("fourth"), code);
    Enter(13, third);
    Enter(14, fourth);
    EXPECT_EQ(TakeSent(), (Lines{"10: 3 is third", "13: is 3", "14: closed"}));
    EXPECT_THROW(relay.Join(As("fourth"), code), OnlineRefusal);

    relay.OnDisconnected(11);
    Say(10, RelayDropPeer{2});
    // Seats become free again but peer numbers are not reused: after 1 and 2 have gone, the
    // newcomer is peer 4.
    Enter(14, relay.Join(As("fourth"), code));
    EXPECT_EQ(TakeSent(), (Lines{"10: 1 left", "10: 2 left", "12: closed", "10: 4 is fourth", "14: is 4"}));

    // The host's own connection is already gone, so just the remaining clients are closed, and the
    // code ends with them.
    relay.OnDisconnected(10);
    EXPECT_EQ(TakeSent(), (Lines{"13: closed", "14: closed"}));
    EXPECT_THROW(relay.Join(As("late"), code), OnlineRefusal);
}

TEST_F(Relay, AnEarlyClientWaitsForItsHostButNotForEver)
{
    const RelayTicket punctual = relay.Create(As("host"), 4);
    const RelayTicket absent = relay.Create(As("host"), 4);
    // These clients prove their tickets before their hosts have come, and hear nothing yet.
    // Connection 99 has no ticket and never binds, so the shorter patience applies to it.
    Enter(11, relay.Join(As("client"), relay.JoinCode(As("host"), punctual.allocationId)));
    Enter(21, relay.Join(As("client"), relay.JoinCode(As("host"), absent.allocationId)));
    relay.OnConnected(99, 0);
    EXPECT_EQ(TakeSent(), Lines{});

    // Once the host is in, the waiting client is announced to it and then told its own number.
    Enter(10, punctual);
    clock.Advance(Allocations::kPatienceSeconds + 1);
    relay.DropOverdue();
    EXPECT_EQ(TakeSent(), (Lines{"10: is 0", "10: 1 is client", "11: is 1", "99: closed"}));
    // The two steps add up to kHostPatienceSeconds + 1 since the clients came, so the one whose
    // host is still absent is closed now and not at the first step.
    clock.Advance(Allocations::kHostPatienceSeconds - Allocations::kPatienceSeconds);
    relay.DropOverdue();
    EXPECT_EQ(TakeSent(), (Lines{"21: closed"}));
}

TEST_F(Relay, TicketsWaitAsLongAsTheGameWaitsForEachAnswerOnTheWay)
{
    const RelayTicket host = relay.Create(As("host"), 4);
    // Its join code's answer and its lobby's each take nearly all the game's patience.
    clock.Advance(2 * kOnlineAnswerSeconds - 1);
    const std::string code = relay.JoinCode(As("host"), host.allocationId);
    const RelayTicket slow = relay.Join(As("slow"), code);
    const RelayTicket slower = relay.Join(As("slower"), code);
    // The host's ticket is now three answers old, less a second, and must still be good; the
    // clients' tickets are one answer old.
    clock.Advance(kOnlineAnswerSeconds);
    relay.DropOverdue();
    Enter(10, host);
    Enter(11, slow);
    // The slower ticket is now kOnlineAnswerSeconds + kRelayArrivalSeconds + 1 old, a second past
    // what it is allowed, so bringing it gets the connection closed.
    clock.Advance(kRelayArrivalSeconds + 1);
    relay.DropOverdue();
    Enter(12, slower);
    EXPECT_EQ(TakeSent(), (Lines{"10: is 0", "10: 1 is slow", "11: is 1", "12: closed"}));
}

TEST_F(Relay, OnceTheLobbyOfItsHostNamesAnAllocationOnlyItsMembersEnter)
{
    const RelayTicket hostTicket = relay.Create(As("host"), 4);
    const std::string code = relay.JoinCode(As("host"), hostTicket.allocationId);
    Enter(10, hostTicket);
    const RelayTicket member = relay.Join(As("member"), code);
    const RelayTicket dropped = relay.Join(As("dropped"), code);
    // Ignored, as this caller does not host the allocation; otherwise it would lock out the real
    // members.
    relay.HoldOnly(code, "stranger", {"stranger"});
    relay.HoldOnly(code, "host", {"host", "member", "dropped"});
    // The newest list replaces the one before. A player it leaves out can neither use the ticket
    // it already holds nor get a new one, while one it adds may join.
    relay.HoldOnly(code, "host", {"host", "member", "late"});
    Enter(11, member);
    Enter(12, dropped);
    EXPECT_THROW(relay.Join(As("dropped"), code), OnlineRefusal);
    Enter(13, relay.Join(As("late"), code));
    EXPECT_EQ(TakeSent(),
              (Lines{"10: is 0", "10: 1 is member", "11: is 1", "12: closed", "10: 2 is late", "13: is 2"}));
}

TEST_F(Relay, KnowsWhoIsBoundUnderAJoinCode)
{
    const RelayTicket hostTicket = relay.Create(As("host"), 4);
    const std::string code = relay.JoinCode(As("host"), hostTicket.allocationId);
    const RelayTicket client = relay.Join(As("client"), code);
    const RelayTicket leaver = relay.Join(As("leaver"), code);
    relay.Join(As("absent"), code);
    // Holding a ticket is not enough: a player is bound from entering until its connection ends.
    EXPECT_FALSE(relay.IsBound(code, "host"));
    Enter(10, hostTicket);
    Enter(11, client);
    Enter(13, leaver);
    EXPECT_TRUE(relay.IsBound(code, "leaver"));
    relay.OnDisconnected(13);
    // Names the right allocation but with a made-up key, so it binds nobody and must not show up
    // below.
    Enter(12, RelayTicket{{}, 0, hostTicket.allocationId, "made up"});
    EXPECT_EQ(std::vector({relay.IsBound(code, "host"), relay.IsBound(code, "client"), relay.IsBound(code, "leaver"),
                           relay.IsBound(code, "absent"), relay.IsBound("another code", "client")}),
              std::vector({true, true, false, false, false}));
    EXPECT_EQ(relay.BoundUnder(code, "host"), (std::vector<std::string>{"host", "client"}));
    EXPECT_EQ(relay.BoundUnder(code, "client"), std::vector<std::string>{}) << "only its host's lobby may ask";
    EXPECT_EQ(relay.BoundUnder("another code", "host"), std::vector<std::string>{});
}

TEST_F(Relay, TellsTheHostWhoseTicketEachClientBroughtAndItsAccountWhereKnown)
{
    const RelayTicket hostTicket = relay.Create(As("host"), 4, 1);
    const std::string code = relay.JoinCode(As("host"), hostTicket.allocationId);
    // The client enters before its host, so its account has to be kept until the host can be told.
    // The later client joins without an account, and its line names none.
    Enter(11, relay.Join(As("early"), code, 7));
    Enter(10, hostTicket);
    Enter(12, relay.Join(As("late"), code));
    EXPECT_EQ(TakeSent(), (Lines{"10: is 0", "10: 1 is early of account 7", "11: is 1", "10: 2 is late", "12: is 2"}));
}

TEST_F(Relay, EachPlayerAndAddressHoldsASmallShareOfAllocationsAndTickets)
{
    for (int i = 0; i < 3; ++i)
        relay.Create(As("greedy"), 4);
    EXPECT_THROW(relay.Create(As("greedy"), 4), OnlineRefusal);
    // The three allocations of the first player already count against the address, so the loop
    // starts at 3. Each further player takes one, far below its own limit, so the next refusal is
    // the address's.
    for (std::size_t i = 3; i < AllocationLimits{}.allocationsPerAddress; ++i)
        relay.Create(As(fmt::format("greedy{}", i)), 4);
    EXPECT_THROW(relay.Create(As("someone new"), 4), OnlineRefusal);
    const RelayTicket elsewhere = relay.Create(As("someone new", "198.51.100.7"), 4);

    // These hosts sit at an address of their own, because the first one has no allocations left.
    std::vector<std::string> codes;
    for (int i = 0; i < 4; ++i) {
        const OnlineCaller host = As(fmt::format("host{}", i), "203.0.113.1");
        codes.push_back(relay.JoinCode(host, relay.Create(host, 4).allocationId));
    }
    relay.Join(As("taker"), codes[0]);
    relay.Join(As("taker"), codes[1]);
    // Two unused tickets are a player's share, so a third allocation is refused.
    EXPECT_THROW(relay.Join(As("taker"), codes[2]), OnlineRefusal);
    // Asking again for the same allocation replaces the ticket.
    relay.Join(As("taker"), codes[1]);
    // With the taker's two tickets these six make eight for the address. The next player there is
    // refused even for an allocation with no tickets out, while one at another address is served.
    for (int i = 0; i < 6; ++i)
        relay.Join(As(fmt::format("taker{}", i)), codes[2]);
    EXPECT_THROW(relay.Join(As("one too many"), codes[3]), OnlineRefusal);
    relay.Join(As("one too many", "198.51.100.7"), codes[3]);
    EXPECT_TRUE(relay.Expects(relay_link::SealOf(elsewhere.key).tag));
}

TEST_F(Relay, TicketsThatNobodyBringsAreGivenUpWithinSeconds)
{
    const RelayTicket hostTicket = relay.Create(As("host"), 4);
    const std::string code = relay.JoinCode(As("host"), hostTicket.allocationId);
    Enter(10, hostTicket);
    std::vector<RelayTicket> strangers;
    // Eight unused tickets fill the allocation although just its host is inside. Each comes from
    // another player and address, so the refusal that follows can only be the allocation's, which
    // is why its reason is checked.
    for (int i = 0; i < 8; ++i)
        strangers.push_back(relay.Join(As(fmt::format("stranger{}", i), fmt::format("198.51.100.{}", i)), code));
    try {
        relay.Join(As("friend"), code);
        ADD_FAILURE() << "the allocation has room";
    } catch (const OnlineRefusal& refusal) {
        EXPECT_EQ(refusal.reason, OnlineReason::AllocationFull);
    }

    // Past their patience the tickets are dropped and make room. The friend becomes peer 1, so
    // tickets that were never brought used up no number.
    clock.Advance(Allocations::kTicketPatienceSeconds + 1);
    relay.DropOverdue();
    EXPECT_FALSE(relay.Expects(relay_link::SealOf(strangers[0].key).tag));
    Enter(11, relay.Join(As("friend"), code));
    Enter(12, strangers[1]);
    EXPECT_EQ(TakeSent(), (Lines{"10: is 0", "10: 1 is friend", "11: is 1", "12: closed"}));
}

TEST_F(Relay, JoinCodesThatNameNothingAreRefusedAfterAFew)
{
    const std::string code = relay.JoinCode(As("host"), relay.Create(As("host"), 4).allocationId);
    // Unknown stands here for a join that went through without a refusal.
    const auto refusal = [&](const OnlineCaller& caller, const std::string& tried) {
        try {
            relay.Join(caller, tried);
            return OnlineReason::Unknown;
        } catch (const OnlineRefusal& refused) {
            return refused.reason;
        }
    };
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(refusal(As("guesser"), fmt::format("guess{}", i)), OnlineReason::AllocationNotFound);
    // Even the right code, until a miss has been forgiven.
    EXPECT_EQ(refusal(As("guesser"), code), OnlineReason::TooManyRequests);
    // Six seconds forgive one miss, which is enough for the right code to be tried.
    clock.Advance(6);
    EXPECT_EQ(refusal(As("guesser"), code), OnlineReason::Unknown);

    // New players at one address run out too, while another address does not.
    for (int i = 0; i < 30; ++i)
        refusal(As(fmt::format("guesser{}", i)), "guess");
    EXPECT_EQ(refusal(As("innocent"), code), OnlineReason::TooManyRequests);
    EXPECT_EQ(refusal(As("innocent", "198.51.100.7"), code), OnlineReason::Unknown);
}

TEST_F(Relay, AMemberThatSendsMoreThanItsShareIsShownOut)
{
    Gather(10, 2);
    const std::string steady(100, 's');
    // 600 ticks of 0.05 seconds are 30 seconds with 20 packets of 100 bytes a second each way.
    // That is within the share, so all 1200 packets must be forwarded.
    for (int tick = 0; tick < 600; ++tick) {
        clock.Advance(0.05);
        Say(11, RelayData{0, steady});
        Say(10, RelayData{1, steady});
    }
    EXPECT_EQ(TakeSent().size(), 1200);

    const std::string flood(16 * 1024, 'f');
    // The clock stands still while 40 packets of 16 KiB, 640 KiB in all, arrive. The first ones
    // may pass; then the sender is closed, the host is told, and the rest of the flood leaves no
    // line.
    for (int i = 0; i < 40; ++i)
        Say(12, RelayData{0, flood});
    const Lines sent = TakeSent();
    // An assertion and not an expectation, as the iterators below step back two lines from the
    // end.
    ASSERT_GE(sent.size(), 2);
    EXPECT_LT(sent.size(), 40);
    EXPECT_EQ((Lines{sent.end() - 2, sent.end()}), (Lines{"10: 2 left", "12: closed"}));
}

TEST_F(Relay, AnAllocationEndsWithTheLobbyOfItsOwnHost)
{
    const std::string code = Gather(10, 1);
    // Both the host and the code have to match, so neither of these two calls ends anything.
    relay.EndHostedBy("stranger", code);
    relay.EndHostedBy("host", "another code");
    EXPECT_EQ(TakeSent(), Lines{});
    relay.EndHostedBy("host", code);
    // Here the host's connection is still open, so it is closed as well, after its client's.
    EXPECT_EQ(TakeSent(), (Lines{"11: closed", "10: closed"}));
    EXPECT_THROW(relay.Join(As("late"), code), OnlineRefusal);
}

} // namespace
} // namespace backend

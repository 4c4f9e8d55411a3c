/*
 * Checks how the host hands out its four seats: whom it admits, what it keeps of a guest's record,
 * and what becomes of a seat when its player leaves. Peers knock, sit down or are cut off, and the
 * outcome is read from the seat list and from whether a peer was welcomed or lost. A seat's number
 * and its position in the list are separate things and can differ.
 */
#include "game/app/CentralDispatch.h"
#include "game/online/OnlineTest.h"

namespace game {
namespace {

using OnlineSeats = OnlineTest;
using Behavior = ZRNetworkSceneManager::DisconnectBehavior;

TEST_F(OnlineSeats, AHostWithNoRelaySitsFirstAndBotsTakeTheRest)
{
    ASSERT_TRUE(NetworkManager::Instance()->StartHost());
    online->FillRemainingSpotsWithBots();
    // The seats are already full here, so this call must add nothing.
    online->FillNextSpotWithBot();

    ASSERT_EQ(Seats(), "1:host 2:bot 3:bot 4:bot");
    EXPECT_EQ(online->mLocalPlayerNumber, 1);
    EXPECT_EQ(online->mPlayerInfos[0].mLifeId, 7);
    std::set<ClientId> botIds;
    for (const std::uint8_t seat : {2, 3, 4}) {
        const NetworkPlayerInfo bot = online->GetPlayerInfoForPlayerNumber(seat);
        EXPECT_TRUE(online->IsPlayerOwnerOfPlayer(seat));
        EXPECT_EQ(bot.mLifeId, -1);
        // Bot ids share their upper bits and differ in the lowest byte, which the set below
        // confirms.
        EXPECT_EQ(bot.mClientId >> 8, 0x7FFFFFu);
        botIds.insert(bot.mClientId);
    }
    EXPECT_EQ(botIds.size(), 3u);
    // "host" is taken by a player, so two names remain for the first two bots, in either order.
    // The third bot's name is left open.
    const std::set<std::string> firstNames{online->mPlayerInfos[1].mName, online->mPlayerInfos[2].mName};
    EXPECT_EQ(firstNames, (std::set<std::string>{"Bo", "Jo"}));
}

TEST_F(OnlineSeats, AdmissionCountsThoseStillConnectingAndSeatsAnAccountOnce)
{
    Host();
    EXPECT_TRUE(Knock(7).lost) << "the host's own account";
    Seat(11);
    EXPECT_TRUE(Knock(11).lost) << "a seated account";
    EXPECT_TRUE(Knock(12).welcomed);
    EXPECT_TRUE(Knock(12).lost) << "an account that is approved but not seated";
    const RawPeer& stalled = Knock(13, true);
    EXPECT_TRUE(stalled.welcomed);
    EXPECT_TRUE(Knock(14).lost) << "a fifth";

    // Cutting the stalled peer gives its place back, so the same account can come in again. It
    // gets seat 3, because account 12 was approved but never sat down.
    wires.Cut(stalled.id);
    Settle();
    Seat(13);
    EXPECT_EQ(Seats(), "1:host 2:guest11 3:guest13");
}

TEST_F(OnlineSeats, AForgedRecordGetsTheSendersOwnIdentityAndOneSeat)
{
    Host();
    RawPeer& forger = Knock(11);
    for (const ClientId claimed : {0, 77}) {
        const NetworkPlayerInfo forged{claimed, 4, 9, 0, "forger", 0, 0, 0, 0, true, "", 999};
        forger.Call("ZRNetworkSceneManager", kAddPlayerInfo, forged);
    }
    Settle();

    ASSERT_EQ(Seats(), "1:host 2:forger");
    // The name and skin are kept, but the host puts in what it knows itself: seat 4 becomes 2, the
    // bot flag is cleared and life id 999 becomes 11. The second record adds no seat.
    EXPECT_EQ(online->mPlayerInfos[1], (NetworkPlayerInfo{forger.id, 2, 9, 0, "forger", 0, 0, 0, 0, false, "", 11}));
}

TEST_F(OnlineSeats, ALeaversSeatIsFreedThenPlayedByABotThenLeftAlone)
{
    std::vector<ClientId> announced;
    CentralDispatch::OnAnyClientDisconnected.Add(online.Get(), [&](ClientId id) { announced.push_back(id); });
    const auto leave = [&](const RawPeer& peer) {
        wires.Cut(peer.id);
        Settle();
        return Seats();
    };
    Host();
    const RawPeer& first = Seat(11);
    const RawPeer& second = Seat(12);
    // This peer never sat down, so the seats stay as they were, but its leaving is announced like
    // the others.
    EXPECT_EQ(leave(Knock(13)), "1:host 2:guest11 3:guest12");
    EXPECT_EQ(leave(first), "1:host 3:guest12");
    // The newcomer gets the freed number 2 but stands at the end of the list, hence "3:bot
    // 2:guest14" below.
    RawPeer& third = Seat(14);

    online->SetDisconnectBehavior(Behavior::TurnToBot);
    EXPECT_FALSE(online->IsPlayerOwnerOfPlayer(3));
    EXPECT_EQ(leave(second), "1:host 3:bot 2:guest14");
    EXPECT_TRUE(online->IsPlayerOwnerOfPlayer(3));
    // The peer that stays is told the id of the one whose seat the bot took.
    EXPECT_EQ(third.TakeCalls(3368823313), std::vector{ToWire(second.id)});

    online->SetDisconnectBehavior(Behavior::DoNothing);
    EXPECT_EQ(leave(third), "1:host 3:bot 2:guest14");
    // These are client ids in order of leaving: accounts 13, 11, 12 and 14.
    EXPECT_EQ(announced, (std::vector<ClientId>{3, 1, 2, 4}));
    EXPECT_TRUE(Knock(15).lost) << "the match has begun";
}

TEST_F(OnlineSeats, AMatchStartsWithFourSeatsWhoeverIsHalfwayIn)
{
    Host();
    Seat(11);
    const RawPeer& unseated = Knock(12);
    const RawPeer& stalled = Knock(13, true);
    // The lock drops both the peer without a record and the one still connecting, and bots take
    // the places they held.
    online->LockSeatsForMatch();
    Settle();

    EXPECT_EQ(Seats(), "1:host 2:guest11 3:bot 4:bot");
    EXPECT_TRUE(unseated.lost);
    EXPECT_TRUE(stalled.lost);
}

TEST_F(OnlineSeats, ARestartedNetworkBeginsWithEmptySeats)
{
    Host();
    Seat(11);
    online->FillNextSpotWithBot();
    // Starting again clears the old guest and the bot, so account 11 is not turned away as already
    // seated.
    Host();
    Seat(11);

    EXPECT_EQ(Seats(), "1:host 2:guest11");
    EXPECT_EQ(peers.back().TakeCalls(3138801933).size(), 1u);
}

} // namespace
} // namespace game

/*
 * Runs a host's in-match network services while two raw peers send it hand-made calls, and checks
 * what the host accepts, reports locally and sends back. SetUp seats the players, locks the seats
 * and loads a scene that holds the services. The tests then speak through `ann` and `bob` and
 * collect what callbacks pushed into `heard`. TakeHeard runs the frames that carry the calls, so
 * the peers' own calls are read after it.
 */
#include "game/app/CentralDispatch.h"
#include "game/app/PrefManager.h"
#include "game/app/logging/ErrorWatch.h"
#include "game/online/OnlineTest.h"
#include "game/online/services/NetworkEmoteManager.h"
#include "game/online/services/NetworkRandomSeeder.h"
#include "game/online/services/NetworkScorePlacement.h"
#include "game/online/services/NetworkTargetSyncController.h"
#include "game/online/session/NetworkSceneLoader.h"
#include <gmock/gmock.h>

namespace game {
namespace {

using Byte = std::uint8_t;
using Word = std::uint16_t;
using Lines = std::vector<std::string>;

/// The host in seat 1, Ann in 2, Bob in 3 and a bot in 4, all in the game scene.
class MatchServices : public OnlineTest {
protected:
    void SetUp() override
    {
        Host();
        // Seats go out in order of arrival, so these two calls must keep their order for Ann to be
        // 2 and Bob 3. The lock then gives the free fourth seat to a bot.
        ann = &Seat(11);
        bob = &Seat(12);
        online->LockSeatsForMatch();
        assets.Add("Game", "children: {Services: {NetworkRandomSeeder: {}, NetworkScorePlacement: {},"
                           "                      NetworkTargetSyncController: {}}}");
        NetworkSceneLoader::Instance()->LoadNetworkedScene("Game");
        // The load is still running when the call returns, and it ends during the frames that
        // Settle runs.
        EXPECT_FALSE(NetworkSceneLoader::Instance()->IsDoneLoading());
        Settle();
        ASSERT_TRUE(NetworkSceneLoader::Instance()->IsDoneLoading());
    }

    // `target` is only a label for the line that is heard, not the id given to Init: one test
    // passes 10 and 20 for two targets that both have id 0.
    Callback<Byte> NoteKillOf(int target)
    {
        return {online.Get(), [this, target](Byte seat) { heard.push_back(fmt::format("{} by {}", target, seat)); }};
    }

    Lines TakeHeard()
    {
        // Settling first lets calls still on the wire arrive. The exchange then empties `heard`,
        // so the next expectation covers only what came later.
        Settle();
        return std::exchange(heard, {});
    }

    RawPeer* ann = nullptr;
    RawPeer* bob = nullptr;
    Lines heard;
};

TEST_F(MatchServices, TheFirstRequestForAControlledSeatGetsTheKill)
{
    const auto claim = [](RawPeer* peer, Word target, Byte seat) {
        peer->Call("NetworkTargetSyncController", 832493154, target, seat);
    };
    std::array<NetworkTargetSync, 3> targets;
    targets[0].Init(0, NoteKillOf(0));
    targets[1].Init(1, NoteKillOf(1));

    // None of these seats is Ann's: they are the host's, Bob's, the bot's and two numbers that
    // nobody holds. Had the first claim been believed, the line heard would be "0 by 1".
    for (const Byte forged : {1, 3, 4, 0, 255})
        claim(ann, 0, forged);
    claim(bob, 0, 3);
    claim(ann, 0, 2);
    EXPECT_EQ(TakeHeard(), Lines{"0 by 3"});
    // Seven claims lead to a single announcement, which carries the target's id and then the
    // winning seat.
    EXPECT_EQ(ann->TakeCalls(1614480755), std::vector{ToWire(Word(0), Byte(3))});

    // The host claims for the bot and then for itself. Neither claim acts within the call, so the
    // target lives until TakeHeard runs frames, and the earlier claim wins.
    targets[1].KillFromNetworkSyncRequest(4);
    targets[1].KillFromNetworkSyncRequest(1);
    EXPECT_TRUE(targets[1].IsTargetAlive());
    EXPECT_EQ(TakeHeard(), Lines{"1 by 4"});
    EXPECT_FALSE(targets[1].IsTargetAlive());

    // Target 2 does not exist on the host yet. The winner is remembered and Init reports it at
    // once, which is why the last check reads `heard` without settling.
    claim(ann, 2, 2);
    claim(bob, 2, 3);
    EXPECT_EQ(TakeHeard(), Lines{});
    targets[2].Init(2, NoteKillOf(2));
    EXPECT_EQ(heard, Lines{"2 by 2"});
}

TEST_F(MatchServices, ATargetThatLeftUnwonOnTheHostIsWonByNobody)
{
    NetworkTargetSync left;
    left.Init(0, NoteKillOf(0));
    left.Withdraw();
    // Another id, which the host has yet to make, may still be won.
    ann->Call("NetworkTargetSyncController", 832493154, Word(0), Byte(2));
    ann->Call("NetworkTargetSyncController", 832493154, Word(1), Byte(2));
    // Nothing is heard for id 1 because no target is there to run a callback, yet the win itself
    // is announced. The withdrawn id 0 gets no announcement.
    EXPECT_EQ(TakeHeard(), Lines{});
    EXPECT_EQ(ann->TakeCalls(1614480755), std::vector{ToWire(Word(1), Byte(2))});
}

TEST_F(MatchServices, EachAreaNumbersItsTargetsAfresh)
{
    NetworkTargetSync old;
    old.Init(0, NoteKillOf(10));
    old.KillFromNetworkSyncRequest(1);
    EXPECT_EQ(TakeHeard(), Lines{"10 by 1"});

    // This frees id 0 for a new target. `old` still carries that id from before, and its claim
    // comes first, so "20 by 1" would be heard if it could reach the new target.
    NetworkTargetSyncController::InitTargetAreaSyncers(nullptr);
    auto fresh = std::make_unique<NetworkTargetSync>();
    fresh->Init(0, NoteKillOf(20));
    old.KillFromNetworkSyncRequest(1);
    fresh->KillFromNetworkSyncRequest(4);
    // The target is gone before TakeHeard runs any frame, and the kill claimed while it existed is
    // reported all the same.
    fresh.reset();
    EXPECT_EQ(TakeHeard(), Lines{"20 by 4"});
}

TEST_F(MatchServices, ASecondTargetUnderATakenIdIsRefusedAndTheFirstKeepsIt)
{
    NetworkTargetSync first;
    NetworkTargetSync second;
    gErrorsAreWatched = true;
    first.Init(5, NoteKillOf(1));
    second.Init(5, NoteKillOf(2));
    gErrorsAreWatched = false;
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::EndsWith(
                                  "|NetworkTargetSyncController:AddTargetSyncer| target id 5 is taken; the later "
                                  "target is not synchronised")));

    // The refused target is cut off both ways: its own claim does nothing, and a peer's claim for
    // id 5 goes to `first`, whose label is 1.
    second.KillFromNetworkSyncRequest(4);
    EXPECT_EQ(TakeHeard(), Lines{});
    ann->Call("NetworkTargetSyncController", 832493154, Word(5), Byte(2));
    EXPECT_EQ(TakeHeard(), Lines{"1 by 2"});
    EXPECT_TRUE(second.IsTargetAlive());
}

TEST_F(MatchServices, StandingsGoOutOnceEverySeatHasReported)
{
    const auto report = [](RawPeer* peer, Word score) {
        // The report names no seat. The host takes it from the sender, so Bob's report ends up
        // under seat 3.
        peer->Call("NetworkScorePlacement", 1571868842, score, Byte(2));
    };
    NetworkScorePlacement::StartSync(
        [] {
            // The host answers for the seats it plays, the bot's with 0 and its own with 10, which
            // leaves Ann and Bob to wait for.
            return std::vector<ScoreItem>{{4, 0, 0}, {1, 10, 0}};
        },
        {online.Get(), [this](const std::vector<Word>& standings) {
             heard.push_back(fmt::format("{}", fmt::join(standings, " ")));
         }});
    RunFor(1);
    report(ann, 99);
    // A later report replaces an earlier one, so Ann counts with 7. Until Bob reports, no
    // standings go out and a place reads 255.
    report(ann, 7);
    EXPECT_EQ(TakeHeard(), Lines{});
    EXPECT_EQ(bob->TakeCalls(3637625510).size(), 1u);
    EXPECT_EQ(NetworkScorePlacement::GetPlacement(2), 255);

    report(bob, 10);
    // The scores are in seat order. Seats 1 and 3 tie at 10 and share first place, so Ann's 7 is
    // third.
    EXPECT_EQ(TakeHeard(), Lines{"10 7 10 0"});
    EXPECT_EQ(ann->TakeCalls(2680201727), std::vector{ToWire(true, std::vector<Word>{10, 7, 10, 0})});
    EXPECT_EQ(NetworkScorePlacement::GetPlacement(2), 3);
    EXPECT_EQ(NetworkScorePlacement::GetLastScoreForPlayer(3), ScoreItem(3, 10, 2));

    NetworkScorePlacement::StopSync();
    RunFor(5);
    report(ann, 1);
    report(bob, 1);
    EXPECT_EQ(TakeHeard(), Lines{});
    EXPECT_EQ(bob->TakeCalls(3637625510).size(), 1u);
}

TEST_F(MatchServices, APeerEmotesOnlyForItsOwnSeatAndOthersCanBeMuted)
{
    constexpr std::uint32_t kShowEmojiServer = 1685606678;
    constexpr std::uint32_t kShowEmojiClient = 1903335774;
    CentralDispatch::OnPlayerEmote.Add(session.Get(), [this](const PlayerEmoteData& emote, Byte seat) {
        heard.push_back(fmt::format("{} {} on {}", NameOf(emote.cosmeticType), emote.bitPos, seat));
    });
    const ClientId bot = online->GetClientIdFromPlayerNumber(4);
    // Only the last id is Ann's own. The emote is then passed on to Bob but not echoed to Ann, who
    // sent it.
    for (const ClientId claimed : {kHostClientId, bob->id, bot, ClientId(999), ann->id})
        ann->Call("NetworkEmoteManager", kShowEmojiServer, Byte(5), claimed);
    EXPECT_EQ(TakeHeard(), Lines{"Emoji 5 on 2"});
    EXPECT_EQ(bob->TakeCalls(kShowEmojiClient), std::vector{ToWire(Byte(5), ann->id)});
    EXPECT_EQ(ann->TakeCalls(kShowEmojiClient), Lines{});

    PrefManager::SetBool(PrefManager::pref_emotesEnabled, false);
    const PlayerEmoteData dance{BFM_Enums::CosmeticType::Emote, 3};
    NetworkEmoteManager::Instance()->DoEmoteNetworked(dance, bot);
    NetworkEmoteManager::Instance()->DoEmoteNetworked(dance);
    // With emotes switched off the host still hears its own but not the bot's. The setting is
    // local: Ann is sent both.
    EXPECT_EQ(TakeHeard(), Lines{"Emote 3 on 1"});
    EXPECT_EQ(ann->TakeCalls(3297603128), (Lines{ToWire(Byte(3), bot), ToWire(Byte(3), kHostClientId)}));

    const Ref<NetworkEmoteManager> used = NetworkEmoteManager::Instance();
    ZRNetworkSceneManager::EndSession();
    Step();
    // The session's manager is gone after a frame, and the reference to it turns empty. Instance
    // still finds a manager that plays the host's emote.
    EXPECT_FALSE(used);
    NetworkEmoteManager::Instance()->DoEmoteNetworked(dance);
    EXPECT_EQ(TakeHeard(), Lines{"Emote 3 on 1"});
}

TEST_F(MatchServices, SeedsFollowFromTheValueThatClientsAreGiven)
{
    // Both generators start from the value in Ann's state, so they agree only while each side
    // makes the same draws in the same order.
    Random client(FromWire<std::int32_t>(ann->states.at("NetworkRandomSeeder")));
    for (int draw = 0; draw < 3; ++draw)
        EXPECT_EQ(NetworkRandomSeeder::GetNextSeed(), client.Range(0, 2147483647));
}

} // namespace
} // namespace game

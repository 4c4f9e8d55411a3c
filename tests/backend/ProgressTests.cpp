/*
 * Follows a player's earnings against a running backend: tasks, idle income, ads, match reports,
 * challenges, packs and cosmetics. Time passes by moving the backend's clock, so days and whole
 * matches go by without sleeping. Most expected amounts are taken from the economy's rules, which
 * lets a test survive a change of the numbers. A report is paid after a fixed order of steps: a
 * lobby starts with the player seated, the shortest match time passes, then the report is posted;
 * skipping one is how several tests provoke a refusal.
 */
#include "backend/BackendTest.h"

#include "backend/storage/Calendar.h"

namespace backend {
namespace {

// Begins early on a Monday with no coins and no gems, so a test can move a few hours without
// crossing into another day and compare balances with plain sums.
struct Progress : BackendTest {
    Progress()
    {
        WaitForMondayMorning(device);
        Admin({"set", device.Who(), "--coins", "0", "--gems", "0"});
    }

    // As throws for an answer that is not a success, so a finish that is refused fails the test
    // here.
    PlayerResponse Finish(TaskCatagory category)
    {
        return device.Post("secure/play/task/finish", TaskCompleteRequest{category}).As<PlayerResponse>();
    }

    // The second round must be accepted and pay nothing; the profile returned shows the balance
    // after both.
    PlayerResponse FinishTheDayTwice()
    {
        for (int repeat = 0; repeat < 2; ++repeat) {
            for (const TaskCatagory category : {TaskCatagory::Social, TaskCatagory::Easy, TaskCatagory::Medium})
                Finish(category);
        }
        return device.Profile();
    }

    // Refers into the economy of the base class, which is built before this member and outlives
    // it.
    const Rules& rules = economy.rules;
    const Device device = Guest();
};

TEST_F(Progress, EachTaskDayAndWeekPaysOnce)
{
    const auto& rewards = rules.taskRewards;
    const PlayerResponse first = Finish(TaskCatagory::Easy);
    EXPECT_EQ(first.sc, rewards.at(TaskRewardCatagory::Easy).sc);
    EXPECT_TRUE(first.tasks->easyFinished && !first.tasks->socialFinished);
    // The enum's end marker is no task, and is refused instead of being counted.
    EXPECT_EQ(device.Post("secure/play/task/finish", TaskCompleteRequest{TaskCatagory::NUM_CATEGORIES}).status, 422);

    // Ten hours on it is still Monday, so the next reset must be the same moment: it is fixed to
    // the calendar and does not move with the time of asking.
    Wait(10 * kSecondsPerHour);
    EXPECT_EQ(device.Get("secure/play/task/list").As<TaskResponse>().nextDailyTime, first.tasks->nextDailyTime);

    const int coinsADay = rewards.at(TaskRewardCatagory::Social).sc + rewards.at(TaskRewardCatagory::Easy).sc +
                          rewards.at(TaskRewardCatagory::Medium).sc;
    // On the first day the easy task is already paid from above, so the rounds add the other two
    // and the sum is still one day's coins. From the day that completes the weekly goal on, its
    // gems are in the balance exactly once: on day 7 that is seven daily rewards and one weekly.
    for (int day = 1; day <= 7; ++day) {
        const PlayerResponse profile = FinishTheDayTwice();
        const int weekly = day >= rules.fullDaysForWeeklyReward ? rewards.at(TaskRewardCatagory::Weekly).hc : 0;
        EXPECT_EQ(profile.tasks->weeklyDayStreak, day);
        EXPECT_EQ(profile.sc, day * coinsADay);
        EXPECT_EQ(profile.hc, day * rewards.at(TaskRewardCatagory::Daily).hc + weekly);
        Wait(kSecondsPerDay);
    }
    // The seventh wait leads into the next Monday: the streak is back at 0, and the reset lies
    // exactly seven days after the first one.
    const TaskResponse nextWeek = device.Profile().tasks.value();
    EXPECT_EQ(nextWeek.weeklyDayStreak, 0);
    EXPECT_FALSE(nextWeek.easyFinished);
    EXPECT_EQ(nextWeek.nextDailyTime, first.tasks->nextDailyTime.AddDays(7));
}

TEST_F(Progress, IdleIncomeAccruesIsPaidOnceAndRestarts)
{
    const auto collect = [&] { return device.Get("secure/user/claim/idleaward").As<PlayerResponse>(); };
    // A day is more than it takes to fill up, so the income stands at its full amount and no
    // higher.
    Wait(kSecondsPerDay);
    EXPECT_EQ(device.Profile().nextIdleScAward, rules.idleFullSc);
    EXPECT_EQ(collect().sc, rules.idleFullSc);
    // Collecting again at once leaves the balance as it was, and the new period runs its full
    // length from the last collection.
    const PlayerResponse again = collect();
    EXPECT_EQ(again.sc, rules.idleFullSc);
    EXPECT_EQ((again.idleMaxEndTime - again.idleStartTime).TotalMinutes(), rules.idleFullMinutes);

    // Income grows evenly: half of the time gives half of the coins.
    Wait(rules.idleFullMinutes * kSecondsPerMinute / 2);
    EXPECT_EQ(device.Profile().nextIdleScAward, rules.idleFullSc / 2);
}

TEST_F(Progress, AnAdPaysWhatTheProfilePromisedAndAMatchIsSharedOnce)
{
    // The figures of 9999 in the request have no effect on the pay, which must equal what the
    // profile announced before.
    const auto watch = [&](BFM_Enums::AD_TYPE type) {
        return device.Post("secure/user/watchedad", WatchedAdRequest{type, "", 9999, 9999}).As<AdAwardResponse>();
    };
    // Runs one ad past the end of the table: with 3 entries it watches 4 ads, and the last one
    // pays the third entry again.
    for (std::size_t ad = 0; ad <= rules.adAwards.size(); ++ad) {
        const PlayerResponse before = device.Profile();
        EXPECT_EQ(watch(BFM_Enums::AD_TYPE::RewardSC).playerResponse.sc, before.sc + before.nextAdScAward);
    }
    EXPECT_EQ(device.Profile().nextAdScAward, rules.adAwards.back());
    EXPECT_EQ(watch(BFM_Enums::AD_TYPE::Interstitial).scAwarded, 0);

    // Sharing pays the coins of the last match once more; a second share of the same match pays 0.
    const ReportResponse match = Play(device, {.placement = 2});
    EXPECT_EQ(watch(BFM_Enums::AD_TYPE::ShareMultiplier).scAwarded, match.scAwarded);
    EXPECT_EQ(watch(BFM_Enums::AD_TYPE::ShareMultiplier).scAwarded, 0);
}

TEST_F(Progress, AdsForCoinsStopAtTheDailyCapUntilTheNextDay)
{
    const auto watch = [&] {
        return device.Post("secure/user/watchedad", WatchedAdRequest{BFM_Enums::AD_TYPE::RewardSC});
    };
    // An ASSERT, because a refusal before the cap would make the checks below meaningless.
    for (int ad = 0; ad < rules.adsPerDay; ++ad)
        ASSERT_EQ(watch().status, 200);
    const std::int32_t coins = device.Profile().sc;
    EXPECT_EQ(watch().status, 422);
    EXPECT_EQ(device.Profile().sc, coins);

    // The next day lifts the cap and also starts the row of awards again at its first entry.
    Wait(kSecondsPerDay);
    EXPECT_EQ(watch().As<AdAwardResponse>().scAwarded, rules.adAwards.front());
}

TEST_F(Progress, AReportPaysOnlyASeatOfTheStartOnceAndOnlyOnceTheMatchCouldHaveEnded)
{
    // The rewards are listed from first place on, so index 1 belongs to placement 2.
    const int prize = rules.placementRewards[1].sc;
    const auto report = [](const Device& player, const std::string& lobbyId) {
        return player.Post("secure/play/report", ReportRequest{.placement = 2, .lobbyId = lobbyId});
    };
    const Device friend_ = Guest("Friend");
    const Device stranger = Guest("Stranger");
    // A new guest need not start at zero, so the stranger is compared with its own earlier
    // balance.
    const std::int32_t strangersCoins = stranger.Profile().sc;
    const std::string lobby = StartMatch({device, friend_});
    // The match has only just started and cannot have ended, so even a seated player is refused.
    EXPECT_EQ(report(device, lobby).status, 422);

    Wait(rules.shortestMatchSeconds);
    // The request is handled in full before the 503 replaces its answer, as when a reply is lost
    // on the way. The pay is therefore booked already, and the repeated report has to tell of it
    // without paying again.
    Admin({"force", "secure/play/report", "503", "--times", "1", "--after-handling"});
    EXPECT_EQ(report(device, lobby).status, 503);
    EXPECT_EQ(device.Profile().sc, prize);
    const auto repeated = report(device, lobby).As<ReportResponse>();
    EXPECT_EQ(repeated.scAwarded, prize);
    EXPECT_EQ(repeated.playerResponse.sc, prize);
    // Each seat is paid by its own report, so the host's does not use up the friend's.
    EXPECT_EQ(report(friend_, lobby).status, 200);

    for (const std::string& lobbyId : {lobby, std::string(), std::string("made-up")})
        EXPECT_EQ(report(stranger, lobbyId).status, 422);
    EXPECT_EQ(stranger.Profile().sc, strangersCoins);

    // Until the new start's match can have ended, the report tells of the one that was paid.
    RestartMatch(device, lobby);
    EXPECT_EQ(report(device, lobby).As<ReportResponse>().playerResponse.sc, prize);
    // The restarted match is one of its own, and once it could have ended it pays a second prize.
    Wait(rules.shortestMatchSeconds);
    EXPECT_EQ(report(device, lobby).As<ReportResponse>().playerResponse.sc, 2 * prize);
}

TEST_F(Progress, AHostThatStartsItsLobbyAgainLateInAMatchTakesNothingFromItsGuest)
{
    const int prize = rules.placementRewards[1].sc;
    const auto report = [](const Device& player, const std::string& lobbyId) {
        return player.Post("secure/play/report", ReportRequest{.placement = 2, .lobbyId = lobbyId});
    };
    const Device guest = Guest("Guest");
    const std::int32_t guestsCoins = guest.Profile().sc;
    const std::string lobby = StartMatch({device, guest});
    // The backend's clock counts whole seconds and runs on meanwhile: a restart a second before the end could fall at
    // its very second, on a slow run, and be a match of its own.
    Wait(rules.shortestMatchSeconds - 3);
    // Comes about 3 seconds before the first start could have ended.
    RestartMatch(device, lobby);
    // Together with the wait before, this passes the end of the first start by 2 seconds but is
    // only 5 seconds into the second. The pay below can thus come only from the first start, which
    // the restart must not have replaced.
    Wait(5);
    const auto paid = report(guest, lobby).As<ReportResponse>();
    EXPECT_EQ(paid.scAwarded, prize);
    EXPECT_EQ(paid.playerResponse.sc, guestsCoins + prize);
    EXPECT_EQ(report(device, lobby).As<ReportResponse>().scAwarded, prize);

    // Once the second start could have ended too, a report of the lobby still tells of the match that was paid.
    Wait(rules.shortestMatchSeconds);
    const auto again = report(guest, lobby).As<ReportResponse>();
    EXPECT_EQ(again.scAwarded, prize);
    EXPECT_EQ(again.playerResponse.sc, guestsCoins + prize);
}

// Both matches start at nearly the same time and overlap, so the player can have played just one
// of them.
TEST_F(Progress, APlayerIsPaidForOneMatchAtATime)
{
    const auto report = [&](const std::string& lobbyId) {
        return device.Post("secure/play/report", ReportRequest{.placement = 1, .lobbyId = lobbyId});
    };
    const std::string first = StartMatch({device});
    const std::string second = StartMatch({device});
    // Starting the first lobby over and over must neither lose its first start nor add up to more
    // pay.
    for (int toggle = 0; toggle < 30; ++toggle)
        RestartMatch(device, first);
    Wait(rules.shortestMatchSeconds);
    EXPECT_EQ(report(first).status, 200);
    // Repeating a paid report succeeds, but the balance at the end holds a single prize.
    EXPECT_EQ(report(first).status, 200);
    EXPECT_EQ(report(second).status, 422);
    EXPECT_EQ(device.Profile().sc, rules.placementRewards[0].sc);
}

TEST_F(Progress, AnOnlineIdHoldsASeatOnlyForTheAccountWhoseTokenCameWithItsSignIn)
{
    const Device cheat = Guest("Cheat");
    // Copies share the player id and differ in the token, so the seat is taken online under the
    // same id while the sign-in does not prove the account.
    Device withoutToken = cheat;
    withoutToken.token.clear();
    Device withMadeUpToken = cheat;
    withMadeUpToken.token = "0123456789abcdef0123456789abcdef";
    for (const Device& online : {withoutToken, withMadeUpToken}) {
        const std::string lobby = StartMatch({online});
        Wait(rules.shortestMatchSeconds);
        // Enough time has passed and the id matches, so what is lacking is the link between the
        // seat and the account.
        EXPECT_EQ(cheat.Post("secure/play/report", ReportRequest{.placement = 1, .lobbyId = lobby}).status, 422);
        online.Online(engine::DeleteLobbyRequest{lobby});
    }
    const std::string lobby = StartMatch({cheat});
    Wait(rules.shortestMatchSeconds);
    EXPECT_EQ(cheat.Post("secure/play/report", ReportRequest{.placement = 1, .lobbyId = lobby}).status, 200);
    cheat.Online(engine::DeleteLobbyRequest{lobby});

    // Only the latest few devices of an account hold its seats.
    const std::string first = StartMatch({cheat});
    // Eight other ids sign in with the same token and push this device's own id out of the latest
    // ones. A seat taken before that, in `first`, is still paid; one taken afterwards is not.
    for (int device = 0; device < 8; ++device) {
        Device other = cheat;
        other.playerId += std::to_string(device);
        other.Online(engine::SignInRequest::kPath, "{}");
    }
    const engine::Lobby second = cheat.Online(engine::CreateLobbyRequest{"n", 1, false, {}});
    cheat.Online(engine::UpdateLobbyRequest{second.id, {}, {{"s", {"1"}}}});
    Wait(rules.shortestMatchSeconds);
    EXPECT_EQ(cheat.Post("secure/play/report", ReportRequest{.placement = 1, .lobbyId = second.id}).status, 422);
    EXPECT_EQ(cheat.Post("secure/play/report", ReportRequest{.placement = 1, .lobbyId = first}).status, 200);
}

TEST_F(Progress, AReportThatNoMatchCouldHoldIsRefused)
{
    ReportRequest most{.score = 65'535, .accuracy = 1, .placement = 1};
    // Sets each field of type std::int64_t to its limit, found by the field's name. A new field of
    // that type without an entry in the limits makes `at` throw here.
    engine::ForEachField<ReportRequest>([&]<class Field>(const char* name, Field ReportRequest::*counter) {
        if constexpr (std::is_same_v<Field, std::int64_t>)
            most.*counter = rules.reportLimits.at(name);
    });
    // Raises one counter to a single step above its limit and leaves the rest allowed, so that
    // this counter alone can be the reason for the refusal.
    const auto above = [&](std::int64_t ReportRequest::*counter) {
        ReportRequest report = most;
        ++(report.*counter);
        return report;
    };
    // Placements run from 1 to 4 and accuracy from 0 to 1; the entries step just outside these
    // ranges, go below zero or exceed one limit.
    const ReportRequest reports[] = {{.placement = 0},
                                     {.placement = 5},
                                     {.score = -1, .placement = 1},
                                     {.accuracy = 1.01f, .placement = 1},
                                     {.accuracy = -0.5f, .placement = 1},
                                     {.placement = 1, .ducksDestroyed = -3},
                                     {.placement = 1, .X10Multiplier = 1},
                                     {.placement = 1, .X10Multiplier = 2, .X25Multiplier = 3, .X5Multiplier = 4},
                                     above(&ReportRequest::bullseyesHit),
                                     above(&ReportRequest::ducksDestroyed),
                                     above(&ReportRequest::powerupsObtained),
                                     above(&ReportRequest::emotesUsed)};
    for (const ReportRequest& report : reports) {
        ReportRequest seated = report;
        // Each report gets a real seat and a full match time, so a 422 must come from its contents
        // and not from a missing seat or an early report.
        seated.lobbyId = StartMatch({device});
        Wait(rules.shortestMatchSeconds);
        EXPECT_EQ(device.Post("secure/play/report", seated).status, 422) << engine::ToJson(report);
        device.Online(engine::DeleteLobbyRequest{seated.lobbyId});
    }
    EXPECT_EQ(device.Profile().sc, 0);
    // A report with every limit reached exactly is paid, so the limits themselves are still
    // allowed.
    EXPECT_EQ(Play(device, most).scAwarded, rules.placementRewards[0].sc);
}

TEST_F(Progress, StarsStopAtTheDailyLimitAndWinsRaiseTheBracket)
{
    EXPECT_FALSE(Play(device, {.placement = 4}).dailyXpLimitReached);
    // Plays until wins alone fill the limit: with 30 stars a win and a limit of 100 it would be
    // four, starting from 0, 30, 60 and 90.
    for (int win = 0; win * rules.placementRewards[0].stars < rules.dailyStarLimit; ++win)
        Play(device, {.placement = 1});
    // Beyond the limit a win brings no stars but still pays coins, and the total stands at the
    // limit exactly, with no overshoot from the win that crossed it.
    const ReportResponse capped = Play(device, {.placement = 1});
    EXPECT_TRUE(capped.dailyXpLimitReached);
    EXPECT_EQ(capped.xpGained, 0);
    EXPECT_GT(capped.scAwarded, 0);
    EXPECT_EQ(capped.playerResponse.stars, rules.dailyStarLimit);

    const auto start = device.Get("secure/play/start").As<PlayerResponse>();
    // The wins have raised the player to bracket 1; the fallbacks list the other brackets and
    // leave out its own.
    EXPECT_EQ(start.playerBracket, 1);
    EXPECT_EQ(start.fallbackBrackets, (std::vector{0, 2, 3}));

    Wait(kSecondsPerDay);
    EXPECT_GT(Play(device, {.placement = 1}).xpGained, 0);
}

TEST_F(Progress, ChallengesFollowReportsAndEachMilestoneIsGrantedOnce)
{
    // The rule's position in the economy is also the challenge's position in the answer, which the
    // index below relies on.
    const auto ducks = std::ranges::find(economy.challenges, "ducksDestroyed", &ChallengeRule::statistic);
    const auto& [firstTarget, coins] = *ducks->milestones.begin();
    const auto& [secondTarget, title] = *std::next(ducks->milestones.begin());
    // One short of the first target, so nothing may be waiting to be collected yet.
    Play(device, {.placement = 4, .ducksDestroyed = firstTarget - 1});
    EXPECT_EQ(device.Get("secure/achievement/summary").As<ChallengesResponse>().pendingComplete, 0);

    // Passes two milestones in one report. With targets of 10 and 50 the count would go from 9 to
    // 59. The third target must lie above that sum, as it is expected to be still in progress.
    const std::int64_t balance = Play(device, {.placement = 4, .ducksDestroyed = secondTarget}).playerResponse.sc;
    EXPECT_EQ(device.Get("secure/achievement/summary").As<ChallengesResponse>().pendingComplete, 2);
    // The second round must show the same balance as the first, since collected milestones are not
    // paid again.
    for (int repeat = 0; repeat < 2; ++repeat) {
        const auto collected = device.Get("secure/achievement/collect").As<ChallengesResponse>();
        const Challenge& challenge = collected.challenges.at(ducks - economy.challenges.begin());
        EXPECT_EQ(collected.playerResponse.sc, balance + coins.sc);
        EXPECT_EQ(challenge.currentAmt, firstTarget - 1 + secondTarget);
        EXPECT_EQ(challenge.milestones.at(1).status, MilestoneStatus::Claimed);
        EXPECT_EQ(challenge.milestones.at(1).productSeq, 5);
        EXPECT_EQ(challenge.milestones.at(2).status, MilestoneStatus::InProgress);
    }
    EXPECT_TRUE(device.Owns(title.cosmetics.at(0)));
}

/// A new player's gifts buy a pack at once. Play alone, in third place, earns the next one in three matches.
TEST_F(Progress, ThreeThirdPlacesEarnAPack)
{
    // Worked out once, before the matches. Packs that cost gems are left out because the player
    // has none. At least one pack must sell for coins, as the minimum of an empty list is
    // undefined.
    const auto cheapest = [&] {
        const std::vector<PackDetail> packs = device.Get("secure/user/cosmetic/pack/list").As<PackResponse>().packs;
        std::vector<PackDetail> forCoins;
        std::ranges::copy_if(packs, std::back_inserter(forCoins),
                             [](const PackDetail& pack) { return pack.hcCost == 0; });
        return std::ranges::min(forCoins, {}, &PackDetail::scCost);
    }();
    const auto buy = [&] {
        return device.Post("secure/user/cosmetic/pack/buy", PackRequest{cheapest.packId, cheapest.scCost, 0}).status;
    };
    for (int match = 0; match < 3; ++match) {
        Play(device, {.placement = 3});
        // Milestones reached on the way pay only when collected, and their coins count towards the
        // pack.
        device.Get("secure/achievement/collect");
    }
    EXPECT_EQ(buy(), 200);
}

TEST_F(Progress, OnlyOwnedCosmeticsCanBeWornAndOthersSeeThem)
{
    using enum BFM_Enums::CosmeticType;
    const auto set = [&](const ClothingRequest& request) { return device.Post("secure/user/cosmetic/set", request); };
    // Covers an item not owned, the enum's end marker as a type, a type that is not an emote in
    // the emote list, and a list that is too long.
    const ClothingRequest refused[] = {{{{Outfit, 1}, {Skin, 7}}},
                                       {{{NUM_TYPES, 0}}},
                                       {{}, {{Emote, 7}}},
                                       {{}, {{Skin, 0}}},
                                       {{}, std::vector<CosmeticReqestItem>(20, {Emoji, 0})}};
    for (const ClothingRequest& request : refused)
        EXPECT_EQ(set(request).status, 422) << engine::ToJson(request);
    // A refusal applies to the whole request: the first one also named outfit 1, yet the outfit is
    // still 0.
    EXPECT_EQ(device.Profile().outfit, 0);

    Admin({"give", device.Who(), "Skin", "7"});
    const auto answer = set({{{Skin, 7}, {Emoji, 6}}, {{Emote, -1}, {Emoji, 1}}}).As<PlayerClothingResponse>();
    EXPECT_EQ(answer.cosmeticDetailResponse.size(), economy.cosmetics.size());
    // Two entries were sent and four come back: the free places are filled with an emoji of -1.
    EXPECT_EQ(answer.playerResponse.emotes,
              (std::vector<PlayerEmoteData>{{Emote, -1}, {Emoji, 1}, {Emoji, -1}, {Emoji, -1}}));

    Play(device, {.score = 900, .placement = 1});
    Play(device, {.score = 400, .placement = 3});
    const auto page = Guest("Nosy")
                          .Post("secure/user/getopponentstats", OtherPlayerProfileRequest{device.lifeId})
                          .As<OtherPlayerProfileResponse>();
    // Takes for granted that the key is on the page, since a missing one would read past the end
    // of the list.
    const auto stat = [&](const char* key) {
        return std::ranges::find(page.playerStats, key, &PlayerStat::key)->value;
    };
    EXPECT_EQ(page.skin, 7);
    // The latest match comes first: the third place was played after the win.
    EXPECT_EQ(page.matchPlacementHistory, (std::vector{3, 1}));
    // Two matches, one of them won, the higher score of 900 and 400, and two skins: the one given
    // above and one the player already had.
    EXPECT_EQ((std::vector{stat("matchesPlayed"), stat("matchesWon"), stat("highScore"), stat("skinsOwned")}),
              (std::vector<std::int64_t>{2, 1, 900, 2}));
    EXPECT_EQ(device.Get("secure/user/getplayerstats").As<PlayerProfileResponse>().skinsMax, page.skinsMax);
}

} // namespace
} // namespace backend

/*
 * Checks the season pass from its data to its screens. GetTierRows gathers the server's loose list
 * of awards into one row a tier, and the map controller takes such rows, decides which are
 * unlocked and shows them as cells joined by links. The last tests cover the endless tier's wheel:
 * finding the prize, describing the chances and moving the light. The screen tests use the real
 * templates and let time run wherever layout or animation has to advance.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/PrecachedTest.h"
#include "game/social/season/SeasonPassBuyEndlessController.h"
#include "game/social/season/SeasonPassLayoutController.h"
#include "game/ui/widgets/ButtonHighlight.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using enum SeasonPassAwardType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(TierRows, EveryNumberGetsARowAndTheEndlessTierComesLast)
{
    // The awards come out of order, with tier 5 first. Numbers 2 to 4 have none and still get
    // rows, with cost 0 and nothing claimed. Tier 1 has awards costing 0, 3 and 5 and answers 3;
    // it counts as claimed because its banner is. The endless tier carries the number -1 and its
    // own cost of 40.
    SeasonPassResponse answer;
    answer.seasonPass.tiers = {{5, HardCurrency, true, 0, 9, false, 5},
                               {1, SoftCurrency, false, 0, 100, false, 0},
                               {1, Banner, false, 2, 0, true, 3},
                               {1, Skin, true, 4, 0, false, 5}};
    answer.seasonPass.seasonPassEndlessTierData = SeasonPassEndlessTierData{.starCost = 40};

    std::vector<std::tuple<int, int, bool>> rows;
    for (const SeasonPassAwardDisplayCell& row : GetTierRows(answer))
        rows.emplace_back(row.tierNumber, row.StarCost(), row.ClaimedAny());
    EXPECT_THAT(rows, ElementsAre(std::tuple(1, 3, true), std::tuple(2, 0, false), std::tuple(3, 0, false),
                                  std::tuple(4, 0, false), std::tuple(5, 5, false), std::tuple(-1, 40, false)));
}

class SeasonPassScreen : public PrecachedTest {
protected:
    /// Tier 3 lists no neighbour, although tier 2 lists it.
    Ref<SeasonPassLayoutController> ShowMap()
    {
        const Ref<SeasonPassLayoutController> map = Spawn(R"(
            Canvas: {}
            SeasonPassLayoutController: {}
            children:
              Ground: {}
              A: {SeasonPassLayoutItem: {TierNumber: 1, LinkedItems: [B]}}
              B: {position: [300, 400, 0], SeasonPassLayoutItem: {TierNumber: 2, LinkedItems: [A, C]}}
              C: {position: [600, 0, 0], SeasonPassLayoutItem: {TierNumber: 3}}
        )")
                                                        ->GetComponent<SeasonPassLayoutController>();
        map->Init({}, Template<SeasonPassItemLink>("social/season/link"));
        return map;
    }

    template <class T>
    Ref<T> Template(std::string_view key)
    {
        return world.Assets().LoadTemplate(key)->GetComponent<T>();
    }
};

TEST_F(SeasonPassScreen, AClaimOpensTheSpotsThatListItAndFillsTheirLinks)
{
    const Ref<SeasonPassLayoutController> map = ShowMap();
    const auto links = map->Object().GetComponentsInChildren<SeasonPassItemLink>();
    // Tiers 1 and 2 list each other but share one link, and the other joins 2 and 3. Offsets of
    // 300 and 400 give a length of 500.
    ASSERT_EQ(links.size(), 2u);
    const SeasonPassItemLink& first = *links.back();
    EXPECT_NEAR(first.mLinkImage->GetRect().Width(), 500, 0.1);

    // SetData writes unlocked into the rows it is given, and the lambda returns those flags. Each
    // tier has only a free side, claimed for all numbers up to claimedTiers.
    const auto show = [&](int claimedTiers, int justClaimed) {
        TierRows rows;
        for (const int tier : {1, 2, 3})
            rows.push_back({tier, false, SeasonPassDisplaySection{.type = Title, .claimed = tier <= claimedTiers}});
        map->SetData(rows, Template<SeasonPassListCell>("social/season/cell"), justClaimed);
        return std::array{rows[0].unlocked, rows[1].unlocked, rows[2].unlocked};
    };
    // Tier 1 is open before anything is claimed.
    EXPECT_THAT(show(0, SeasonPassLayoutController::kNoTier), ElementsAre(true, false, false));
    EXPECT_EQ(first.mFillImage->FillAmount(), 0);

    // Tier 2 opens because it lists tier 1, which is now claimed. Passing 1 as the tier just
    // claimed goes with the link filling up, as measured after a second.
    EXPECT_THAT(show(1, 1), ElementsAre(true, true, false));
    RunFor(1);
    EXPECT_NEAR(first.mFillImage->FillAmount(), 0.75, 0.03);
    const auto cells = map->Object().GetComponentsInChildren<SeasonPassListCell>();
    EXPECT_TRUE(cells.at(0)->mCheckmarkImage->IsActive()) << "a tier of one side is done with one claim";
    EXPECT_FALSE(cells.at(0)->mPremium->mMainPanel->IsActive());

    // A spot opens through its own list. Tier 3 lists no one, so claiming tier 2 leaves it closed.
    EXPECT_THAT(show(2, 2), ElementsAre(true, true, false));
}

TEST_F(SeasonPassScreen, AClaimedTileShowsItsAmountInTheGamesNumberFormatClearOfTheTick)
{
    const Ref<SeasonPassListCell> cell =
        Instantiate(Template<SeasonPassListCell>("social/season/cell"), Spawn("Canvas: {}").Get());
    const SeasonPassDisplaySection coins{.type = SoftCurrency, .qty = 1200, .claimed = true};
    cell->SetData({.tierNumber = 3, .unlocked = true, .freeDisplay = coins}, {});
    // Lets some frames pass before the rectangles are measured.
    RunFor(0.1);

    const Text& amount = *cell->mFree->mAmountText;
    EXPECT_EQ(amount.GetText(), "1,200");
    // With a hidden tick the check for overlap would prove nothing, so it has to be visible first.
    ASSERT_TRUE(cell->mCheckmarkImage->IsActiveInHierarchy());
    const Rect tick = RectTransform::Of(*cell->mCheckmarkImage).ScreenRect();
    EXPECT_TRUE(tick.Intersection(RectTransform::Of(amount.Object()).ScreenRect()).IsEmpty());
}

TEST_F(SeasonPassScreen, TheSampleSeasonHasTwentyTiersWithGaps)
{
    TierRows rows = GetTierRows(GenerateFakeData());
    ASSERT_EQ(rows.size(), 20u);
    // A gap is a row that exists but has nothing on either side, so code that reads a row must
    // allow for both being empty.
    EXPECT_FALSE(FindTier(rows, 8)->freeDisplay || FindTier(rows, 8)->premiumDisplay);
    EXPECT_EQ(FindTier(rows, 17)->premiumDisplay->type, Blaster);
    EXPECT_LT(GenerateFakeData(1).seasonPass.endDate, Time::Utc());
}

TEST_F(SeasonPassScreen, TheWheelFindsItsPrizeAndListsItsChances)
{
    const std::vector<SeasonPassEndlessItemData> items{
        {SoftCurrency, 0, 250, 0.5}, {HardCurrency, 0, 5, 0.125}, {Title, 1, 0, 0.25}, {Emote, 6, 0, 0.125}};
    // Coins and gems are told apart by type, and 5 gems are found at index 1. A title is found by
    // its type even though its second value is 4 and not 1. An emote with 5 instead of 6 matches
    // nothing and gives index 0, so that result alone does not prove a match.
    EXPECT_EQ(IndexOfPrize(items, {HardCurrency, 0, 5}), 1);
    EXPECT_EQ(IndexOfPrize(items, {Title, 4, 0}), 2);
    EXPECT_EQ(IndexOfPrize(items, {Emote, 5, 0}), 0);
    // The line breaks at both ends make sure that these are whole lines in this order. A chance of
    // 0.125 becomes 12.50%, and the title goes by a general name.
    EXPECT_THAT(DescribeChances(items), HasSubstr("\n5 GEMS: 12.50%\nSURPRISE TITLE: 25.00%\n"));
}

TEST_F(SeasonPassScreen, TheWheelsLightTakesFifteenStepsAndEndsOnThePrize)
{
    const Ref<SeasonPassBuyEndlessController> wheel =
        Instantiate(Template<SeasonPassBuyEndlessController>("social/season/endless"), Spawn("Canvas: {}").Get());
    SeasonPassEndlessTierData tier;
    // Each amount equals its index, so the prize of 4 coins lies at index 4.
    for (int coins = 0; coins < 6; ++coins)
        tier.endlessItems.push_back({SoftCurrency, 0, coins});
    wheel->Show(tier, {}, true);
    wheel->PlayBuySequence({SoftCurrency, 0, 4});

    const auto items = wheel->Object().GetComponentsInChildren<SeasonPassEndlessItem>();
    const auto isLit = [](const Ref<SeasonPassEndlessItem>& item) {
        return item->mHighlight->mBG->GetColor() == item->mHighlight->mHighlightColor;
    };
    std::vector<int> path;
    // Ends a tenth of a second short of the eight seconds, while the claim button must still be
    // hidden.
    for (const double end = Time::Now() + 7.9; Time::Now() < end;) {
        RunFor(0.02);
        // If no item were lit, this would add the index just past the last item, and the expected
        // path would not match.
        path.push_back(int(std::ranges::find_if(items, isLit) - items.begin()));
    }
    // Only neighbouring repeats are removed, so an item lit over many samples counts once, while
    // its turn in the next round remains.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    // Fifteen lit items mean fourteen moves. Counting back 14 from index 4 on a ring of six gives
    // -10, which is 2 modulo 6, so the light starts there.
    EXPECT_THAT(path, ElementsAre(2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4));
    EXPECT_FALSE(wheel->mClaimButton->IsActive()) << "the prize showed before the eight seconds were over";
}

} // namespace
} // namespace game

/*
 * Spawns the real templates of the player card, the banner and the statistics row, and checks what
 * they show for ordinary, unknown and quickly changing values.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/PrecachedTest.h"
#include "game/social/widgets/PlayerBannerController.h"
#include "game/social/widgets/PlayerUIController.h"
#include "game/social/widgets/StatListItem.h"
#include "game/ui/widgets/AppColors.h"

namespace game {
namespace {

using PlayerWidgets = PrecachedTest;

TEST_F(PlayerWidgets, ANumberThatIsNoSeatGetsTheFirstColour)
{
    const auto card = Spawn("extends: social/widgets/player_card")->GetComponent<PlayerUIController>();
    // Seats 1 to 4 take colours 0 to 3, and the other numbers take colour 0. All go through the
    // same card, so the 0 right after seat 4 shows that the old colour does not stay.
    for (const auto& [number, colour] : {std::pair(4, 3), {0, 0}, {2, 1}, {5, 0}, {3, 2}, {255, 0}}) {
        card->SetPedestal(std::uint8_t(number));
        EXPECT_EQ(card->mPedestalColor->mColor, AppColors::mPlayerColors[colour]) << number;
    }
}

TEST_F(PlayerWidgets, TheLastBannerWinsAndAnUnknownOneShowsTheFirst)
{
    const auto banner = Spawn("extends: social/widgets/banner")->GetComponent<PlayerBannerController>();
    banner->SetBanner(7);
    // No time passes between the two calls, so banner 7 must not turn up late over banner 1.
    banner->SetBanner(1);
    RunFor(0.5);
    EXPECT_EQ(banner->mBannerBG->GetSprite()->AssetName(), "meadow");

    banner->Set(FixedText("Ann"), 99, 99);
    RunFor(0.5);
    EXPECT_EQ(banner->mBannerBG->GetSprite()->AssetName(), "big_top");
    EXPECT_EQ(banner->mTitle->GetText(), "Fairgoer");
}

TEST_F(PlayerWidgets, AStatisticSplitsAtItsFirstColonAndSurvivesHavingNone)
{
    const auto row = Spawn("extends: social/widgets/stat_row")->GetComponent<StatListItem>();
    // The row's text is cut at its first colon. The one inside "1 : 2" therefore stays in the
    // statistic, which loses its blanks.
    row->Init({"skinsOwned", 0}, {"1 : 2", 8});
    EXPECT_EQ(row->mHeaderText->GetText(), "Skins");
    EXPECT_EQ(row->mStatText->GetText(), "1:2/8");

    // This text has no colon, so the statistic of the reused row must become empty.
    row->Init({"unheardOf", 0});
    EXPECT_EQ(row->mStatText->GetText(), "");
}

} // namespace
} // namespace game

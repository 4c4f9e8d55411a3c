/*
 * Tests two countdowns of the store: the colour an offer's label takes when its last hour begins,
 * and the wording of the time left on a sale bundle. The first runs a live sequence on a label,
 * while the second calls the formatter directly with the packed translations.
 */
#include "game/store/shell/OfferCountdown.h"

#include "game/store/deals/SaleBundlePanel.h"
#include "support/PackedContentTest.h"

#include "engine/ui/Text.h"
#include "game/app/ServerTimeManager.h"
#include "game/server/SessionTest.h"
#include "game/ui/widgets/AppColors.h"

namespace game {
namespace {

using Offer = SessionTest;

TEST_F(Offer, ItsCountdownTurnsRedUnderAnHour)
{
    const Ref<Text> label = Spawn("Text: {}")->GetComponent<Text>();
    // After 1.9 seconds 3600.1 are left, just over an hour, and after 2.4 seconds 3599.6, just
    // under.
    const DateTime end = ServerTimeManager::GetTimestamp() + TimeSpan::FromSeconds(3602);
    label->StartSequence(OfferCountdown(label, end, [](DateTime) { return std::string(); }));
    RunFor(1.9);
    EXPECT_NE(label->GetColor(), AppColors::buttonRed);
    RunFor(0.5);
    EXPECT_EQ(label->GetColor(), AppColors::buttonRed);
}

using DealCountdown = PackedContentTest;

TEST_F(DealCountdown, OneDayAndSeveralReadAlikeInEveryLanguage)
{
    // 46 hours, 59 minutes and 57 seconds, which is one day and 22:59:57.
    const TimeSpan oneDay = TimeSpan::FromSeconds(((24 + 22) * 60 + 59) * 60 + 57);
    const TimeSpan threeDays = TimeSpan::FromSeconds(((72 + 22) * 60 + 29) * 60 + 56);
    const struct {
        const char* language;
        const char* one;
        const char* three;
    } cases[] = {
        {"en", "1 day 22:59:57", "3 days 22:29:56"},
        {"de", "1 Tag 22:59:57", "3 Tage 22:29:56"},
        {"ja", "1 日 22:59:57", "3 日 22:29:56"},
    };
    for (const auto& c : cases) {
        world.Get<Localization>().SelectLocale(c.language);
        EXPECT_EQ(SaleBundleTimeLeft(oneDay), c.one);
        EXPECT_EQ(SaleBundleTimeLeft(threeDays), c.three);
    }
    // Japanese is still selected here, and with no whole day left the day part is dropped
    // altogether.
    EXPECT_EQ(SaleBundleTimeLeft(TimeSpan::FromSeconds(59)), "00:00:59");
}

} // namespace
} // namespace game

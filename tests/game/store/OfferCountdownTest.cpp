#include "game/store/shell/OfferCountdown.h"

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
    const DateTime end = ServerTimeManager::GetTimestamp() + TimeSpan::FromSeconds(3602);
    label->StartSequence(OfferCountdown(label, end, [](DateTime) { return std::string(); }));
    RunFor(1.9);
    EXPECT_NE(label->GetColor(), AppColors::buttonRed);
    RunFor(0.5);
    EXPECT_EQ(label->GetColor(), AppColors::buttonRed);
}

} // namespace
} // namespace game

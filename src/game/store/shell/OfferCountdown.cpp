/*
 * Rewrites a countdown label about four times a second until no time is left by the server's
 * clock, then shows the expiry text.
 */
#include "game/store/shell/OfferCountdown.h"

#include "engine/ui/Text.h"
#include "game/app/ServerTimeManager.h"
#include "game/app/StringUtils.h"
#include "game/ui/widgets/AppColors.h"

namespace game {
namespace {

constexpr double ALMOST_UP_SECONDS = 3600;
constexpr double kRefreshSeconds = 0.25;
constexpr Color kAmpleTimeColor = Color::FromHex(0xffe400);

} // namespace

Sequence OfferCountdown(Ref<Text> label, DateTime end, std::string (*describe)(DateTime end))
{
    double secondsLeft = 0;
    // The body runs before the test, so an offer already over still gets one description and a
    // quarter second's wait before the label says it expired.
    do {
        secondsLeft = ServerTimeManager::GetTimeLeft(end).TotalSeconds();
        label->SetText(describe(end));
        label->SetColor(secondsLeft < ALMOST_UP_SECONDS ? AppColors::buttonRed : kAmpleTimeColor);
        co_await RealSeconds(kRefreshSeconds);
    } while (secondsLeft > 0);
    label->SetText(StringUtils::UIString("Expired"));
}

} // namespace game

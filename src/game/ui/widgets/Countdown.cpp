/*
 * Rewrites the label every quarter of a second until the server's clock reaches the deadline.
 */
#include "game/ui/widgets/Countdown.h"

#include "engine/ui/Text.h"
#include "game/app/ServerTimeManager.h"
#include "game/app/StaticFunctions.h"
#include "game/app/StringUtils.h"

namespace game {
namespace {

constexpr double kStepSeconds = 0.25;
constexpr int kUnitsShown = 2;

} // namespace

Sequence CountDown(Ref<Text> label, std::string key, DateTime deadline)
{
    for (bool running = true; running;) {
        // Tested before the text is set, so the pass that finds no time left still writes the
        // final text.
        running = ServerTimeManager::GetTimeLeft(deadline) > TimeSpan();
        label->SetText(
            StringUtils::UIString(key, StaticFunctions::TimeRemainingStringShort("", deadline, kUnitsShown)));
        co_await RealSeconds(kStepSeconds);
    }
}

} // namespace game

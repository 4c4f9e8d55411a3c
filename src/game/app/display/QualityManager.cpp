/*
 * Keeps the graphics level in step between the stored preferences, the renderer and the listeners.
 * Initialize restores a stored level, and WaitToGetDefaultDeviceQuality finds one by measuring.
 * Both end in SetQuality, so a level found either way is also stored as the player's.
 */
#include "game/app/display/QualityManager.h"

#include "engine/render/RenderSystem.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/PrefManager.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {
namespace {

constexpr int kUnset = -1;
constexpr double kSettleSeconds = 0.5;
constexpr double kMeasureSeconds = 3;
constexpr float kHighQualityAboveFps = 28;

} // namespace

void QualityManager::Initialize()
{
    std::int64_t level = PrefManager::GetInt(PrefManager::pref_graphicsQuality, kUnset);
    if (level == kUnset)
        level = PrefManager::GetDeviceLong(PrefManager::pref_deviceQuality, kUnset);
    // With neither preference stored, the level is still kUnset, which is not High and so gives
    // Low.
    SetQuality(level == int(QualityType::High) ? QualityType::High : QualityType::Low);
}

bool QualityManager::HasDefaultDeviceQuality()
{
    return PrefManager::GetDeviceLong(PrefManager::pref_deviceQuality, kUnset) != kUnset;
}

void QualityManager::SetQuality(QualityType aQuality)
{
    mQuality = aQuality;
    PrefManager::SetInt(PrefManager::pref_graphicsQuality, int(aQuality));
    // Set before the event, so that listeners already find the renderer at the new level.
    RenderSystem::Current().quality = aQuality == QualityType::High ? RenderQuality::High : RenderQuality::Low;
    CentralDispatch::OnQualityChange.Raise(aQuality);
}

QualityManager::QualityType QualityManager::QualityFor(float framesPerSecond)
{
    // Exactly 28 frames per second still gives Low.
    return framesPerSecond > kHighQualityAboveFps ? QualityType::High : QualityType::Low;
}

Sequence QualityManager::WaitToGetDefaultDeviceQuality()
{
    // The answer is not used; the call pairs with EndTransition at the end of the sequence.
    NavigationManager::IsInTransition();
    co_await Seconds(kSettleSeconds);

    int frames = 0;
    float mean = 0;
    const double start = Time::Now();
    while (Time::Now() - start < kMeasureSeconds) {
        // A running mean, which needs no list of samples: rates of 30 and then 60 give 30, then 30
        // + 30 / 2 = 45. A frame with no elapsed time is skipped, as it would divide by zero.
        if (Time::UnscaledDelta() > 0)
            mean += (1 / Time::UnscaledDelta() - mean) / float(++frames);
        co_await NextFrame();
    }

    const QualityType level = QualityFor(mean);
    BF_Logger::LogAppTrace("First time quality FPS:{}. Defaulting to: {}", mean, NameOf(level));
    SetQuality(level);
    // Stored only after the whole measurement, so one that is cut short leaves
    // HasDefaultDeviceQuality false.
    PrefManager::SetDeviceLong(PrefManager::pref_deviceQuality, int(level));
    NavigationManager::EndTransition();
}

} // namespace game

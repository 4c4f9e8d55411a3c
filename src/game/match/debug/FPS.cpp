#include "game/match/debug/FPS.h"

#include "engine/device/Display.h"

namespace game {

REGISTER_COMPONENT(FPS)

void FPS::OnUpdate()
{
    if (Time::Delta() <= 0)
        return;
    ++mFPSFrames;
    mFPSTimer -= Time::Delta();
    mFPSAccum += Time::Scale() / Time::Delta();
    if (mFPSTimer > 0)
        return;
    mText->SetText(fmt::format("FPS: {:.0f}", mFPSAccum / float(mFPSFrames)));
    mFPSFrames = 0;
    mFPSAccum = 0;
    mFPSTimer = cFPSUpdateInterval;
}

void FPS::SetResoultion(int aQuality)
{
    constexpr std::array kScales{1.0f, 0.8f, 0.6f};
    const Vec2 size = Display::Get().Size() * kScales.at(aQuality);
    Display::Get().Resize(int(size.x), int(size.y));
}

} // namespace game

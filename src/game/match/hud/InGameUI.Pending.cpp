/*
 * Gives the display's methods bodies that show nothing, so that code calling them can run without
 * a working display. They define the same members as the full display, so a program can link only
 * one of the two sets. Where a caller needs an answer, it gets a neutral one.
 */
#include "game/match/hud/InGameUI.h"

namespace game {

void InGameUI::UpdateTimer(float) {}
void InGameUI::StopInactivity() {}
void InGameUI::StartInactivity() {}
void InGameUI::ResetInactivity() {}
void InGameUI::ShowResults(std::span<const ScoreItem>, int, int, float, Callback<const std::vector<ScoreItem>&>) {}
void InGameUI::ShowMultiColorFadingTextAt3DPosition(const std::string&, const std::string&, const Vec3&, Color, Color,
                                                    float)
{}
void InGameUI::ShowGameUI(bool) {}
void InGameUI::ShowFadingTextAt3DPosition(int, const Vec3&) {}
void InGameUI::ShowFadingTextAt3DPosition(std::string, const Vec3&, std::optional<Color>) {}
void InGameUI::ShowFadingText(std::string, Vec2, std::optional<Color>, float) {}
void InGameUI::SetReticlePos(const Vec3&) {}
void InGameUI::SetInputSystem(bool) {}
void InGameUI::PlayScreenWeb() {}
void InGameUI::PlayScreenSplat() {}
void InGameUI::PlayScreenGrampsAtk() {}
void InGameUI::Init(int) {}
bool InGameUI::HandleBackButton()
{
    // False tells the caller that the press was not used, so it is still free to act on it.
    return false;
}
Vec3 InGameUI::GetReticleWorldPos() const
{
    // A zero vector, whatever position was set before.
    return {};
}
void InGameUI::GameStartCountdown(Callback<> aFinishCallback, float)
{
    // Runs before this method returns, not after an intro, so the caller must have finished its
    // own preparations before it asks for the countdown.
    aFinishCallback();
}
void InGameUI::FlashTextOverPlayer(const SceneObject&) {}
void InGameUI::EnableIonCannon(bool) {}
void InGameUI::EnableFullscreenBlocker(bool) {}
void InGameUI::EnableEjectSystem(bool, int) {}
void InGameUI::UpdatePlacement(std::uint8_t) {}
void InGameUI::EjectPlayer(int) {}

} // namespace game

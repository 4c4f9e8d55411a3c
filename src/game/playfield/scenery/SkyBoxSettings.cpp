/*
 * Sets the sky material's rotation from the clock, wrapped at 360; at 1.2 degrees a second a turn
 * takes 300 seconds.
 */
#include "game/playfield/scenery/SkyBoxSettings.h"

#include "engine/render/RenderSystem.h"

namespace game {

REGISTER_COMPONENT(SkyBoxSettings)

void SkyBoxSettings::OnUpdate()
{
    if (const Asset<Material>& sky = RenderSystem::Current().settings.sky; sky && rotEnabled)
        sky->SetFloat("_Rotation", float(std::fmod(Time::Now() * rotateSpd, 360)));
}

} // namespace game

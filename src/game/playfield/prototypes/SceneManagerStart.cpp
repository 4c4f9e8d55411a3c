/*
 * Starts the title music when the scene opens and loads the game scene on request.
 */
#include "game/playfield/prototypes/SceneManagerStart.h"

#include "engine/media/AudioSource.h"

namespace game {

REGISTER_COMPONENT(SceneManagerStart)

void SceneManagerStart::OnStart()
{
    // The scene needs an object tagged "Music" that carries an AudioSource.
    const Ref<AudioSource> music = Object().GetWorld().FindWithTag("Music")->GetComponent<AudioSource>();
    music->mClip = introTheme;
    music->Play();
}

void SceneManagerStart::LoadGame()
{
    Object().GetWorld().LoadScene("Game");
}

} // namespace game

/*
 * Passes an event kept in an asset on to the listeners that have registered with it while enabled.
 */
#include "game/playfield/prototypes/GameEventSO.h"

namespace game {

REGISTER_ASSET(GameEventSO)
REGISTER_COMPONENT(GameEventListener)

void GameEventSO::Fire() const
{
    // The loop walks a reversed copy, so a response may register or unregister listeners without
    // upsetting it.
    for (const Ref<GameEventListener>& listener : std::vector(Items.rbegin(), Items.rend())) {
        if (listener)
            listener->OnEventFired();
    }
}

void GameEventSO::RegisterListener(GameEventListener* listener) const
{
    Add(listener);
}

void GameEventSO::UnRegisterListener(GameEventListener* listener) const
{
    Remove(listener);
}

void GameEventListener::Validate() const
{
    if (!EventSO)
        throw DataError("a listener needs an EventSO");
}

} // namespace game

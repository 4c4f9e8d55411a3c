#pragma once

#include "game/Prelude.h"

namespace game {

/// The scene's component of a type. Where there is none, a new object of that name gets one.
template <class T>
T& FoundOrMade(const char* objectName)
{
    World& world = World::Current();
    const Ref<T> found = world.FindComponent<T>();
    return found ? *found : *world.CreateObject(objectName)->AddComponent<T>();
}

} // namespace game

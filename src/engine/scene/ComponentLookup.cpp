/*
 * Finds components by comparing the addresses of their registered types, so a component of a
 * derived class does not match.
 */
#include "engine/scene/ComponentLookup.h"

namespace engine {

Component* ComponentOfType(const SceneObject& object, const ComponentType& type)
{
    for (const auto& component : object.Components()) {
        if (component->Type() == &type)
            return component.get();
    }
    return nullptr;
}

Component* NearestOfType(const SceneObject* object, SceneObject* scope, const ComponentType& type)
{
    Component* found = nullptr;
    for (; object && !found; object = object->Parent())
        found = ComponentOfType(*object, type);
    if (scope) {
        // Keeps an earlier hit, so `scope` matters only when the climb found nothing, and later
        // objects cannot replace the first.
        scope->Walk(Search::IncludeInactive,
                    [&](const SceneObject& below) { found = found ? found : ComponentOfType(below, type); });
    }
    return found;
}

} // namespace engine

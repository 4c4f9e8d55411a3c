/*
 * Creates inactive copies of a template under a separate holder object and hands them out on
 * request. `initialize` must run first, since it makes that holder. Handing out a copy does not
 * mark it as taken: the caller has to activate it, or the next request returns the same one.
 */
#include "game/ui/lists/ObjectPoolScript.h"

#include "game/ui/lists/DragForwarder.h"

namespace game {

REGISTER_COMPONENT(ObjectPoolScript)
REGISTER_COMPONENT(DragForwarder)

void ObjectPoolScript::initialize()
{
    // Beside the content, where its layout does not see the copies. Drags on them still reach its selector.
    poolParent = Object().GetWorld().CreateObject("PooledObjects", Object().Parent());
    poolParent->AddComponent<DragForwarder>()->listViewSelector = &Object();
    pooledObjects.clear();
    while (std::ssize(pooledObjects) < pooledAmount)
        pooledObjects.push_back(MakeCopy());
}

Ref<SceneObject> ObjectPoolScript::GetPooledObject()
{
    for (Ref<SceneObject>& copy : pooledObjects) {
        // An emptied slot gets a new copy in place, so the pool does not shrink.
        if (!copy)
            copy = MakeCopy();
        if (!copy->IsActive())
            return copy;
    }
    return willGrow ? pooledObjects.emplace_back(MakeCopy()) : nullptr;
}

Ref<SceneObject> ObjectPoolScript::MakeCopy()
{
    const Ref<SceneObject> copy = Instantiate(pooledObject.Get(), poolParent);
    copy->SetLocalRotation(kNoRotation);
    copy->SetActive(false);
    return copy;
}

} // namespace game

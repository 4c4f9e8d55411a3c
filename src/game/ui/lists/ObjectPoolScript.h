#pragma once

#include "game/Prelude.h"

namespace game {

/// Copies of one template, kept beside this object. A copy is free while it is inactive.
class ObjectPoolScript final : public Component {
public:
    OptionalRef<SceneObject> pooledObject;
    int pooledAmount = 20;
    bool willGrow = true;

    void initialize();
    /// An inactive copy; empty when all are taken and the pool may not grow.
    Ref<SceneObject> GetPooledObject();
    void ReturnToPool(SceneObject& item) { item.SetActive(false); }

private:
    Ref<SceneObject> MakeCopy();

    std::vector<Ref<SceneObject>> pooledObjects;
    Ref<SceneObject> poolParent;
};
BOOST_DESCRIBE_STRUCT(ObjectPoolScript, (Component), (pooledObject, pooledAmount, willGrow))

} // namespace game

#pragma once

#include "engine/scene/ComponentType.h"

namespace engine {

/// The object's first component of exactly that class.
Component* ComponentOfType(const SceneObject& object, const ComponentType& type);

/// The nearest on `object` or above it, else the first in the tree of `scope`. Either may be null.
Component* NearestOfType(const SceneObject* object, SceneObject* scope, const ComponentType& type);

} // namespace engine

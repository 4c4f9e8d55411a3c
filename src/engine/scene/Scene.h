#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The root objects that were loaded, and will be unloaded, together.
class Scene final : public Tracked {
public:
    Scene(World& world, std::string name, bool active) : mHolder(world, std::move(name))
    {
        mHolder.mScene = this;
        mHolder.mActive = active;
        mHolder.mActiveInHierarchy = active;
    }

    const std::string& Name() const { return mHolder.Name(); }
    std::vector<Ref<SceneObject>> Roots() const { return mHolder.Children(); }
    /// The hidden object whose children are the roots, for searching the whole scene.
    SceneObject& Holder() { return mHolder; }

private:
    friend class World;

    SceneObject mHolder;
};

enum class LoadMode { Single, Additive };

/// A scene on its way in. It is built in one frame and activated in a later one.
struct SceneLoad {
    static constexpr float kBuiltProgress = 0.9f;

    std::string key;
    LoadMode mode = LoadMode::Single;
    /// While false, the load is held at `kBuiltProgress`.
    bool allowActivation = true;
    /// Set it to give the load up; it then finishes with an error.
    bool cancelled = false;

    float progress = 0;
    bool done = false;
    /// Empty unless the load failed, in which case the scenes stay as they were.
    std::string error;
    Ref<Scene> scene;
    Event<const SceneLoad&> OnDone;
};

} // namespace engine

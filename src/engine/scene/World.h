#pragma once

#include "engine/content/AssetLibrary.h"
#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <typeindex>

namespace engine {

/// The places in a frame where the engine's systems run, in order. Components update between `Physics` and `Tweens`
/// (then sequences and delayed calls), and late-update between `Constraints` and `Effects`.
enum class FramePhase {
    Input,
    Network,
    /// Once for each fixed step, after the components' `OnFixedUpdate`.
    Physics,
    Tweens,
    Animators,
    Constraints,
    Effects,
    Layout,
    Draw,
    /// After the end-of-frame waits, before destruction: where queued traffic is sent.
    Flush,
    Count
};

/// Owns the scenes, the assets and the engine's systems, and runs the frame.
class World {
public:
    /// Restarts `Time` on the given clock, or on the system's.
    explicit World(const Clock* clock = nullptr);
    ~World();

    /// The world made or stepped last. The game has one; tests of several peers have more.
    static World& Current();
    static bool Exists();
    void MakeCurrent();

    /// Begins a frame in `Time` and runs it.
    void Step();
    /// Runs the frame that `Time` has begun.
    void RunFrame();
    Event<>& On(FramePhase phase) { return mPhases[std::size_t(phase)]; }

    /// The world's one instance of a system, made at first use as `T(World&)`. It lives until the scenes are gone.
    template <class T>
    T& Get()
    {
        Tracked* system = FindSystem(typeid(T));
        return static_cast<T&>(system ? *system : AddSystem(typeid(T), std::make_unique<T>(*this)));
    }
    AssetLibrary& Assets() { return mAssets; }

    /// An empty object under the parent, or as a root of the active scene.
    Ref<SceneObject> CreateObject(std::string name, SceneObject* parent = nullptr);

    /// A scene is named by the last part of its key.
    std::shared_ptr<SceneLoad> LoadScene(std::string key, LoadMode mode = LoadMode::Single);
    /// At the end of the frame.
    void UnloadScene(Scene& scene);
    /// Where new root objects go: the last scene loaded singly, unless another was chosen.
    Scene& ActiveScene() { return *mActiveScene; }
    Ref<Scene> FindScene(std::string_view name) const;
    /// In load order; the first holds the objects that outlive scenes.
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return mScenes; }
    /// Makes the object a root of that scene.
    void MoveToScene(SceneObject& object, Scene& scene);
    /// Makes the object a root that outlives scene loads.
    void KeepAcrossScenes(SceneObject& object) { MoveToScene(object, *mScenes.front()); }
    /// After the new scene's `OnCreate` and `OnEnable` calls, before its `OnStart` calls.
    Event<Scene&, LoadMode> OnSceneLoaded;

    /// By name, or by the end of a path.
    Ref<SceneObject> Find(std::string_view path, Search search = Search::ActiveOnly) const;
    std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag, Search search = Search::ActiveOnly) const;
    Ref<SceneObject> FindWithTag(std::string_view tag, Search search = Search::ActiveOnly) const;

    template <class T>
    Ref<T> FindComponent(Search search = Search::ActiveOnly) const
    {
        for (const auto& scene : mScenes) {
            if (Ref<T> found = scene->Holder().GetComponentInChildren<T>(search))
                return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) const
    {
        std::vector<Ref<T>> all;
        for (const auto& scene : mScenes)
            std::ranges::move(scene->Holder().GetComponentsInChildren<T>(search), std::back_inserter(all));
        return all;
    }

    /// Where a new root object is put, in world space.
    struct Placement {
        Vec3 position;
        Quat rotation;
    };
    /// The free functions `Instantiate` and `Destroy` are the usual way to these.
    Ref<SceneObject> Clone(const SceneObject& original, SceneObject* parent, const Placement* placement);
    void DestroyLater(SceneObject& object);
    void DestroyLater(Component& component);
    /// Runs the destruction hooks at once. The memory lasts until the end of the frame.
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);

    /// The never-active parent of templates and of scenes that are being built.
    SceneObject& Dormant() { return mDormant.Holder(); }

private:
    friend class Component;
    friend class SceneObject;

    struct PendingLoad {
        std::shared_ptr<SceneLoad> load;
        Ref<SceneObject> built;
    };

    Tracked* FindSystem(std::type_index type) const;
    Tracked& AddSystem(std::type_index type, std::unique_ptr<Tracked> system);

    void Enlist(Component& component);
    void RunPhase(FramePhase phase);
    void RunStarts();
    void RunUpdates(Component::UpdateKind kind, void (Component::*hook)());
    void RunDestruction();

    void AdvanceLoads();
    void Activate(SceneLoad& load, SceneObject& built);
    void UnloadNow(Scene& scene);

    Scheduler mScheduler;
    std::vector<std::pair<std::type_index, std::unique_ptr<Tracked>>> mSystems;
    std::array<Event<>, std::size_t(FramePhase::Count)> mPhases;
    AssetLibrary mAssets;
    Scene mDormant;
    std::vector<std::unique_ptr<Scene>> mScenes;
    Scene* mActiveScene = nullptr;
    std::vector<PendingLoad> mLoads;

    std::vector<Ref<Component>> mPendingStarts;
    std::array<std::vector<Ref<Component>>, Component::kUpdateKinds> mUpdating;
    std::vector<Callback<>> mPendingDestruction;
    std::vector<std::unique_ptr<Tracked>> mGraveyard;
};

/// Copies a template or a live subtree, with its inner references remapped, and runs `OnCreate` and `OnEnable`.
/// The copy keeps the original's name and local transform. With no parent it is a root of the active scene.
Ref<SceneObject> Instantiate(const SceneObject* original, SceneObject* parent = nullptr);
Ref<SceneObject> Instantiate(const SceneObject* original, const Vec3& position, const Quat& rotation,
                             SceneObject* parent = nullptr);

/// Copies the component's whole object, and returns the copy's component.
template <std::derived_from<Component> T, class... Where>
Ref<T> Instantiate(const Ref<T>& original, const Where&... where)
{
    return Instantiate(&original->Object(), where...)->template GetComponent<T>();
}

/// At the end of the frame, or after game seconds. Null is ignored.
void Destroy(SceneObject* object, double afterSeconds = 0);
void Destroy(SceneObject& object, double afterSeconds = 0);
/// Destroys one component and leaves its object.
void DestroyComponent(Component* component);

} // namespace engine

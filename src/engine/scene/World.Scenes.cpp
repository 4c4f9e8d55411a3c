/*
 * Loads scenes in steps and takes them apart. `LoadScene` just queues a request; `AdvanceLoads`,
 * called once a frame, builds the content and in a later frame lets `Activate` move its roots into
 * a new scene. Failed and cancelled loads finish the same way as successful ones, with `done` set
 * and `OnDone` raised, and differ by their `error`.
 */
#include "engine/scene/World.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<SceneLoad> World::LoadScene(std::string key, LoadMode mode)
{
    auto load = std::make_shared<SceneLoad>();
    load->key = std::move(key);
    load->mode = mode;
    mLoads.push_back({load, nullptr});
    return load;
}

void World::UnloadScene(Scene& scene)
{
    // Unloading waits for the end of the frame, so that the scene's own code may ask for it.
    mPendingDestruction.emplace_back(&scene, [this, &scene] { UnloadNow(scene); });
}

Ref<Scene> World::FindScene(std::string_view name) const
{
    const auto found = std::ranges::find(mScenes, name, &Scene::Name);
    return found != mScenes.end() ? found->get() : nullptr;
}

void World::MoveToScene(SceneObject& object, Scene& scene)
{
    object.MoveUnder(scene.Holder(), Keep::WorldTransform);
}

void World::AdvanceLoads()
{
    // The count is fixed beforehand, so a load that a handler requests begins in the next frame.
    for (std::size_t i = 0, count = mLoads.size(); i < count; ++i) {
        // This is a copy, because a handler may call `LoadScene` and make the list reallocate.
        const auto [load, built] = mLoads[i];
        if (load->cancelled) {
            load->error = "the load was cancelled";
        } else if (!built) {
            try {
                mLoads[i].built = mAssets.Build(load->key);
                load->progress = SceneLoad::kBuiltProgress;
                // Activation waits for a later frame even when it is allowed, which lets the
                // caller see the built progress and still cancel.
                continue;
            } catch (const DataError& error) {
                load->error = error.what();
            }
        } else if (load->allowActivation) {
            Activate(*load, *built);
        } else {
            continue;
        }
        // After an activation this is an emptied shell, after a cancelled load the whole built
        // tree, and after a failed build null, which `Destroy` ignores.
        Destroy(built);
        load->done = true;
        Guarded("a scene load's handler", [&done = *load] { done.OnDone.Raise(done); });
    }
    std::erase_if(mLoads, [](const PendingLoad& pending) { return pending.load->done; });
}

void World::Activate(SceneLoad& load, SceneObject& built)
{
    // Scenes go from the back until the first is left, which is the "Persistent" one that the
    // constructor adds: of Persistent, A and B, first B goes, then A.
    while (load.mode == LoadMode::Single && mScenes.size() > 1)
        UnloadNow(*mScenes.back());
    Scene& scene = *mScenes.emplace_back(std::make_unique<Scene>(*this, built.Name(), true));
    if (load.mode == LoadMode::Single)
        mActiveScene = &scene;

    // The roots wake together, so that each one's `OnEnable` finds all the others created.
    SceneObject& holder = scene.Holder();
    // With the flag still set, `PropagateActivity` would see no change at the holder and would not
    // reach the new roots.
    holder.mActiveInHierarchy = false;
    while (built.ChildCount() > 0)
        holder.Link(built.Child(0).Unlink());
    holder.RefreshActivity();

    load.scene = &scene;
    load.progress = 1;
    Guarded("a scene-loaded handler", [&] { OnSceneLoaded.Raise(scene, load.mode); });
}

void World::UnloadNow(Scene& scene)
{
    // The whole scene is disabled before any of it goes, so that `OnDisable` can still reach the other roots.
    SceneObject& holder = scene.Holder();
    holder.SetActive(false);
    while (holder.ChildCount() > 0)
        DestroyNow(holder.Child(0));
    scene.Expire();
    const auto place = std::ranges::find(mScenes, &scene, &std::unique_ptr<Scene>::get);
    mGraveyard.push_back(std::move(*place));
    mScenes.erase(place);
    // `CreateObject` and `Clone` put parentless objects into the active scene, so it must not stay
    // on one that is gone.
    if (mActiveScene == &scene)
        mActiveScene = mScenes.back().get();
}

} // namespace engine

/*
 * Runs the frame in a fixed order and keeps the lists of components that wait for their start or
 * want updates. `Step` begins the frame's time, and `RunFrame` goes through phases, loads, starts,
 * fixed steps and updates, with destruction at the end. `Enlist` puts a component into
 * `mPendingStarts` first; `RunStarts` calls it again to enter the component into `mUpdating`.
 * `gCurrent` is the world that functions such as `Instantiate` work on.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

World* gCurrent = nullptr;

} // namespace

World::World(const Clock* clock) : mAssets(*this), mDormant(*this, "Dormant", false)
{
    Time::Reset(clock);
    MakeCurrent();
    // This scene must come first: `Activate` spares the scene at the front and the destructor
    // empties it last.
    mScenes.push_back(std::make_unique<Scene>(*this, "Persistent", true));
    mActiveScene = mScenes.emplace_back(std::make_unique<Scene>(*this, "Untitled", true)).get();
}

World::~World()
{
    // Hooks that run during the teardown may ask for `World::Current()`, which has to be this
    // world.
    MakeCurrent();
    // The objects that outlive scenes go last, since the others call on them as they are destroyed.
    for (std::size_t i = mScenes.size(); i-- > 0;) {
        // Objects that a hook creates without a parent then land in the scene being emptied, where
        // this loop destroys them too.
        mActiveScene = mScenes[i].get();
        while (mActiveScene->Holder().ChildCount() > 0)
            DestroyNow(mActiveScene->Holder().Child(mActiveScene->Holder().ChildCount() - 1));
    }
    mScheduler.Clear();
    mGraveyard.clear();
    Dormant().mChildren.clear();
    mAssets.Clear();
    // Systems go in reverse order of their adding, so a later one can still use an earlier one.
    // Each leaves the list before its destructor runs.
    while (!mSystems.empty()) {
        const std::unique_ptr<Tracked> last = std::move(mSystems.back().second);
        mSystems.pop_back();
    }
    gCurrent = nullptr;
    Time::Reset(nullptr);
}

World& World::Current()
{
    if (!gCurrent)
        throw std::logic_error("there is no world");
    return *gCurrent;
}

bool World::Exists()
{
    return gCurrent != nullptr;
}

void World::MakeCurrent()
{
    gCurrent = this;
    mScheduler.MakeCurrent();
}

void World::Step()
{
    Time::BeginFrame();
    RunFrame();
}

void World::RunFrame()
{
    MakeCurrent();
    RunPhase(FramePhase::Input);
    RunPhase(FramePhase::Network);
    AdvanceLoads();
    // Objects of a scene activated just above get their `OnStart` before their first update.
    RunStarts();
    // A frame may hold no fixed step or several. Starting components after each one means that
    // what a step creates is ready for the next.
    while (Time::NextFixedStep()) {
        RunUpdates(Component::kFixed, &Component::OnFixedUpdate);
        RunPhase(FramePhase::Physics);
        mScheduler.Resume(Wait::Kind::FixedStep);
        RunStarts();
    }
    RunUpdates(Component::kFrame, &Component::OnUpdate);
    mScheduler.Resume(Wait::Kind::Frame);
    mScheduler.RunDueCalls();
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animators);
    RunPhase(FramePhase::Constraints);
    // What was made during the frame starts now, so that it is never drawn half set up.
    RunStarts();
    RunUpdates(Component::kLate, &Component::OnLateUpdate);
    RunPhase(FramePhase::Effects);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Draw);
    mScheduler.Resume(Wait::Kind::FrameEnd);
    RunPhase(FramePhase::Flush);
    RunDestruction();
}

Tracked* World::FindSystem(std::type_index type) const
{
    for (const auto& [held, system] : mSystems) {
        if (held.name() == type.name())
            return system.get();
    }
    return nullptr;
}

Tracked& World::AddSystem(std::type_index type, std::unique_ptr<Tracked> system)
{
    // The list holds pointers, so the reference stays good as more systems are added.
    return *mSystems.emplace_back(type, std::move(system)).second;
}

void World::Enlist(Component& component)
{
    if (!component.mStarted) {
        mPendingStarts.emplace_back(&component);
        return;
    }
    for (std::size_t kind = 0; kind < Component::kUpdateKinds; ++kind) {
        // `mListed` keeps a component from entering a list twice, which would run its hook twice a
        // frame.
        if (component.mWanted[kind] && !std::exchange(component.mListed[kind], true))
            mUpdating[kind].emplace_back(&component);
    }
}

void World::RunPhase(FramePhase phase)
{
    Guarded("the frame", [&] { On(phase).Raise(); });
}

void World::RunStarts()
{
    // The size is read on each turn, so a component created in an `OnStart` is started in this
    // same pass.
    for (std::size_t i = 0; i < mPendingStarts.size(); ++i) {
        Component* component = mPendingStarts[i];
        // A component listed twice is caught by `mStarted`. One that is not running is dropped
        // with the list and not kept for later.
        if (!component || !component->mRunning || component->mStarted || component->mDoomed ||
            component->Object().IsBeingDestroyed())
            continue;
        // `Enlist` reads this flag to choose its list, so it is set first; otherwise the component
        // would go back among the pending starts.
        component->mStarted = true;
        Enlist(*component);
        component->Run(&Component::OnStart);
    }
    mPendingStarts.clear();
}

void World::RunUpdates(Component::UpdateKind kind, void (Component::*hook)())
{
    std::vector<Ref<Component>>& list = mUpdating[kind];
    // With three components listed, a fourth that a hook enlists waits for the next pass. Entries
    // are removed after the loop, so the indexes hold.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (Component* component = list[i]; component && component->mRunning)
            component->Run(hook);
    }
    std::erase_if(list, [kind](Component* component) {
        // Clearing the flag along with the entry lets `Enlist` add the component again once it
        // wants updates.
        if (component)
            component->mListed[kind] = component->mRunning && component->mWanted[kind];
        return !component || !component->mListed[kind];
    });
}

Ref<SceneObject> World::Find(std::string_view path, Search search) const
{
    for (const auto& scene : mScenes) {
        if (Ref<SceneObject> found = scene->Holder().FindDescendant(path, search))
            return found;
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> World::FindAllWithTag(std::string_view tag, Search search) const
{
    std::vector<Ref<SceneObject>> found;
    for (const auto& scene : mScenes) {
        scene->Holder().Walk(search, [&](SceneObject& object) {
            if (object.Tag() == tag)
                found.emplace_back(&object);
        });
    }
    return found;
}

Ref<SceneObject> World::FindWithTag(std::string_view tag, Search search) const
{
    // This walks all scenes even when the first object matches, so it costs as much as
    // `FindAllWithTag`.
    const std::vector<Ref<SceneObject>> found = FindAllWithTag(tag, search);
    return found.empty() ? nullptr : found.front();
}

} // namespace engine

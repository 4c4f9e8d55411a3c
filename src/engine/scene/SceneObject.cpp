/*
 * Keeps the tree of objects: lookup by path, sibling order, moves between parents, attached
 * components and the activity passed down. `Link` and `Unlink` change the structure without
 * running hooks; their callers then settle the flags with `RefreshActivity` and tell the parents
 * through `NotifyChildrenChanged`. Hooks may change the tree again, so the loops that run them
 * work on gathered lists or by index.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : mWorld(world), mName(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const
{
    return Parent() ? Parent()->Path() + '/' + mName : mName;
}

void SceneObject::SetLayerRecursively(Layer layer)
{
    Walk(Search::IncludeInactive, [layer](SceneObject& object) { object.mLayer = layer; });
}

Scene& SceneObject::GetScene() const
{
    // The climb uses `mParent`, not `Parent()`, because the scene is recorded on the hidden object
    // above the roots, which `Parent()` leaves out.
    return mParent ? mParent->GetScene() : *Ref<Scene>(mScene);
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(mActive, active) == active)
        return;
    RefreshActivity();
    if (mParent)
        mParent->NotifyChildrenChanged();
}

bool SceneObject::IsBeingDestroyed() const
{
    return mDoomed || (mParent && mParent->IsBeingDestroyed());
}

SceneObject& SceneObject::Root()
{
    return Parent() ? Parent()->Root() : *this;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep)
{
    // Going under a descendant would close a loop and cut the whole subtree off from its scene.
    if (parent && parent->IsWithin(*this))
        Log::Error("{}: an object cannot be put under itself", Path());
    else
        MoveUnder(parent ? *parent : GetScene().Holder(), keep);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const
{
    std::vector<Ref<SceneObject>> children;
    children.reserve(mChildren.size());
    for (const auto& child : mChildren)
        children.emplace_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const
{
    // This works for a scene's roots too, since they are children of the hidden holder. The holder
    // itself has no parent and must not be asked.
    const auto& siblings = mParent->mChildren;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    SceneObject& parent = *mParent;
    const auto from = parent.mChildren.begin() + SiblingIndex();
    const auto to = parent.mChildren.begin() + std::clamp(index, 0, parent.ChildCount() - 1);
    if (from == to)
        return;
    // With A, B, C, D, moving B to index 3 shifts C and D left and gives A, C, D, B. Moving D to
    // index 1 takes the other branch and gives A, D, B, C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    parent.NotifyChildrenChanged();
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (const auto& child : mChildren) {
        // Siblings may share a name. If the first "A" has no "B" below it, the search for "A/B"
        // goes on to the next "A".
        if (child->mName != path.substr(0, slash))
            continue;
        if (slash == std::string_view::npos)
            return child.get();
        if (Ref<SceneObject> found = child->FindChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view path, Search search) const
{
    const std::size_t slash = path.find('/');
    for (const auto& child : mChildren) {
        if (!child->mActive && search == Search::ActiveOnly)
            continue;
        if (child->mName == path.substr(0, slash)) {
            const Ref<SceneObject> found =
                slash == std::string_view::npos ? Ref(child.get()) : child->FindChild(path.substr(slash + 1));
            // `FindChild` ignores activity, so what it finds is checked here against the search.
            if (found && (search == Search::IncludeInactive || found->mActiveInHierarchy))
                return found;
        }
        // The whole path is tried again further down, because its first name may sit at any depth.
        if (Ref<SceneObject> found = child->FindDescendant(path, search))
            return found;
    }
    return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    Component& attached = *mComponents.emplace_back(std::move(component));
    // The owner is set before `Create`, since `OnCreate` may ask for the object, as `SelfDestruct`
    // does. The reference stays good if a hook attaches more components, because the vector holds
    // pointers.
    attached.mObject = this;
    attached.Create();
    attached.Refresh();
    return attached;
}

SceneObject& SceneObject::Link(std::unique_ptr<SceneObject> child)
{
    child->mParent = this;
    // The cached matrix, if there is one, was built for the former place in the tree.
    child->InvalidateTransform();
    return *mChildren.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Unlink()
{
    // The caller becomes the owner of the subtree, and dropping the result would delete it.
    const auto place = mParent->mChildren.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    mParent->mChildren.erase(place);
    mParent = nullptr;
    return self;
}

void SceneObject::MoveUnder(SceneObject& holder, Keep keep)
{
    if (&holder == mParent)
        return;
    // These depend on the former parent, so they are read before `Unlink` clears it.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SceneObject& former = *mParent;
    holder.Link(Unlink());
    if (keep == Keep::WorldTransform) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a holder scaled by 4 becomes a local scale of 0.5. If the
        // holder is flat along an axis, no local scale can bring the old size back, so the local
        // scale stays as it was.
        const Vec3 inherited = holder.WorldScale();
        if (inherited.x * inherited.y * inherited.z != 0)
            SetLocalScale(scale / inherited);
    }
    // A hook may destroy components further on in this list, so the references are tested again
    // before the call.
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        if (component && component->mCreated)
            component->Run(&Component::OnParentChanged);
    }
    RefreshActivity();
    former.NotifyChildrenChanged();
    holder.NotifyChildrenChanged();
}

void SceneObject::RefreshActivity()
{
    // Hooks may rearrange the tree, so the flags are settled before the first of them runs.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // Creation is finished for the whole group before the first `Refresh`, so that an `OnEnable`
    // finds the others created. The flag is read afresh for each component, because an earlier
    // hook may have switched it.
    for (Component* component : affected) {
        if (component->mObject->mActiveInHierarchy)
            component->Create();
        else
            component->StopAllSequences();
    }
    for (Component* component : affected)
        component->Refresh();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected)
{
    // A tree without a parent counts as active only if it is a scene's holder. A copy that
    // `World::Clone` is still building therefore stays inactive until it is linked.
    const bool active = mActive && (mParent ? mParent->mActiveInHierarchy : mScene != nullptr);
    // An unchanged flag ends the descent, since the flags below were settled against the same
    // value. `World::Activate` has to clear the holder's flag for this reason before it links new
    // roots.
    if (std::exchange(mActiveInHierarchy, active) == active)
        return;
    for (const auto& component : mComponents)
        affected.push_back(component.get());
    for (const auto& child : mChildren)
        child->PropagateActivity(affected);
}

void SceneObject::NotifyChildrenChanged()
{
    // The hook may attach components and make the vector reallocate, which an index survives and
    // an iterator does not.
    for (std::size_t i = 0; i < mComponents.size(); ++i) {
        if (mComponents[i]->mCreated && !mComponents[i]->mRetired)
            mComponents[i]->Run(&Component::OnChildrenChanged);
    }
}

} // namespace engine

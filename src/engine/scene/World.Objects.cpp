/*
 * Creates, copies and destroys objects and components. `Clone` builds a detached copy, links it,
 * redirects its references through a `CloneMap` and only then lets it wake by `RefreshActivity`.
 * `DestroyLater` queues a destruction that `RunDestruction` carries out at the end of the frame.
 * There `DestroyNow` retires components, expires references and moves the remains to `mGraveyard`,
 * which is emptied last.
 */
#include "engine/scene/World.h"
#include "engine/scene/ComponentType.h"

#include <unordered_map>

namespace engine {
namespace {

/// Points the references of a copied subtree at the copies of what they pointed at.
class CloneMap final : public RefVisitor {
public:
    void Add(const Tracked& original, Tracked& copy) { mCopies[&original] = &copy; }

    Tracked* Visit(Tracked* target, bool) override
    {
        // A reference from one copied object to another follows to the copy, while one that leads
        // out of the subtree, or is null, is kept as it is.
        const auto copy = mCopies.find(target);
        return copy != mCopies.end() ? copy->second : target;
    }

private:
    std::unordered_map<const Tracked*, Tracked*> mCopies;
};

} // namespace

Ref<SceneObject> World::CreateObject(std::string name, SceneObject* parent)
{
    SceneObject& holder = parent ? *parent : mActiveScene->Holder();
    SceneObject& object = holder.Link(std::make_unique<SceneObject>(*this, std::move(name)));
    object.RefreshActivity();
    holder.NotifyChildrenChanged();
    return &object;
}

Ref<SceneObject> World::Clone(const SceneObject& original, SceneObject* parent, const Placement* placement)
{
    CloneMap copies;
    std::vector<std::pair<const ComponentType*, Component*>> components;
    const auto copyTree = [&](const auto& self, const SceneObject& source) -> std::unique_ptr<SceneObject> {
        auto copy = std::make_unique<SceneObject>(*this, source.mName);
        copies.Add(source, *copy);
        copy->mTag = source.mTag;
        copy->mLayer = source.mLayer;
        copy->mActive = source.mActive;
        // The transform is written without the setters, since a new object is stale already and
        // has no children to mark.
        copy->mLocalPosition = source.mLocalPosition;
        copy->mLocalRotation = source.mLocalRotation;
        copy->mLocalScale = source.mLocalScale;
        for (const auto& component : source.mComponents) {
            // A component without a registered type cannot be copied and is left out of the clone.
            if (const ComponentType* type = component->Type()) {
                Component& twin = copy->Attach(type->Copy(*component));
                copies.Add(*component, twin);
                components.emplace_back(type, &twin);
            }
        }
        for (const auto& child : source.mChildren)
            copy->Link(self(self, *child));
        return copy;
    };

    SceneObject& holder = parent ? *parent : mActiveScene->Holder();
    const Ref<SceneObject> root = &holder.Link(copyTree(copyTree, original));
    // Redirecting waits until the whole tree is copied, because a field may point at something
    // that the walk reaches later.
    for (const auto& [type, component] : components) {
        for (const FieldType& field : type->fields)
            field.visitRefs(field.address(*component), copies);
    }
    // World placement needs the new parent, so it follows `Link`. It comes before
    // `RefreshActivity` so that `OnCreate` and `OnEnable` find the object in place.
    if (placement) {
        root->SetPosition(placement->position);
        root->SetRotation(placement->rotation);
    }
    root->RefreshActivity();
    holder.NotifyChildrenChanged();
    return root;
}

void World::DestroyLater(SceneObject& object)
{
    // The mark is set at once, though the object goes later, so `IsBeingDestroyed` answers true
    // for the rest of the frame and `RunStarts` passes the subtree over.
    object.mDoomed = true;
    mPendingDestruction.emplace_back(&object, [this, &object] { DestroyNow(object); });
}

void World::DestroyLater(Component& component)
{
    component.mDoomed = true;
    mPendingDestruction.emplace_back(&component, [this, &component] { DestroyNow(component); });
}

void World::DestroyNow(SceneObject& object)
{
    object.mDoomed = true;
    // A hook may hang something new under the object, so go on until nothing is left to retire.
    for (bool more = true; more && object.IsAlive();) {
        more = false;
        for (Component* component : object.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
            // An earlier `Retire` in this pass may have destroyed a listed component or moved it
            // out of the object, and then it is not this call's to retire.
            if (component && !component->mRetired && component->Object().IsWithin(object)) {
                component->Retire();
                more = true;
            }
        }
    }
    // A hook may have destroyed this very object, in which case the inner call has done the rest.
    if (!object.IsAlive())
        return;
    object.Walk(Search::IncludeInactive, [](SceneObject& dead) {
        // Expiring ends the references while the memory stays in place, so code further up the
        // stack can still return through these objects.
        dead.Expire();
        dead.mActiveInHierarchy = false;
        for (const auto& component : dead.mComponents)
            component->Expire();
    });
    // `Unlink` clears `mParent`, so the parent is kept for the notice that follows. Its hooks then
    // see the child gone.
    SceneObject& parent = *object.mParent;
    mGraveyard.push_back(object.Unlink());
    parent.NotifyChildrenChanged();
}

void World::DestroyNow(Component& component)
{
    component.Retire();
    // Retiring may run a hook that destroys this component in a nested call.
    if (!component.IsAlive())
        return;
    component.Expire();
    auto& siblings = component.Object().mComponents;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    mGraveyard.push_back(std::move(*place));
    siblings.erase(place);
}

void World::RunDestruction()
{
    // The size is read again on each turn, so what a hook queues here is destroyed in the same
    // frame.
    for (std::size_t i = 0; i < mPendingDestruction.size(); ++i)
        mPendingDestruction[i]();
    mPendingDestruction.clear();
    mGraveyard.clear();
}

Ref<SceneObject> Instantiate(const SceneObject* original, SceneObject* parent)
{
    return World::Current().Clone(*Ref(original), parent, nullptr);
}

Ref<SceneObject> Instantiate(const SceneObject* original, const Vec3& position, const Quat& rotation,
                             SceneObject* parent)
{
    const World::Placement placement{position, rotation};
    return World::Current().Clone(*Ref(original), parent, &placement);
}

void Destroy(SceneObject* object, double afterSeconds)
{
    if (object)
        Destroy(*object, afterSeconds);
}

void Destroy(SceneObject& object, double afterSeconds)
{
    // When the delay is over, the object is queued like any other and goes at the end of that
    // frame.
    if (afterSeconds > 0)
        Scheduler::Current().CallAfter(afterSeconds, {&object, [&object] { Destroy(object); }});
    else
        object.GetWorld().DestroyLater(object);
}

void DestroyComponent(Component* component)
{
    if (component)
        component->Object().GetWorld().DestroyLater(*component);
}

} // namespace engine

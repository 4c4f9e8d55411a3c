#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

#include <memory>

namespace engine {

class Component;
class Scene;
class World;

/// Whether a search looks into inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays as it is when an object gets another parent.
enum class Keep { LocalTransform, WorldTransform };

/// A node of a scene: a name, a transform, ordered children and components. A template is such a tree too, kept
/// dormant. Searches go depth-first.
class SceneObject final : public Tracked {
public:
    /// Use `World::CreateObject` or `Instantiate`.
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The names from the scene's root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    Layer GetLayer() const { return mLayer; }
    void SetLayer(Layer layer) { mLayer = layer; }
    void SetLayerRecursively(Layer layer);
    World& GetWorld() const { return mWorld; }
    Scene& GetScene() const;

    bool IsActive() const { return mActive; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool active);
    /// It or an ancestor will be destroyed at the end of this frame.
    bool IsBeingDestroyed() const;

    /// Null for a root of its scene.
    SceneObject* Parent() const { return mParent && mParent->mParent ? mParent : nullptr; }
    SceneObject& Root();
    /// With null, it becomes a root of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldTransform);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return int(mChildren.size()); }
    SceneObject& Child(int index) const { return *mChildren.at(index); }
    /// A copy, safe to walk while changing the tree.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// The child at "Name" or "Name/Name", active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first descendant, at any depth, whose path ends in "Name" or "Name/Name".
    Ref<SceneObject> FindDescendant(std::string_view path, Search search = Search::IncludeInactive) const;

    /// Calls `visit(SceneObject&)` on this object and its descendants, which it must not rearrange.
    template <class F>
    void Walk(Search search, F&& visit)
    {
        visit(*this);
        for (const auto& child : mChildren) {
            if (child->mActive || search == Search::IncludeInactive)
                child->Walk(search, visit);
        }
    }

    const Vec3& LocalPosition() const { return mLocalPosition; }
    const Quat& LocalRotation() const { return mLocalRotation; }
    const Vec3& LocalScale() const { return mLocalScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    const Mat4& WorldMatrix() const;
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    /// The product of the scales from the root down, signs included.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void LookAt(const Vec3& point, const Vec3& up = kUp);
    Vec3 TransformPoint(const Vec3& local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(const Vec3& world) const;
    /// Changes whenever the world matrix may have, so that a system can skip what stands still.
    std::uint32_t TransformVersion() const;

    /// On an active object, runs `OnCreate` and `OnEnable` before it returns.
    template <class T>
    Ref<T> AddComponent()
    {
        return static_cast<T*>(&Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

    /// `T` may be a base class or an interface, here and below.
    template <class T>
    Ref<T> GetComponent() const
    {
        for (const auto& component : mComponents) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }

    /// Looks at this object first, as do the two below.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const
    {
        Ref<T> found = GetComponent<T>();
        for (auto child = mChildren.begin(); !found && child != mChildren.end(); ++child) {
            if ((*child)->mActive || search == Search::IncludeInactive)
                found = (*child)->GetComponentInChildren<T>(search);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly)
    {
        std::vector<Ref<T>> found;
        Walk(search, [&found](SceneObject& object) { object.CollectComponents(found); });
        return found;
    }

    template <class T>
    Ref<T> GetComponentInParent() const
    {
        Ref<T> found = GetComponent<T>();
        return found || !mParent ? found : mParent->GetComponentInParent<T>();
    }

private:
    friend class Scene;
    friend class World;

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const
    {
        for (const auto& component : mComponents) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
        }
    }

    /// Links a child without running any hook; `RefreshActivity` follows.
    SceneObject& Link(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Unlink();
    void MoveUnder(SceneObject& holder, Keep keep);
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void NotifyChildrenChanged();
    void InvalidateTransform();

    World& mWorld;
    /// A scene's roots hang under a hidden object, the only kind with no parent and with `mScene` set.
    SceneObject* mParent = nullptr;
    Scene* mScene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::string mName;
    std::string mTag;
    Layer mLayer;
    bool mActive = true;
    bool mActiveInHierarchy = false;
    bool mDoomed = false;

    Vec3 mLocalPosition{0};
    Quat mLocalRotation = kNoRotation;
    Vec3 mLocalScale{1};
    mutable bool mTransformStale = true;
    mutable std::uint32_t mTransformVersion = 0;
    mutable Mat4 mWorldMatrix{1};
};

} // namespace engine

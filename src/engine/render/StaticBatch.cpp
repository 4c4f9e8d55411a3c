/*
 * Joins many still meshes into a few merged geometries that are drawn with the batch object's own
 * matrix. The first Prepare gathers the members and merges them; later ones only look for members
 * that have changed, let them go and merge the rest again. Draw then adds what Merge left in
 * mGroups. A renderer's mBatched flag is set while it is a member and has to be cleared whenever
 * it leaves. New or returning meshes are taken in only after the batch has been disabled, which
 * makes the next Prepare gather afresh.
 */
#include "engine/render/StaticBatch.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ComponentType.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

REGISTER_COMPONENT(StaticBatch)

void StaticBatch::OnDisable()
{
    Renderer::OnDisable();
    for (const Member& member : std::exchange(mMembers, {})) {
        if (member.renderer)
            member.renderer->mBatched = false;
    }
    mGroups.clear();
    mGathered = false;
}

void StaticBatch::Prepare()
{
    if (!std::exchange(mGathered, true)) {
        Gather();
        Merge();
        return;
    }
    // Released members are emptied first and erased together, so several changes in one frame cost
    // a single merge.
    for (Member& member : mMembers) {
        if (member.renderer && HasChanged(member))
            std::exchange(member.renderer, nullptr)->mBatched = false;
    }
    if (std::erase_if(mMembers, [](const Member& member) { return !member.renderer; }) > 0)
        Merge();
}

void StaticBatch::Draw(DrawList& list) const
{
    for (const Group& group : mGroups) {
        for (const Geometry& geometry : group.geometry)
            list.AddMesh(geometry, Object().WorldMatrix(), group.material.get());
    }
}

// A merged draw has one material, one layer and no colour of its own, so whatever needs a separate
// queue, blending or emission stays out. An opaque tint is allowed because Merge writes it into
// the vertices.
bool StaticBatch::CanMerge(const MeshRenderer& renderer) const
{
    return renderer.IsActiveAndEnabled() && renderer.mMesh && !renderer.mQueue && renderer.mColor.a >= 1 &&
           renderer.mEmission == Color::Black() && renderer.UsedMaterial().Queue() <= RenderQueue::kLastOpaque &&
           renderer.Object().GetLayer() == Object().GetLayer();
}

// The matrix from the renderer's space to the batch's, gathered from the child upward. A child at
// x = 1 under a parent at x = 2 with scale 2 ends at 2 + 2 * 1 = 4. A renderer on the batch object
// itself gets the identity.
Mat4 StaticBatch::PlacementOf(const MeshRenderer& renderer) const
{
    // Built from the local transforms, so that it is exactly the same however the whole has moved.
    Mat4 placement(1);
    for (const SceneObject* object = &renderer.Object(); object && object != &Object(); object = object->Parent()) {
        placement = glm::translate(Mat4(1), object->LocalPosition()) * glm::mat4_cast(object->LocalRotation()) *
                    glm::scale(Mat4(1), object->LocalScale()) * placement;
    }
    return placement;
}

// Must not be called for a member whose renderer is empty.
bool StaticBatch::HasChanged(Member& member) const
{
    const MeshRenderer& renderer = *member.renderer;
    if (!CanMerge(renderer) || renderer.mMesh != member.mesh || renderer.mMaterial != member.material ||
        renderer.mColor != member.color)
        return true;
    const std::uint32_t version = renderer.Object().TransformVersion();
    // The version is a cheap first test, and the placement is built only when it differs. Storing
    // the new version at once means that one move of the whole costs one comparison for each
    // member, not one in each frame.
    return std::exchange(member.transformVersion, version) != version && PlacementOf(renderer) != member.placement;
}

void StaticBatch::Gather()
{
    for (const Ref<MeshRenderer>& renderer : Object().GetComponentsInChildren<MeshRenderer>()) {
        // A renderer that another batch already holds stays with it.
        if (!CanMerge(*renderer) || renderer->mBatched)
            continue;
        renderer->mBatched = true;
        mMembers.push_back({renderer, renderer->mMesh, renderer->mMaterial, renderer->mColor, PlacementOf(*renderer),
                            renderer->Object().TransformVersion()});
    }
    // Stages are seen from -z, and what is near hides what is far before that is shaded.
    std::ranges::stable_sort(mMembers, {}, [](const Member& member) { return member.placement[3].z; });
}

void StaticBatch::Merge()
{
    // Starts over with new geometry, because Device::StorageOf uploads a geometry once and would
    // miss edits made in place.
    mGroups.clear();
    for (const Member& member : mMembers) {
        const Asset<Material>& material = member.material ? member.material : Material::DefaultToon();
        // Groups keep the order in which their first members come, and so the near-to-far order of
        // Gather.
        auto group = std::ranges::find(mGroups, material, &Group::material);
        if (group == mGroups.end())
            group = mGroups.insert(group, {material});
        for (const Geometry& geometry : member.mesh->Built()) {
            Geometry& merged = GeometryFor(group->geometry, geometry.texture);
            merged.Append(geometry, member.placement);
            // Only the vertices just appended, already copies, are tinted; the mesh keeps its own
            // colours for its other users.
            for (MeshVertex& vertex : std::span(merged.vertices).last(geometry.vertices.size())) {
                if (vertex.tinted)
                    vertex.color = Rgba8::From(vertex.color.ToColor() * member.color);
            }
        }
    }
}

} // namespace engine

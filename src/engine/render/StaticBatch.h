#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

/// Merges the opaque meshes below it, as they are when first drawn, into one draw for each material and sprite. The
/// whole may move. A member that moves, changes or is switched off leaves the batch and is drawn by itself again.
class StaticBatch final : public Renderer {
private:
    /// What a member looked like when it was merged.
    struct Member {
        Ref<MeshRenderer> renderer;
        Asset<Mesh> mesh;
        Asset<Material> material;
        Color color;
        Mat4 placement;
        std::uint32_t transformVersion;
    };
    struct Group {
        Asset<Material> material;
        std::vector<Geometry> geometry;
    };

    void OnDisable() override;
    void Prepare() override;
    void Draw(DrawList& list) const override;

    bool CanMerge(const MeshRenderer& renderer) const;
    Mat4 PlacementOf(const MeshRenderer& renderer) const;
    bool HasChanged(Member& member) const;
    void Gather();
    void Merge();

    std::vector<Member> mMembers;
    std::vector<Group> mGroups;
    bool mGathered = false;
};
BOOST_DESCRIBE_STRUCT(StaticBatch, (Component), ())

} // namespace engine

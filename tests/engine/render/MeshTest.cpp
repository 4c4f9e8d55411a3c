/*
 * Builds meshes from short texts and checks their geometry by numbers, without drawing. Build
 * spawns a MeshRenderer and returns its first geometry, from which the tests take the bounds or,
 * through VolumeOf, the enclosed volume. The volume serves as a single check of size, closedness
 * and direction of the triangles.
 */
#include "engine/render/MeshRenderer.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class Meshes : public WorldTest {
protected:
    Geometry Build(const std::string& yaml)
    {
        // Malformed text throws DataError out of this call, which the last test relies on.
        return Spawn("MeshRenderer: {mesh: " + yaml + "}")->GetComponent<MeshRenderer>()->mMesh->Built().at(0);
    }
};

/// Right only for a closed surface whose triangles all face outward.
float VolumeOf(const Geometry& geometry)
{
    float volume = 0;
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto at = [&](std::size_t corner) { return geometry.vertices[geometry.indices[i + corner]].position; };
        // Adds the signed volume of the tetrahedron between the origin and the triangle. Faces
        // turned away from the origin add and those turned towards it subtract, so the sum is
        // right wherever the shape stands, and a triangle facing the wrong way spoils it.
        volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
    }
    return volume;
}

TEST_F(Meshes, ShapesAreClosedFaceOutwardAndHaveTheirVolume)
{
    // size is the full extent. The sphere has radii 1, 2 and 0.5, whose product is 1, and the
    // torus a tube radius of 0.5 on a ring of 2, giving 2 * pi^2 * 2 * 0.25. The last box holds 2,
    // doubled by the mirror and tripled by count; its negative scale would turn the volume
    // negative if the triangles were not turned back.
    const std::pair<const char*, float> cases[] = {
        {"{shape: Sphere, size: [2, 4, 1], segments: 64}", 4 * kPi / 3},
        {"{shape: Dome, size: [2, 1, 2], segments: 64}", 2 * kPi / 3},
        {"{shape: Capsule, size: [2, 5, 2], segments: 64}", 3 * kPi + 4 * kPi / 3},
        {"{shape: Box, size: [1, 2, 3], stripes: 5}", 6},
        {"{shape: Box, size: 2, round: 0.2}", 7.78f},
        {"{shape: Cylinder, size: 2, segments: 64, stripes: 8}", 2 * kPi},
        {"{shape: Cone, size: [2, 3, 2], segments: 64}", kPi},
        {"{shape: Pear, size: 2, taper: 1, segments: 64}", 4 * kPi / 3},
        {"{shape: Torus, size: [5, 1, 5], segments: 64}", kPi * kPi},
        {"{shape: Lathe, profile: [[0, 0], [1, 0], [1, 2], [0, 2]], segments: 64}", 2 * kPi},
        {"{shape: Tube, path: [[0, 0, 0], [0, 50, 0]], thickness: 1, segments: 64}", 12.5f * kPi},
        {"{shape: Box, position: [3, 0, 0], scale: [1, -2, 1], mirror: true, count: 3, step: [0, 0, 2]}", 12},
    };
    for (const auto& [yaml, volume] : cases)
        EXPECT_NEAR(VolumeOf(Build(yaml)), volume, volume * 0.02f) << yaml;
}

TEST_F(Meshes, PartsArePlacedWithinTheirParents)
{
    // The brick spans x 4 to 6. The parent turns x into y and lifts it by 10, giving y 14 to 16;
    // moving before turning would put it elsewhere.
    assets.Add("brick", "{type: Mesh, shape: Box, size: [2, 1, 1], position: [5, 0, 0]}");
    const Bounds bounds = Build("{position: [0, 10, 0], rotation: [0, 0, 90], parts: [brick]}").bounds;
    EXPECT_LT(glm::distance(bounds.min, Vec3(-0.5f, 14, -0.5f)), 0.001f);
    EXPECT_LT(glm::distance(bounds.max, Vec3(0.5f, 16, 0.5f)), 0.001f);
}

TEST_F(Meshes, AShapeThatCannotBeBuiltIsRefusedWhenRead)
{
    // Among these are a tube of a single point, a mesh with neither shape nor parts, and a bad
    // count inside a nested part.
    for (const char* yaml : {"{shape: Cutout}", "{shape: Lathe}", "{shape: Tube, path: [[0, 0, 0]]}", "{size: 2}",
                             "{shape: Box, size: 0}", "{parts: [{shape: Sphere, segments: 9999}]}"})
        EXPECT_THROW(Build(yaml), DataError) << yaml;
}

} // namespace
} // namespace engine

/*
 * Fits cosmetic models to a rig: prefixed objects get constraints that follow the bones of the
 * same names, and tagged geometry is switched on or off. `AutoConstraints` does the binding for a
 * fixed list at start.
 */
#include "game/playfield/avatar/Rigging.h"

#include "engine/animation/TransformConstraint.h"
#include "engine/core/Strings.h"
#include "game/app/BF_Logger.h"

namespace game {
namespace {

// Looks at direct children only and ignores case, so "Geo_Body" matches too; the first match wins.
Ref<SceneObject> FindGeometryRoot(const SceneObject& model)
{
    for (const Ref<SceneObject>& child : model.Children()) {
        if (ToLower(child->Name()).starts_with("geo_"))
            return child;
    }
    return nullptr;
}

} // namespace

REGISTER_COMPONENT(AutoConstraints)

void BindBones(SceneObject& model, SceneObject& rig, std::string_view prefix)
{
    model.Walk(Search::IncludeInactive, [&](SceneObject& object) {
        if (!object.Name().starts_with(prefix))
            return;
        // A gun or a portal hangs under the rig, where the search may find its own bone.
        const Ref<SceneObject> bone = rig.FindDescendant(object.Name());
        // Without the identity test such an object would follow itself. Objects with no
        // counterpart in the rig stay unconstrained.
        if (bone && bone.Get() != &object)
            object.AddComponent<TransformConstraint>()->mSource = bone;
    });
}

void HideCoveredParts(SceneObject& model, const std::vector<BFM_Enums::PlayerHideFlag>& covered)
{
    const Ref<SceneObject> geometry = FindGeometryRoot(model);
    if (!geometry) {
        BF_Logger::LogWarning("UpdateOutfitHideFlags: unable to find geo root for object: {}", model.Name());
        return;
    }
    for (const Ref<SceneObject>& part : geometry->Children()) {
        // Parts whose tag names no flag are left alone. The others are also switched back on once
        // their flag is no longer listed.
        if (const auto flag = EnumNamed<BFM_Enums::PlayerHideFlag>(part->Tag()))
            part->SetActive(std::ranges::find(covered, *flag) == covered.end());
    }
}

void AutoConstraints::OnStart()
{
    for (const Ref<SceneObject>& model : m_Constrained)
        BindBones(*model, *m_Parent, m_Prefix);
}

} // namespace game

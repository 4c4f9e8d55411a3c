/*
 * Changes scene objects, rects and images for screens, and answers small questions about the
 * display. A null object, rect, image or animator is accepted: the call then does nothing, or
 * answers false. No state is kept, apart from the shader report, which remembers what it has
 * already told.
 */
#include "game/app/StaticFunctions.h"
#include "engine/animation/Animator.h"
#include "engine/device/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/app/BF_Logger.h"
#include "game/app/debug/ShaderReport.h"

namespace game {

void StaticFunctions::SafeDestroyAllChildren(SceneObject* parent)
{
    if (!parent)
        return;
    // The loop walks its own copy, so it stays valid even if the parent's list changes while
    // children are deactivated and destroyed.
    const std::vector<Ref<SceneObject>> children = parent->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        (*child)->SetActive(false);
        Destroy(child->Get());
    }
}

void StaticFunctions::SetParentAndChildrenLayer(SceneObject* object, Layer layer)
{
    if (object)
        object->SetLayerRecursively(layer);
}

void StaticFunctions::AddParticleOrderInLayer(SceneObject* object, int amount)
{
    if (!object)
        return;
    for (const Ref<ParticleSystem>& particles :
         object->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive))
        particles->mSortingOrder += amount;
}

bool StaticFunctions::HasParameter(std::string_view name, const Animator* animator)
{
    return animator && animator->HasParameter(name);
}

void StaticFunctions::SetRectFull(RectTransform* rect)
{
    if (!rect)
        return;
    rect->SetPivot({0.5f, 0.5f});
    rect->FillParent();
}

void StaticFunctions::SetObjectRectFull(SceneObject* object)
{
    if (object)
        SetRectFull(&RectTransform::Of(*object));
}

void StaticFunctions::SetRectFullWidthTopAnchor(RectTransform* rect)
{
    if (!rect)
        return;
    // Both anchors lie on the parent's top edge and span its width. With the pivot at the top
    // centre, a change of height moves only the lower edge.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
}

void StaticFunctions::SetImageTransparency(Image* image, float alpha)
{
    if (image)
        image->SetAlpha(alpha);
}

Vec2 StaticFunctions::Position3DToPositionAnchored(const Vec3& position, Vec2 canvasSize)
{
    // Viewport coordinates run from 0 to 1, so subtracting 0.5 puts zero at the centre. A point at
    // (0.75, 0.5) on a 1920 x 1080 canvas gives (480, 0).
    return (Vec2(Camera::Main()->WorldToViewport(position)) - 0.5f) * canvasSize;
}

float StaticFunctions::GetScreenDPI()
{
    constexpr float kTypicalPhone = 300;
    const float reported = Display::Get().DotsPerInch();
    // A density of zero or less counts as unknown and gives 300.
    return reported > 0 ? reported : kTypicalPhone;
}

void StaticFunctions::OutputShaderDifferences()
{
    // Static, because the report has to remember earlier calls to stay silent about names it has
    // already given.
    static ShaderReport report;
    if (const std::optional<std::string> news = report.Update(RenderSystem::Current().LoadedShaders()))
        BF_Logger::LogWarning(*news);
}

} // namespace game

/*
 * Two components that act on the camera of their own object. One swaps the renderer's shared fog
 * setting when that camera begins and puts the old value back when it ends. The other adds the
 * camera to the main camera's stack at start, re-sorts the stack, and takes the camera out when
 * destroyed.
 */
#include "game/ui/rendering/CameraRenderFeature.h"

#include "engine/render/RenderSystem.h"

namespace game {

REGISTER_COMPONENT(CameraRenderFeature)
REGISTER_COMPONENT(AddCameraToStack)

void CameraRenderFeature::OnEnable()
{
    RenderSystem::Current().OnBeginCamera.Add(this, &CameraRenderFeature::OnBeginCamera);
    RenderSystem::Current().OnEndCamera.Add(this, &CameraRenderFeature::OnEndCamera);
}

void CameraRenderFeature::OnDisable()
{
    RenderSystem::Current().OnBeginCamera.RemoveAll(this);
    RenderSystem::Current().OnEndCamera.RemoveAll(this);
}

void CameraRenderFeature::OnBeginCamera(Camera& camera)
{
    // Fog is one setting for all cameras, so the old value is kept until this camera ends.
    if (&camera.Object() == &Object())
        mPreviousFogEnabled = std::exchange(RenderSystem::Current().settings.fog, mRendersFog);
}

void CameraRenderFeature::OnEndCamera(Camera& camera)
{
    if (&camera.Object() == &Object())
        RenderSystem::Current().settings.fog = mPreviousFogEnabled;
}

void AddCameraToStack::OnStart()
{
    const Ref<Camera> main = Camera::Main();
    if (!main)
        return;
    main->mStack.push_back(GetComponent<Camera>());
    // Null entries must go before the sort, which dereferences each camera.
    std::erase(main->mStack, nullptr);
    // Stable, so equal orders keep their sequence: orders 0, 5 and a new 0 end as old 0, new 0, 5.
    std::ranges::stable_sort(main->mStack, {}, [](const Camera* camera) {
        const Ref<AddCameraToStack> place = camera->GetComponent<AddCameraToStack>();
        return place ? place->mStackOrder : 0;
    });
}

void AddCameraToStack::OnDestroy()
{
    if (const Ref<Camera> main = Camera::Main())
        std::erase(main->mStack, GetComponent<Camera>().Get());
}

} // namespace game

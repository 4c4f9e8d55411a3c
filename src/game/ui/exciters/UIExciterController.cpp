/*
 * Runs an exciter from the overlay's creation to its closing. `OnCreate` takes the properties from
 * the navigation data, and `ShowExciter` instantiates the prefab, applies its instructions,
 * subscribes to its end and starts the sound. The exciter's end reaches `HideExciter`, which
 * destroys it and closes the overlay; the back or skip button can bring that end about early.
 * Without properties or a prefab, `AbortExciter` closes the overlay instead.
 */
#include "game/ui/exciters/UIExciterController.h"

#include "game/app/SoundManager.h"
#include "game/content/scene/SceneAssetManager.h"
#include "game/ui/exciters/ExciterControllerHelper.h"
#include "game/ui/navigation/NavigationManager.h"

namespace game {

REGISTER_COMPONENT(UIExciterController)

void UIExciterController::OnCreate()
{
    // The next load replaces the node data, so the overlay cannot wait for its first frame.
    const auto properties = NavigationManager::GetNodeValue<ExciterProperties>(NodeKey::ExciterProperties);
    debugStayOpen = NavigationManager::HasNodeDataSpecificKey(NodeKey::ExciterDebugNoClose);
    Init();

    if (const auto prefab = properties ? SceneAssetManager::GetExciter(properties->mExciterPrefabName) : nullptr)
        ShowExciter(*prefab, *properties);
    else
        AbortExciter();
}

void UIExciterController::ShowExciter(const SceneObject& exciterTemplate, const ExciterProperties& properties)
{
    const Ref<SceneObject> exciter = Instantiate(&exciterTemplate, prefabContainer);
    exciterController = exciter->GetComponentInChildren<ExciterController>();
    // A prefab without a controller gets one here, as the rest of the overlay works through
    // `exciterController`.
    if (!exciterController)
        exciterController = exciter->AddComponent<ExciterController>();
    ExciterControllerHelper::SetExciterProperties(exciterController, properties);

    exciterController->OnExciterEnd.Add(this, &UIExciterController::HideExciter);
    // The lambda holds its own copy of the callback, because `properties` is a local of `OnCreate`
    // and is gone by the time the exciter ends.
    exciterController->OnExciterEnd.Add(
        Unowned([onEnd = properties.FinalCallback](ExciterController&, bool) { onEnd(); }));
    ArrangeCameras(properties.DisableCamera);

    if (!properties.mSoundEvent.empty())
        SoundManager::PlaySoundAndForget(properties.mSoundEvent);
    SoundManager::FireCustomEvent(audioEvents::volume_music_duck_exciter);
    properties.StartCallback();
}

void UIExciterController::ArrangeCameras(bool disableOwn)
{
    const auto depth = float(modalCanvas->SortingOrder());
    if (playerCamera) {
        playerCamera->mDepth = depth;
        playerCamera->mClear = CameraClear::Depth;
        playerCamera->SetEnabled(!disableOwn);
    }
    if (const Ref<Camera> camera = prefabContainer->GetComponentInChildren<Camera>(); camera && disableOwn)
        camera->mDepth = depth;
}

void UIExciterController::AbortExciter()
{
    // `OnCreate` comes here with no exciter. When there is one, its handlers go first, so that
    // destroying it can run neither `HideExciter` nor the final callback.
    if (exciterController) {
        exciterController->OnExciterEnd.Clear();
        Destroy(exciterController->Object());
    }
    // Not at once: navigation has yet to add the hide callback that plays the next exciter.
    CallAfter(0, [this] {
        if (IsClosing())
            return;
        NavigationManager::EndTransition();
        OnNoTransitionCheckCloseComplete();
    });
}

void UIExciterController::HideExciter(ExciterController& exciter, bool skipped)
{
    // The end may come again in this frame, as a skip. The handlers of this one have been noted, and still run.
    exciter.OnExciterEnd.Clear();
    Destroy(exciter.Object());
    SoundManager::FireCustomEvent(audioEvents::volume_music_unduck_exciter);
    if (skipped)
        SoundManager::FireCustomEvent(audioEvents::volume_exciter_kill);
    if (!debugStayOpen)
        OnNoTransitionCheckCloseComplete();
}

bool UIExciterController::handleBackButton()
{
    // With an exciter that isn't skippable the press has no effect.
    if (!exciterController)
        Close();
    else if (exciterController->Skippable)
        exciterController->ExciterSkip();
    return true;
}

} // namespace game

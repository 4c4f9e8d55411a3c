/*
 * Shows and hides the loading overlay through static calls on the one live instance. It subscribes
 * to progress on enable and unsubscribes on disable, so a hidden overlay does not move its bar.
 */
#include "game/ui/navigation/LoadingScreenManager.h"

#include "engine/ui/Slider.h"
#include "game/app/CentralDispatch.h"

namespace game {

REGISTER_COMPONENT(LoadingScreenManager)

void LoadingScreenManager::Show()
{
    if (!instance)
        return;
    // Reset before the object is shown, so the last load's value is not seen.
    instance->mLoadingBar->SetValue(0);
    instance->Object().SetActive(true);
}

void LoadingScreenManager::Hide()
{
    if (instance)
        instance->Object().SetActive(false);
}

void LoadingScreenManager::OnCreate()
{
    BFManager::OnCreate();
    Object().SetActive(false);
}

void LoadingScreenManager::OnEnable()
{
    CentralDispatch::OnProgressChange.Add(this, &LoadingScreenManager::OnProgressChange);
}

void LoadingScreenManager::OnDisable()
{
    CentralDispatch::OnProgressChange.RemoveAll(this);
}

void LoadingScreenManager::OnProgressChange(float progress)
{
    mLoadingBar->SetValue(progress);
}

} // namespace game

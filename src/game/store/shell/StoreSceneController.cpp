/*
 * Switches the store between its packs, deals and resources tabs. On enabling, it reads navigation
 * values left for it to choose the first tab, with packs as the default, and counts the visit as
 * task progress. Button presses and that first choice both end in ShowTab, which keeps one tab
 * active and one button highlighted.
 */
#include "game/store/shell/StoreSceneController.h"

#include "game/app/SoundManager.h"
#include "game/server/tasks/TaskManager.h"
#include "game/store/deals/SaleBundleController.h"
#include "game/store/packs/PacksSceneController.h"
#include "game/store/resources/ResourcesSceneController.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/widgets/ButtonHighlight.h"

namespace game {

BOOST_DESCRIBE_STRUCT(StoreSceneController, (Component),
                      (mPacksTab, mSaleBundleTab, mResourcesTab, mPacksButton, mDealsButton, mResourcesButton,
                       OnButtonTabPacks, OnButtonTabDeals, OnButtonTabResources))
REGISTER_COMPONENT(StoreSceneController)

void StoreSceneController::OnEnable()
{
    // Only presence counts, so a key stored as false selects its tab too.
    const auto asked = [](const char* key) { return NavigationManager::TakeNodeValue<bool>(key).has_value(); };
    if (asked(NodeKey::StoreFirstTabResources))
        OnButtonTabResources();
    else if (!asked(NodeKey::StoreFirstTabPacks) && asked(NodeKey::StoreFirstTabSaleBundles))
        OnButtonTabDeals();
    else
        OnButtonTabPacks();
    TaskManager::AddToTask(TaskManager::TaskType::VisitShop, 1);
}

void StoreSceneController::OnButtonTabPacks()
{
    ShowTab(mPacksTab->Object(), *mPacksButton);
}

void StoreSceneController::OnButtonTabDeals()
{
    ShowTab(mSaleBundleTab->Object(), *mDealsButton);
}

void StoreSceneController::OnButtonTabResources()
{
    ShowTab(mResourcesTab->Object(), *mResourcesButton);
}

bool StoreSceneController::handleBackButton()
{
    return mPacksTab->IsActiveAndEnabled() && mPacksTab->HandleBackButton();
}

void StoreSceneController::ShowTab(SceneObject& tab, ButtonHighlight& button)
{
    // Has to be tested before the tabs are switched off below.
    if (!tab.IsActive() || mPacksTab->IsShowingDetail())
        SoundManager::PlaySoundAndForget(sounds::ui_button);
    // The chosen tab is switched off as well, so pressing the open tab turns it off and on again.
    for (SceneObject* each : {&mPacksTab->Object(), &mSaleBundleTab->Object(), &mResourcesTab->Object()})
        each->SetActive(false);
    for (ButtonHighlight* each : {mPacksButton.Get(), mDealsButton.Get(), mResourcesButton.Get()})
        each->SetHighlight(each == &button);
    tab.SetActive(true);
    NavigationManager::UpdateLastLocation(tab.Name());
}

} // namespace game

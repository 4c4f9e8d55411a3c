/*
 * Declares the store panel, which holds the three tab controllers with their buttons and takes
 * part in back-button handling.
 */
#pragma once

#include "game/Prelude.h"
#include "game/ui/navigation/IBackButtonOverride.h"

namespace game {

class ButtonHighlight;
class PacksSceneController;
class ResourcesSceneController;
class SaleBundleController;

/// The menu panel "Store": one of three tabs.
class StoreSceneController final : public Component, public IBackButtonOverride {
public:
    Ref<PacksSceneController> mPacksTab;
    Ref<SaleBundleController> mSaleBundleTab;
    Ref<ResourcesSceneController> mResourcesTab;
    Ref<ButtonHighlight> mPacksButton;
    Ref<ButtonHighlight> mDealsButton;
    Ref<ButtonHighlight> mResourcesButton;

    void OnButtonTabPacks();
    void OnButtonTabDeals();
    void OnButtonTabResources();
    bool handleBackButton() override;

private:
    void OnEnable() override;
    // The button has to be one of the three above, as it is matched by address; another one would
    // leave them all unhighlighted.
    void ShowTab(SceneObject& tab, ButtonHighlight& button);
};

} // namespace game

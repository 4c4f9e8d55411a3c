#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "game/app/EnvironmentParameters.h"
#include "game/store/ads/ZRCustomAdDebugController.h"

namespace game {

/// The modal menu "MainMenuDebugPanel": the developers' switches, servers and test screens.
class MainMenuDebugController final : public Component {
public:
    Ref<Text> playerText;
    Ref<Text> activeServerText;
    Ref<Toggle> adsToggleSwitch;
    Ref<Toggle> ConsoleLoggingToggle;
    Ref<Toggle> DisableInacitivityToggle;
    Ref<Toggle> showScoreInGame;
    /// The first option is no override, and each other begins with its level's id in two characters, from 0 up.
    Ref<Dropdown> level1OverrideDropdown;
    Ref<Dropdown> level2OverrideDropdown;
    Ref<Dropdown> powerupOverrideDropdown;
    std::vector<Ref<SceneObject>> Page1;
    std::vector<Ref<SceneObject>> Page2;
    Ref<RectTransform> contentPanel;
    Ref<RectTransform> customAdPanel;
    Ref<ZRCustomAdDebugController> adDebugController;

    void OnCloseButton();
    void SwitchPage();

    void ToggleConsoleLogging(bool isOn);
    void ToggleDisableInactivity(bool isOn);
    void ToggleDebugShowScores(bool isOn);
    void ToggleAdsLocally(bool isOn);
    void ChangeLevel1Override();
    void ChangeLevel2Override();
    /// Nothing overrides the power-up draw.
    void ChangePowerupOverride() {}
    void ChangeServer(EnvServerPointers envServerPointersValue);

    void SendLogFiles();
    void ShowForcedAdsStatus();
    void PerformLogoff();
    void OnButtonErrorScene();
    void OnButtonFeedback();
    /// The address may be relative to the servers' root.
    void OnButtonCustomAd(const std::string& url);
    void ShowCustomAds();
    void HideCustomAds();

    /// Keeps the content out from under the notch of an upright screen.
    void UpdateSafeAreas();

private:
    /// Goes at once, and brings nothing back.
    void Leave();
    void OnStart() override;
    void ShowWhoAndWhere();
    void Logoff();
    void LoadRestoredGuest();
};
BOOST_DESCRIBE_STRUCT(MainMenuDebugController, (Component),
                      (playerText, activeServerText, adsToggleSwitch, ConsoleLoggingToggle, DisableInacitivityToggle,
                       showScoreInGame, level1OverrideDropdown, level2OverrideDropdown, powerupOverrideDropdown, Page1,
                       Page2, contentPanel, customAdPanel, adDebugController, OnCloseButton, SwitchPage,
                       ToggleConsoleLogging, ToggleDisableInactivity, ToggleDebugShowScores, ToggleAdsLocally,
                       ChangeLevel1Override, ChangeLevel2Override, ChangePowerupOverride, ChangeServer, SendLogFiles,
                       ShowForcedAdsStatus, PerformLogoff, OnButtonErrorScene, OnButtonFeedback, OnButtonCustomAd,
                       ShowCustomAds, HideCustomAds))

} // namespace game

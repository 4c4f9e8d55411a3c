/*
 * Runs the debug menu. OnStart fills the switches and dropdowns from the stored preferences,
 * silently, so that filling them does not set off their change handlers. The remaining buttons act
 * at once: they change the server, send logs, log off or open another panel. Leave destroys this
 * menu, so whatever is needed from it must be fetched or raised before that call.
 */
#include "game/frontdoor/debug/MainMenuDebugController.h"

#include "engine/core/Strings.h"
#include "engine/device/Preferences.h"
#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/app/display/OrientationManager.h"
#include "game/frontdoor/debug/LogUpload.h"
#include "game/frontdoor/start/SignedIn.h"
#include "game/server/errors/ErrorDisplay.h"
#include "game/server/screens/ServerCall.h"
#include "game/ui/menus/ModalMenuManager.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/widgets/DialogTweens.h"
#include "protocol/Settings.h"

namespace game {
namespace {

// Stored when no level is forced. It lies one below level 0, which lets the dropdowns use their
// first entry for it.
constexpr int kNoOverride = -1;

// Takes the level from the first two characters of the chosen caption. A caption that starts with
// "12" stores 12, and one that starts with "No" is not a number and stores -1. The captions must
// therefore begin with their level.
void StoreLevelOverride(const char* preference, const Dropdown& choice)
{
    PrefManager::SetInt(preference, int(ParseInteger(choice.mCaption->GetText().substr(0, 2)).value_or(kNoOverride)));
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active)
{
    for (const Ref<SceneObject>& object : objects)
        object->SetActive(active);
}

} // namespace

REGISTER_COMPONENT(MainMenuDebugController)

void MainMenuDebugController::OnStart()
{
    HideCustomAds();
    ShowWhoAndWhere();
    // Until a value has been stored on the device, this switch starts as on.
    adsToggleSwitch->SetOnSilently(PrefManager::GetDeviceBool(PrefManager::pref_forcedAdsSkippedDebugOverride, true));
    showScoreInGame->SetOnSilently(PrefManager::GetDeviceBool(PrefManager::pref_debugShowScore));
    Log::Info("DebugShowScore is {}", showScoreInGame->IsOn());
    DisableInacitivityToggle->SetOnSilently(PrefManager::GetDeviceBool(PrefManager::pref_debugDisableInactivity));
    ConsoleLoggingToggle->SetOnSilently(PrefManager::GetBool(PrefManager::pref_toogleConsoleLogging));
    // The entry is the stored level plus one: -1 selects entry 0, and level 5 selects entry 6.
    // This holds only if the entries run in order from "none" through level 0 upwards.
    level1OverrideDropdown->SetValueSilently(PrefManager::GetInt(PrefManager::pref_debugLevel1Override, kNoOverride) +
                                             1);
    level2OverrideDropdown->SetValueSilently(PrefManager::GetInt(PrefManager::pref_debugLevel2Override, kNoOverride) +
                                             1);
}

// Called again whenever the player or the server changes, since the labels do not follow by
// themselves.
void MainMenuDebugController::ShowWhoAndWhere()
{
    playerText->SetText("Player ID = " + AuthManager::currentPlayerAuth().PublicPlayerId());
    activeServerText->SetText(fmt::format("Active server: {}", NameOf(GameManager::Instance()->activeAPIServer)));
}

// The callback is raised before Leave, because it belongs to a component of the object that Leave
// destroys.
void MainMenuDebugController::OnCloseButton()
{
    // The menu that opened this one comes back.
    GetComponent<ModalMenuController>()->mHideCallback.Raise();
    Leave();
}

void MainMenuDebugController::Leave()
{
    Object().SetActive(false);
    // Left on the stack of menus, it would take the next press of the back key.
    Destroy(Object());
}

// The first object of page 1 speaks for both pages, so that list must not be empty and the two
// pages must start out in opposite states. If it is active, page 1 goes off and page 2 comes on.
void MainMenuDebugController::SwitchPage()
{
    const bool onFirst = Page1.front()->IsActive();
    SetAllActive(Page1, !onFirst);
    SetAllActive(Page2, onFirst);
}

// Unlike the other switches, this one stores nothing here and hands the choice to the logger.
void MainMenuDebugController::ToggleConsoleLogging(bool isOn)
{
    BF_Logger::EnableConsoleLogging(isOn);
}

void MainMenuDebugController::ToggleDisableInactivity(bool isOn)
{
    PrefManager::SetDeviceBool(PrefManager::pref_debugDisableInactivity, isOn);
}

void MainMenuDebugController::ToggleDebugShowScores(bool isOn)
{
    Log::Info("DebugShowScore goes from {} to {}", PrefManager::GetDeviceBool(PrefManager::pref_debugShowScore), isOn);
    PrefManager::SetDeviceBool(PrefManager::pref_debugShowScore, isOn);
}

void MainMenuDebugController::ToggleAdsLocally(bool isOn)
{
    PrefManager::SetDeviceBool(PrefManager::pref_forcedAdsSkippedDebugOverride, isOn);
}

void MainMenuDebugController::ChangeLevel1Override()
{
    StoreLevelOverride(PrefManager::pref_debugLevel1Override, *level1OverrideDropdown);
}

void MainMenuDebugController::ChangeLevel2Override()
{
    StoreLevelOverride(PrefManager::pref_debugLevel2Override, *level2OverrideDropdown);
}

// The session holds both the server's identifier and its address, and the two have to change
// together or the label would name one server while requests went to another. The preference keeps
// the identifier's name, not its number, and is saved at once.
void MainMenuDebugController::ChangeServer(EnvServerPointers envServerPointersValue)
{
    const Ref<GameManager> session = GameManager::Instance();
    session->activeAPIServer = envServerPointersValue;
    session->activeAPIURL = EnvironmentParameters::GetAPIServerByPointer(envServerPointersValue);
    Preferences& preferences = Preferences::Get();
    preferences.SetString(PrefManager::pref_serverOverride, std::string(NameOf(envServerPointersValue)));
    preferences.Save();
    ShowWhoAndWhere();
}

void MainMenuDebugController::SendLogFiles()
{
    UploadLogsAndTell(contentPanel->Object());
}

// Shows the two flags and the stored count first, then each of the three thresholds beside the
// interval that applies to it.
void MainMenuDebugController::ShowForcedAdsStatus()
{
    const Ref<GameManager> session = GameManager::Instance();
    const ServerConfigCache& config = session->serverConfigCache;
    ModalManager::ShowInfoPopup(
        "FORCED AD STATUS",
        fmt::format("Server:{}    Acct:{}   Curr={}\nNorm thresh: {}    int:{}\nEsc thresh: {}    int:{}\n"
                    "Max thresh: {}    int:{}",
                    config.ShouldForceAds() ? "T" : "F", session->playerProfile.forceAds ? "T" : "F",
                    PrefManager::GetInt(PrefManager::pref_forcedAdGameModesPlayedSinceReset),
                    config.GetAdsMinForcedThreshold(), config.GetAdsNormalForcedEveryXGames(),
                    config.GetAdsMidForcedThreshold(), config.GetAdsEscalatedForcedEveryXGames(),
                    config.GetAdsMaxForcedThreshold(), config.GetAdsMaxForcedEveryXGames()));
}

void MainMenuDebugController::PerformLogoff()
{
    ModalManager::showYesNo("EXIT", "Do you wish to log out of this account?", nullptr,
                            {this, &MainMenuDebugController::Logoff}, {});
}

void MainMenuDebugController::Logoff()
{
    AuthManager::getAuthInstance().authManagerLogout(true);
    // A status other than AUTH_NONE means that a guest has taken over, so the menu stays open and
    // loads that profile. Otherwise the game goes back to its start scene.
    if (AuthManager::currentPlayerAuth().authStatus != AuthStatus::AUTH_NONE)
        return LoadRestoredGuest();
    NavigationManager::EndTransition();
    NavigationManager::LoadScene(NavigationManager::kStartScene);
}

// On success only the labels need refreshing, because the menu stays where it is. On failure this
// method is itself passed on as the callback, so running it again begins a new wait and sends a
// new request.
void MainMenuDebugController::LoadRestoredGuest()
{
    const auto onLoaded = [this](const PlayerLoginResponse& response) {
        AdoptRestoredGuest(response);
        EndServerWait();
        ShowWhoAndWhere();
    };
    const auto onFailed = [this](const RestResponseError& error) {
        GenericFailure(error, {this, &MainMenuDebugController::LoadRestoredGuest});
    };
    BeginServerWait();
    AuthManager::getAuthInstance().initialPlayerGet({this, onLoaded}, {this, onFailed});
}

void MainMenuDebugController::OnButtonErrorScene()
{
    NavigationManager::LoadErrorScene(ErrorDisplay(BFM_Enums::ErrorDisplayType::TestError));
}

void MainMenuDebugController::OnButtonFeedback()
{
    // The prompt takes this panel's place, so the menu under it stays hidden until the prompt has closed.
    const Ref<ModalMenuController> under =
        ModalMenuManager::Instance()->GetMenuBelow(*GetComponent<ModalMenuController>());
    // Leave is called without raising the hide callback, which is what OnCloseButton does to bring
    // the other menu back.
    Leave();
    const NodeData data{{NodeKey::AppRatingDebug, {}}};
    // With no menu underneath there is no place to take over, so the prompt opens as an overlay.
    if (under)
        under->OpenInPlace("AppRatingPopup", data);
    else
        NavigationManager::LoadMenuOverlay("AppRatingPopup", false, data);
}

void MainMenuDebugController::OnButtonCustomAd(const std::string& url)
{
    GetComponent<ModalMenuController>()->OpenInPlace(
        "ZRYouTubePlayer",
        NodeData{{NodeKey::VideoURL, Settings::Current().Address(url)}, {NodeKey::HandleVolume, {}}});
}

void MainMenuDebugController::ShowCustomAds()
{
    if (NavigationManager::IsInTransition())
        return;
    // The panel is set up before it grows into view, and the transition ends only when the growth
    // is complete.
    adDebugController->Init();
    GrowDialog(customAdPanel->Object(), 0.1f).OnComplete(&NavigationManager::EndTransition);
}

void MainMenuDebugController::HideCustomAds()
{
    customAdPanel->Object().SetActive(false);
}

// Lowers the top edge of the content to the safe area, in portrait only. The other three edges
// keep their anchors.
void MainMenuDebugController::UpdateSafeAreas()
{
    const Ref<OrientationManager> orientation = OrientationManager::Instance();
    if (!orientation || !orientation->hasSafeArea() || orientation->CurrentOrientation() != ScreenOrientation::Portrait)
        return;
    // Anchors are shares of the height, so the edge in pixels is divided by it: a safe area that
    // ends at 1900 on a display 2000 high gives 0.95.
    const float top = orientation->GetSafeArea().Max().y / float(Display::Get().Height());
    contentPanel->SetAnchors(contentPanel->AnchorMin(), {contentPanel->AnchorMax().x, top});
}

} // namespace game

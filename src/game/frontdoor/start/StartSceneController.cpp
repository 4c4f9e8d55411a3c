/*
 * Runs the start scene from creation until the main menu or the intro panel takes over. Creation
 * hides the panels and starts the base class's loading, and the status methods scale each stage's
 * progress into one overall bar. The loading result is kept in _playerExists, which
 * loadContextSpecificAssets reads to choose between the menu and the intro panel.
 */
#include "game/frontdoor/start/StartSceneController.h"

#include "engine/ui/UiTweens.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/widgets/Shown.h"

namespace game {
namespace {

/// An item outside these fractions came from the cache or is as good as done, and gets no bar of its own.
constexpr float kItemShownFrom = 0.05f;
constexpr float kItemShownUntil = 0.98f;
constexpr float kRaisedLogoY = 1.15f;

} // namespace

REGISTER_COMPONENT(StartSceneController)

void StartSceneController::OnCreate()
{
    BundleConsumer::OnCreate();
    if (!GameManager::Instance())
        Instantiate(gameManagerTemplate);
    // At zero scale the holder stays invisible until loadContextSpecificAssets grows it to 1.
    panelHolder->SetLocalScale(Vec3(0));
    introPanel->SetActive(false);
    loginPanel->SetActive(false);
    StartLoading();
}

void StartSceneController::OnEnable()
{
    CentralDispatch::OnBackButtonClicked.Add(this, &StartSceneController::handleBackButton);
}

void StartSceneController::OnDisable()
{
    CentralDispatch::OnBackButtonClicked.RemoveAll(this);
    BundleConsumer::OnDisable();
}

void StartSceneController::StartLoading()
{
    // The exchange sets the flag and yields its old value, so a repeated call stops here.
    if (std::exchange(loadingStarted, true))
        return;
    statusPanel = World::Current().FindComponent<LoadingCanvasController>();
    // This class overrides OnStart with an empty body, so the base's start has to be called by
    // name, once the status panel has been looked up.
    BundleConsumer::OnStart();
    CentralDispatch::OnProgressDone.Raise();
}

void StartSceneController::updateStatusDisplay(const std::string& newStatus, float percTotal, float percItem)
{
    const bool showItem = statusPanel && percItem > kItemShownFrom && percItem < kItemShownUntil;
    if (showItem) {
        SetShown(statusPanel->ItemProgressSlider, true);
        SetShown(statusPanel->ItemText, true);
    }
    // The item bar runs slightly ahead: 0.5 shows as 0.64, and from 0.8 on it is capped at 1.
    BundleConsumer::updateStatusDisplay(newStatus, percTotal, showItem ? std::min(1.2f * percItem + 0.04f, 1.0f) : 0);
}

void StartSceneController::updateSoundStatusDisplay(const std::string& status, float total, float item)
{
    // Sounds fill 0.75 to 0.85 of the whole bar, so half done gives 0.8; apparel then takes 0.85
    // to 1.
    updateStatusDisplay(status, total * 0.1f + 0.75f, item);
}

void StartSceneController::updatePreloadApparelStatusDisplay(const std::string& status, float total, float item)
{
    updateStatusDisplay(status, total * 0.15f + 0.85f, item);
}

void StartSceneController::GameManager_OnLoadingComplete(bool playerExists)
{
    // Stored before the base goes on, since loadContextSpecificAssets depends on it.
    _playerExists = playerExists;
    BundleConsumer::GameManager_OnLoadingComplete(playerExists);
}

Sequence StartSceneController::loadContextSpecificAssets()
{
    if (_playerExists) {
        GoToMainMenu();
        co_return;
    }
    SetShown(statusPanel, false);
    TweenScale(*panelHolder, 1, 0.5f);
    const Vec3 logo = m3DLogo->LocalPosition();
    TweenLocalMove(*m3DLogo, {logo.x, kRaisedLogoY, logo.z}, 0.4f);
    introPanel->SetActive(true);
    loginPanel->SetActive(false);
}

void StartSceneController::GoToMainMenu()
{
    NavigationManager::EndTransition();
    NavigationManager::LoadNavigationNode(NavigationManager::mainMenuNode);
}

} // namespace game

/*
 * Brings up a scene that needs a session and loaded content. OnStart subscribes to the session's
 * loading events and either starts the scene's context at once or asks for a sync, whose
 * completion starts it. The context then waits until the menu slide is over before ControlledStart
 * hands the sprites to the shared sprite manager. Meanwhile the loading events drive the optional
 * status panel, and OnDestroy gives the sprites back.
 */
#include "game/content/scene/BundleConsumer.h"

#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/StaticFunctions.h"
#include "game/content/scene/SceneAssetManager.h"
#include "game/ui/menus/MenuPanelAnimationController.h"
#include "game/ui/widgets/CircularProgress.h"
#include "game/ui/widgets/Shown.h"

namespace game {
namespace {

/// A bar that has begun to fill shows at least a sliver.
constexpr float kNoProgress = 0.0001f;
// A total of 0.005 is drawn as 0.015, while one of 0.00005 is not above kNoProgress and is drawn
// as it is.
constexpr float kLeastShownProgress = 0.015f;
/// An item that never gets this far came from the cache.
constexpr float kDownloadingFrom = 0.05f;

} // namespace

// Decides what opens the gate that loadContextSpecificAssets waits on: the end of the parent
// menu's slide or, without such a parent, this call itself.
void BundleConsumer::OnCreate()
{
    if (const auto slide = Object().GetComponentInParent<MenuPanelAnimationController>())
        slide->OnMenuSlideComplete = {this, [this] { sceneIsBundleReady = true; }};
    else
        sceneIsBundleReady = true;
}

void BundleConsumer::OnStart()
{
    // A scene that was still loading when the game restarted comes up for a frame before the start scene replaces it,
    // and finds no session then.
    const Ref<GameManager> game = GameManager::Instance();
    if (!game)
        return;
    // Subscribed before the sync below is requested, so that its completion cannot be missed. Each
    // handler added here has its counterpart in OnDisable.
    game->OnLoadingStatusChanged.Add(this, &BundleConsumer::GameManager_OnLoadingStatusChanged);
    game->OnLoadingComplete.Add(this, &BundleConsumer::GameManager_OnLoadingComplete);
    game->OnLoadingOperationStart.Add(this, &BundleConsumer::GameManager_OnLoadingOperationStart);
    game->OnLoadingOperationEnd.Add(this, &BundleConsumer::GameManager_OnLoadingOperationEnd);
    ProgressSpinnerOn(true);
    initUsedBundleTypes();
    // A playable session has nothing to wait for. Otherwise GameManager_OnLoadingComplete starts
    // the context later.
    if (game->IsPlayable())
        StartContext();
    else
        game->SyncWithServer();
}

void BundleConsumer::OnDisable()
{
    // The session may already be gone, and its events with it.
    const Ref<GameManager> game = GameManager::Instance();
    if (!game)
        return;
    game->OnLoadingStatusChanged.Remove(this, &BundleConsumer::GameManager_OnLoadingStatusChanged);
    game->OnLoadingComplete.Remove(this, &BundleConsumer::GameManager_OnLoadingComplete);
    game->OnLoadingOperationStart.Remove(this, &BundleConsumer::GameManager_OnLoadingOperationStart);
    game->OnLoadingOperationEnd.Remove(this, &BundleConsumer::GameManager_OnLoadingOperationEnd);
}

void BundleConsumer::OnDestroy()
{
    isDestroyed = true;
    // The order matters: the children go first, then the sprites they may use, and unused assets
    // are unloaded last, when these references have been dropped.
    StaticFunctions::SafeDestroyAllChildren(&Object());
    // Set only in ControlledStart, so a scene that is destroyed earlier has added no sprites and
    // skips this.
    if (spriteServer)
        spriteServer->RemoveAssetBundleSprites(bundleSprites);
    Object().GetWorld().Assets().UnloadUnused();
}

void BundleConsumer::initUsedBundleTypes()
{
    usedBundleTypes.clear();
    extraAssets.clear();
}

void BundleConsumer::ControlledStart(std::vector<Asset<Sprite>> sprites)
{
    // Kept as a member because OnDestroy must remove the same sprites that are added here.
    bundleSprites = std::move(sprites);
    spriteServer = SceneAssetManager::Instance()->mSpriteManager;
    if (spriteServer) {
        spriteServer->AddAssetBundleSprites(bundleSprites, false);
        // When this object's own manager is the shared one, its sprites are already there, and
        // adding them would feed the list to itself.
        if (const Ref<SpriteManager> own = GetComponent<SpriteManager>(); own && own != spriteServer)
            spriteServer->AddAssetBundleSprites(own->Sprites, true);
    }
    // Set last, once the sprites are in place.
    contextAssetsLoaded = true;
}

Sequence BundleConsumer::loadContextSpecificAssets()
{
    // The slide may end before or after loading does; waiting on the flag covers both orders.
    co_await Until([this] { return sceneIsBundleReady; });
    ControlledStart({});
}

void BundleConsumer::ProgressSpinnerOn(bool spinnerRequestedOn)
{
    // A spinner among the children is preferred. Without one, the request is raised as a global
    // event, so on and off must both be sent through here to reach the same place.
    const Ref<CircularProgress> spinner = Object().GetComponentInChildren<CircularProgress>();
    if (spinner && spinnerRequestedOn)
        spinner->showProcessing(&Object());
    else if (spinner)
        spinner->doneProcessing();
    else if (spinnerRequestedOn)
        CentralDispatch::OnProgressNeeded.Raise(nullptr);
    else
        CentralDispatch::OnProgressDone.Raise();
}

void BundleConsumer::updateStatusDisplay(const std::string& status, float totalProgress, float itemProgress)
{
    if (!statusPanel)
        return;
    // Only the total is raised to the least width. The item's progress is drawn unchanged.
    if (totalProgress > kNoProgress)
        totalProgress = std::max(totalProgress, kLeastShownProgress);
    // An item at 0.05 still reads "Loading"; just above that it reads "Downloading".
    if (IsShown(statusPanel->ItemText))
        statusPanel->ItemText->SetText((itemProgress > kDownloadingFrom ? "Downloading " : "Loading ") + status);
    if (IsShown(statusPanel->TotalProgressSlider))
        statusPanel->TotalProgressSlider->SetValue(totalProgress);
    if (IsShown(statusPanel->ItemProgressSlider))
        statusPanel->ItemProgressSlider->SetValue(itemProgress);
}

void BundleConsumer::GameManager_OnLoadingStatusChanged(const std::string& newStatus, float percTotal, float percItem)
{
    updateStatusDisplay(newStatus, percTotal, percItem);
}

void BundleConsumer::GameManager_OnLoadingComplete(bool)
{
    StartContext();
}

// exchange sets the flag and returns its old value, so the first call sees false and starts the
// sequence, and later calls see true and do nothing.
void BundleConsumer::StartContext()
{
    // A retried launch call completes the start-up once more, and the scene is already built.
    if (!std::exchange(contextStarted, true))
        StartSequence(loadContextSpecificAssets());
}

void BundleConsumer::GameManager_OnLoadingOperationStart(const std::string& displayText, bool showOperationProgress,
                                                         bool)
{
    if (!statusPanel)
        return;
    if (statusPanel->ProgressText)
        statusPanel->ProgressText->SetText(displayText);
    // Whether this bar is shown depends on the operation, so a bar hidden by the last one can come
    // back.
    SetShown(statusPanel->TotalProgressSlider, showOperationProgress);
    // The item bar and its text start each operation hidden, and updateStatusDisplay passes over
    // them for as long as they stay so.
    if (statusPanel->ItemProgressSlider) {
        SetShown(statusPanel->ItemProgressSlider, false);
        SetShown(statusPanel->ItemText, false);
    }
}

void BundleConsumer::GameManager_OnLoadingOperationEnd(const std::string& operationName)
{
    if (!statusPanel)
        return;
    if (IsShown(statusPanel->ProgressText))
        statusPanel->ProgressText->SetText(operationName);
    // Fills only what is shown, so an operation without progress does not touch its hidden bar.
    if (IsShown(statusPanel->TotalProgressSlider))
        statusPanel->TotalProgressSlider->SetValue(1);
    if (IsShown(statusPanel->ItemProgressSlider))
        statusPanel->ItemProgressSlider->SetValue(1);
}

} // namespace game

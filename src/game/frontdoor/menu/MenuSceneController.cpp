/*
 * Runs the menu scene: it loads a level as the backdrop, puts up the panel of the current location
 * and swaps panels as navigation events come in. Forward and back share one pattern: BeginSlideTo
 * makes the incoming panel, the side menu is put away, the old panel slides off to be destroyed,
 * and _menuPanel passes to the new one. The transition lasts until the old panel is off, and
 * another slide is refused until then. The side menu moves by tweens, and its position tells
 * whether it is open.
 */
#include "game/frontdoor/menu/MenuSceneController.h"

#include "engine/device/Application.h"
#include "engine/device/Input.h"
#include "engine/ui/UiTweens.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/PrefManager.h"
#include "game/app/StringUtils.h"
#include "game/content/BF_AssetServer.h"
#include "game/frontdoor/home/MainMenuSceneController.h"
#include "game/match/GameStateInProgress.h"
#include "game/match/arena/GameAreaController.h"
#include "game/store/analytics/AnalyticsManager.h"
#include "game/ui/menus/MenuPanelAnimationController.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

constexpr int kBackdropLevelId = 4;
constexpr float kSideMenuSeconds = 0.5f;
constexpr float kSideMenuDimming = 0.5f;

// Only the root objects themselves are asked, so the area has to sit on a root of the level.
// SetUpBackdrop relies on this when it treats the area's object as the whole level.
Ref<GameAreaController> AreaOf(const Scene& level)
{
    for (const Ref<SceneObject>& root : level.Roots()) {
        if (const Ref<GameAreaController> area = root->GetComponent<GameAreaController>())
            return area;
    }
    return nullptr;
}

void ReportUnfinishedMatch()
{
    const std::string saved = PrefManager::GetString(PrefManager::pref_lastGameState, true);
    if (saved.empty())
        return;
    Guarded("The unfinished match", [&] { AnalyticsManager::DNFGame(FromJson<GameStateInProgress>(saved)); });
    // Cleared after the report, so that the next start of the menu does not report the same match
    // again.
    PrefManager::SetString(PrefManager::pref_lastGameState, "", true);
}

// Runs when the outgoing panel has left the screen. It is what ends the transition of a panel
// slide, so a slide without it would block the ones after it.
void OnPanelSlidOff(SceneObject* panel)
{
    Destroy(panel);
    NavigationManager::EndTransition();
}

} // namespace

REGISTER_COMPONENT(MenuSceneController)

void MenuSceneController::OnEnable()
{
    BundleConsumer::OnEnable();
    CentralDispatch::OnMenuHidePanelForPopUp.Add(this, &MenuSceneController::CentralDispatch_OnMenuHidePanelForPopUp);
    CentralDispatch::OnMenuButtonClicked.Add(this, &MenuSceneController::CentralDispatch_OnMenuButtonClicked);
    CentralDispatch::OnBackButtonClicked.Add(this, &MenuSceneController::OnBackButtonClicked);
    CentralDispatch::OnToastNotification.Add(this, &MenuSceneController::CentralDispatch_OnToastNotification);
    // A new invitation and the dismissal of a popup lead to the same check, which decides afresh
    // what is due.
    CentralDispatch::OnStickyNoficationAdded.Add(this, &MenuSceneController::CheckPopups);
    CentralDispatch::OnNavigationExciterFinish.Add(this, &MenuSceneController::CheckPopups);
    CentralDispatch::OnHomeButtonClicked.Add(this, &MenuSceneController::OnHomeButtonClicked);
    CentralDispatch::OnShowStore.Add(this, &MenuSceneController::OnShowStore);
    CentralDispatch::OnEnableMenu3DBG.Add(this, &MenuSceneController::CentralDispatch_OnEnableMenu3DBG);
    // With the toast handler bound, messages that were queued while nothing listened can start to
    // show.
    ModalManager::ShowNextToast();
}

void MenuSceneController::OnDisable()
{
    BundleConsumer::OnDisable();
    // Each event bound in OnEnable has its line here, so a new binding needs a change in both
    // methods.
    CentralDispatch::OnMenuHidePanelForPopUp.RemoveAll(this);
    CentralDispatch::OnMenuButtonClicked.RemoveAll(this);
    CentralDispatch::OnBackButtonClicked.RemoveAll(this);
    CentralDispatch::OnToastNotification.RemoveAll(this);
    CentralDispatch::OnStickyNoficationAdded.RemoveAll(this);
    CentralDispatch::OnNavigationExciterFinish.RemoveAll(this);
    CentralDispatch::OnHomeButtonClicked.RemoveAll(this);
    CentralDispatch::OnShowStore.RemoveAll(this);
    CentralDispatch::OnEnableMenu3DBG.RemoveAll(this);
}

Sequence MenuSceneController::loadContextSpecificAssets()
{
    const Ref<BF_AssetServer> assets = BF_AssetServer::Instance();
    const std::string key = assets->GameLevelDatabase->GetLevelSceneByID(kBackdropLevelId);
    // Turns the loader's callback into something to await: the lambda holds its own copy of the
    // completion, and the task ends when the level is handed to Complete.
    const Completion<Ref<Scene>> loaded;
    assets->LoadSceneAsync(key, Unowned([loaded](Ref<Scene> level) { loaded.Complete(level); }));
    const Task<Ref<Scene>> loading = loaded.GetTask();
    const Ref<Scene> level = co_await loading;
    // A level without an area does not stop the scene. m3DLevel stays null, and
    // CentralDispatch_OnEnableMenu3DBG then shows the flat backdrop.
    if (const Ref<GameAreaController> area = AreaOf(*level))
        SetUpBackdrop(*area);
    else
        BF_Logger::LogError("MenuSceneController:loadContextSpecificAssets| {} has no game area", key);
    co_await BundleConsumer::loadContextSpecificAssets();
}

// Keeps the area's object as m3DLevel, through which the level is later shown, hidden and
// unloaded.
void MenuSceneController::SetUpBackdrop(GameAreaController& area)
{
    m3DLevel = &area.Object();
    m3DLevel->SetPosition(m3DLevelParent->Position());
    area.SetRenderSettings();
    area.SetCameraPosition(m3DCamera->Object().Parent());
    area.EnablePlayerLights(false);
    m3DCamera->Init();
    for (const Ref<SceneObject>& targets : area.SeqTrgs)
        Destroy(targets.Get());
}

void MenuSceneController::ControlledStart(std::vector<Asset<Sprite>> sprites)
{
    BundleConsumer::ControlledStart(std::move(sprites));
    CentralDispatch::OnProgressDone.Raise();
    MainMenuSceneController::mPlayPlayerEnterAnimation = true;
    const NavigationNode location = NavigationManager::getCurrentLocation();
    // At a location of another type _menuPanel stays null, which the handlers below test for.
    if (location.screenType == NavigationNodeType::MenuPanel)
        _menuPanel = LoadMenuPanel(location);
    CentralDispatch::OnMenuPanelLoaded.Raise(location);
    ReportUnfinishedMatch();
    // Finds what came due before this scene was there, such as a disconnect reason. Later checks
    // are driven by events.
    CheckPopups();
    // The scene before may have left the clock at another speed.
    Time::SetScale(1);
}

Ref<MenuPanelAnimationController> MenuSceneController::LoadMenuPanel(const NavigationNode& node)
{
    const Ref<BF_AssetServer> assets = BF_AssetServer::Instance();
    const std::string key = "panels/" + node.name;
    if (!assets->Holds(key)) {
        BF_Logger::LogError("Menu panel {} is null. Make sure it is in the panel prefab list", node.name);
        return nullptr;
    }
    // A damaged bundle or a fault in building the panel opens the error scene, and the caller ends its transition.
    const Ref<SceneObject> panel = assets->InstantiateNow(key, _menuPanelHolder->Object());
    return panel ? panel->GetComponentInChildren<MenuPanelAnimationController>() : nullptr;
}

Ref<MenuPanelAnimationController> MenuSceneController::BeginSlideTo(const NavigationNode& node, bool forward)
{
    // IsInTransition also begins a transition when none runs, so it has to come last. Asked before
    // the panel test, it could begin one that nothing ends.
    if (!_menuPanel || NavigationManager::IsInTransition())
        return nullptr;
    if (forward)
        NavigationManager::UpdateLastLocation(node.name);
    const Ref<MenuPanelAnimationController> panel = LoadMenuPanel(node);
    // The transition has begun by now, so a panel that cannot be made must end it, or later slides
    // would be refused.
    if (!panel)
        NavigationManager::EndTransition();
    return panel;
}

void MenuSceneController::CentralDispatch_OnMenuButtonClicked(const NavigationNode& newScene)
{
    if (newScene.screenType == NavigationNodeType::Scene) {
        PutSideMenuAway();
        // No panel comes in for a scene, so the outgoing one is given the node in place of the
        // callback that destroys it.
        if (_menuPanel)
            _menuPanel->SlideOffLeft(newScene);
    } else if (const Ref<MenuPanelAnimationController> next = BeginSlideTo(newScene, true)) {
        // Reached only once the next panel exists, so a refused click leaves the side menu as it
        // is.
        PutSideMenuAway();
        _menuPanel->SlideOffLeft(&OnPanelSlidOff);
        next->SlideOnRight();
        NavigationManager::MenuPanelLoaded(newScene, true);
        // Passed on last, because the slide above still needs the outgoing panel.
        _menuPanel = next;
    }
}

void MenuSceneController::GoBackAScene()
{
    const NavigationNode back = NavigationManager::getBackLocation();
    // On the root panel the way back leads to the current node itself. Only the Escape key then
    // asks to quit, while a back button on the screen just raises the callback.
    if (back.SameNode(NavigationManager::getCurrentLocation())) {
        mOnBackNodeCallback.Raise();
        if (Input::Get().WasPressed(Key::Escape))
            AskToQuit();
    } else if (back.screenType == NavigationNodeType::Scene) {
        PutSideMenuAway();
        NavigationManager::LoadNavigationNode(back);
    } else if (const Ref<MenuPanelAnimationController> previous = BeginSlideTo(back, false)) {
        PutSideMenuAway();
        _menuPanel->SlideOffRight(&OnPanelSlidOff);
        // Set before the slide starts, so that its end cannot be missed. Listeners hear of the
        // step back when the panel has come to rest.
        previous->OnMenuSlideComplete = {this, [this] { mOnBackNodeCallback.Raise(); }};
        previous->SlideOnLeft();
        NavigationManager::MenuPanelUnloaded(back);
        _menuPanel = previous;
    }
}

void MenuSceneController::AskToQuit()
{
    ModalManager::show2ButtonDialog(StringUtils::UIString("QuitGameHeader"), StringUtils::UIString("QuitGameText"),
                                    nullptr, StringUtils::UIString("ButtonYes"), [] { Application::Get().Quit(); },
                                    StringUtils::UIString("ButtonNo"), {});
}

void MenuSceneController::OnBackButtonClicked()
{
    // Back closes the side menu before it reaches the panel behind it.
    if (IsSideMenuShown()) {
        // While the side menu is still moving this does nothing, and the press is used up without
        // reaching the panel.
        CloseSideMenu({});
        return;
    }
    if (!_menuPanel)
        return;
    // A panel with the override is asked first, and a true answer means that it has dealt with the
    // press itself.
    const Ref<IBackButtonOverride> panel = _menuPanel->GetComponent<IBackButtonOverride>();
    if (!panel || !panel->handleBackButton())
        GoBackAScene();
}

void MenuSceneController::OnHomeButtonClicked()
{
    // Home takes a single step back, and unlike the back button it does not ask the panel's
    // override first.
    if (contextAssetsLoaded)
        GoBackAScene();
}

void MenuSceneController::OnShowStore()
{
    const NavigationNode store(NavigationNodeType::MenuPanel, "Store");
    // An open store is stepped back from, so that the click below builds a new panel after the tab
    // has been chosen. Opened from Home, the panels go Store, Home, Store.
    if (NavigationManager::getCurrentLocation().name == store.name)
        GoBackAScene();
    // The step back has begun a transition of its own, during which BeginSlideTo would refuse the
    // store.
    NavigationManager::EndTransition();
    NavigationManager::SetNodeDataSpecificKey(NodeKey::StoreFirstTabResources, true);
    CentralDispatch::OnMenuButtonClicked.Raise(store);
}

void MenuSceneController::CentralDispatch_OnEnableMenu3DBG(bool aEnable, bool aUnload)
{
    // Asking for the level when none was loaded still shows the flat backdrop: with aEnable true
    // and m3DLevel null the condition is true.
    if (mFlatBackdrop)
        mFlatBackdrop->SetActive(!aEnable || !m3DLevel);
    if (!m3DLevel)
        return;
    m3DLevel->SetActive(aEnable);
    if (aUnload)
        World::Current().UnloadScene(m3DLevel->GetScene());
}

void MenuSceneController::CentralDispatch_OnMenuHidePanelForPopUp(bool shouldHide,
                                                                  BFM_Enums::MenuPanelMovement movement)
{
    if (!_menuPanel || movement == BFM_Enums::MenuPanelMovement::TOPBAR_ONLY)
        return;
    if (shouldHide)
        _menuPanel->SlideOffTop();
    else
        _menuPanel->SlideOnBottom();
}

void MenuSceneController::CentralDispatch_OnToastNotification(const std::string& title, const std::string& body)
{
    ModalManager::showToast(title, body);
}

void MenuSceneController::CentralDispatch_OnLeftMenuRequested()
{
    MoveSideMenu({});
}

bool MenuSceneController::IsSideMenuShown() const
{
    return leftPanelMenu->Object().IsActive();
}

bool MenuSceneController::IsSideMenuOpen() const
{
    // An open menu rests at 0, and the margin of 1 allows for a small error in position.
    // MoveSideMenu draws the line between open and closed at the same value.
    return IsSideMenuShown() && !IsTweening(leftPanelMenu->Object()) && leftPanelMenu->AnchoredPosition().x >= -1;
}

void MenuSceneController::CloseSideMenu(Callback<> then)
{
    if (IsSideMenuOpen())
        MoveSideMenu(std::move(then));
}

void MenuSceneController::PutSideMenuAway()
{
    if (!IsSideMenuShown())
        return;
    // A slide of its own that is under way is overtaken, and so is what was to follow it.
    KillTweens(leftPanelMenu->Object());
    KillTweens(_menuPanelHolder->Object());
    KillTweens(menuDimPlane.Get());
    // Sets by hand what a finished closing slide leaves behind. A menu 300 wide goes to -300,
    // which MoveSideMenu reads as closed, and the holder returns to 0, so that the next panel
    // slides in at its proper place.
    leftPanelMenu->SetAnchoredX(-leftPanelMenu->Width());
    _menuPanelHolder->SetAnchoredX(0);
    leftPanelMenu->Object().SetActive(false);
    menuDimPlane->Object().SetActive(false);
}

void MenuSceneController::MoveSideMenu(Callback<> then)
{
    // One slide at a time: a request made during a slide is dropped together with its action.
    if (IsTweening(leftPanelMenu->Object()))
        return;
    // The position picks the direction. A closed menu of width 300 stands at -300, which is below
    // -1, so it moves to 0 while the panel holder goes from 0 to 300. From 0 both make the same
    // way back.
    const bool opening = leftPanelMenu->AnchoredPosition().x < -1;
    const float width = leftPanelMenu->Width();
    const auto show = [this](bool shown) {
        leftPanelMenu->Object().SetActive(shown);
        menuDimPlane->Object().SetActive(shown);
    };
    if (opening) {
        // The plane starts clear, whatever alpha it had before, and both objects must be active
        // for the slide in to be seen. On the way out they are hidden only when the slide has
        // ended.
        menuDimPlane->mColor.a = 0;
        show(true);
    }
    TweenFade(*menuDimPlane, opening ? kSideMenuDimming : 0, kSideMenuSeconds);
    TweenAnchoredX(*_menuPanelHolder, opening ? width : 0, kSideMenuSeconds);
    TweenAnchoredX(*leftPanelMenu, opening ? 0 : -width, kSideMenuSeconds).OnComplete(this, [show, opening, then] {
        // Ended before the action runs, because the action may ask for a panel, which BeginSlideTo
        // refuses during a transition.
        NavigationManager::EndTransition();
        show(opening);
        then();
    });
}

} // namespace game

/*
 * Opens, covers and closes modal menus through the navigation manager and checks the callbacks,
 * the input lock and the menu stack. Callbacks append words to the shared notes, so a single list
 * shows what ran, how often and in which order. Open loads a plain menu by name and waits out its
 * opening before it returns the controller. Exciters and sliding panels are tested in the same
 * way, by letting time run and then reading the screen and the notes.
 */
#include "engine/media/AudioSystem.h"
#include "game/app/CentralDispatch.h"
#include "game/ui/MenuUiTest.h"
#include "game/ui/exciters/ExciterProperties.h"
#include "game/ui/menus/MenuPanelAnimationController.h"
#include "game/ui/menus/ModalMenuManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

using Movement = BFM_Enums::MenuPanelMovement;

class ModalMenus : public MenuUiTest {
protected:
    // LoadMenuOverlay is given just "Plain" and finds the template under modals/.
    ModalMenus() { assets.Add("modals/Plain", "{extends: ui/modal_menu, ModalMenuController: {}}"); }

    Ref<ModalMenuController> Open(ModalMenuNavData data = {})
    {
        NavigationManager::LoadMenuOverlay("Plain", false, NodeData{{NodeKey::ModalMenuNavData, data}});
        Settle();
        return menus->GetCurrentMenuController();
    }

    void Celebrate(std::string exciter, std::string title)
    {
        // The instruction for Missing comes first, so the title appears only if that one does not
        // stop those after it.
        const ExciterProperties properties{.mExciterPrefabName = exciter,
                                           .ExtraData = {{BFM_Enums::ExciterInstruction::SetText, "Missing", title},
                                                         {BFM_Enums::ExciterInstruction::SetText, "Title", title}},
                                           .FinalCallback = Note(title)};
        NavigationManager::PlayUIExciter({{NodeKey::ExciterProperties, properties}});
    }

    Ref<ModalMenuManager> menus = ModalMenuManager::Instance();
};

TEST_F(ModalMenus, MoveThePanelAsideAndCallBackOnceEach)
{
    CentralDispatch::OnMenuHidePanelForPopUp.Add(
        screen.Get(), [this](bool hide, Movement) { notes.push_back(hide ? "aside" : "back"); });
    const Ref<ModalMenuController> menu = Open({Movement::MENU_ONLY, Note("shown"), Note("hidden")});
    EXPECT_FALSE(IsLocked());
    // One above the screen's own canvas, which has order 3.
    EXPECT_EQ(Find<Canvas>("Plain/Panel").SortingOrder(), 4);

    Tap("Close");
    EXPECT_TRUE(IsLocked());
    // Ending the transition early lifts the lock in the middle of the closing, which lets a second
    // Close through. The notes must still hold each callback once.
    NavigationManager::EndTransition();
    menu->Close();
    Settle();
    EXPECT_THAT(notes, ElementsAre("aside", "shown", "back", "hidden"));
    EXPECT_FALSE(IsLocked());
    EXPECT_EQ(menus->GetMenuStackCount(), 0);
}

TEST_F(ModalMenus, AHiddenMenuComesBackUnlessAllAreClosed)
{
    const Ref<ModalMenuController> lower = Open();
    // The covering menu brings the lower one back through its hide callback. As that callback
    // handles the transition, input stays locked until the lower menu has opened again.
    const auto cover = [&] {
        lower->InactivateThisModal();
        Open({.hideCallback = {lower.Get(), &ModalMenuController::ReActivateThisModal},
              .callbackHandlesTransition = true});
    };
    cover();
    EXPECT_TRUE(menus->handleBackButton());
    RunFor(0.6);
    EXPECT_TRUE(IsLocked());
    Settle();
    EXPECT_FALSE(IsLocked());
    EXPECT_TRUE(probe.IsVisible(*lower->modalMenu->modalDialogObject));

    cover();
    // Here the hide callback must not bring the lower menu back, or the stack would not be empty.
    menus->CloseAll();
    Settle();
    EXPECT_EQ(menus->GetMenuStackCount(), 0);
    EXPECT_FALSE(IsLocked());
}

TEST_F(ModalMenus, APopupRaisedWhileOneClosesOutlivesIt)
{
    Open()->CloseNoSound();
    ModalManager::ShowInfoPopup("", "Saved");
    // Well past the end of the closing, so a clean-up that also removed the new popup would show.
    RunFor(2);
    EXPECT_TRUE(Sees("Saved"));
}

TEST_F(ModalMenus, AMissingOneDoesNotLockInput)
{
    NavigationManager::LoadMenuOverlay("NoSuchMenu");
    EXPECT_FALSE(IsLocked());
    // The failed load left nothing on the stack, so there is no menu for the back button to close.
    EXPECT_FALSE(menus->handleBackButton());
}

TEST_F(ModalMenus, ExcitersPlayInTurnPastOneThatIsMissing)
{
    CentralDispatch::OnNavigationExciterFinish.Add(screen.Get(), [this] { notes.push_back("all done"); });
    Celebrate("RewardExciter", "ONE");
    Celebrate("NoSuchExciter", "NEVER");
    Celebrate("RewardExciter", "TWO");
    Settle();
    EXPECT_TRUE(Sees("ONE"));
    ASSERT_TRUE(RunUntil([this] { return Sees("TWO"); }));
    EXPECT_TRUE(NavigationManager::IsExciterStackPlaying());

    // The tap ends TWO before its time. ONE ran to its own end, so the kill sound is requested
    // once.
    Tap(kOutside);
    Step();
    // The finish event comes once, ahead of the last exciter's own callback. The missing exciter
    // is passed over and its callback is not run.
    EXPECT_THAT(notes, ElementsAre("ONE", "all done", "TWO"));
    EXPECT_EQ(std::ranges::count(AudioSystem::Get().Requests(), "volume_exciter_kill", &AudioRequest::name), 1);
    EXPECT_FALSE(NavigationManager::IsExciterStackPlaying());
    EXPECT_EQ(menus->GetMenuStackCount(), 0);
    EXPECT_FALSE(IsLocked());
}

TEST_F(ModalMenus, APanelSlidesRightOffAWideScreen)
{
    Display::Get().Resize(1680, 720);
    Show("Page: {RectTransform: {}, MenuPanelAnimationController: {}}");
    auto& slide = Find<MenuPanelAnimationController>("Page");
    slide.SetSlideCallback(Note("on"));

    slide.SlideOffTop();
    Settle();
    // The page leaves by the left edge. Its right side has to reach 0, so a distance meant for a
    // narrower screen would leave a strip in view.
    EXPECT_LE(RectOf("Page").Max().x, 0.01f);
    // Sliding off does not call the slide callback; sliding on does.
    EXPECT_THAT(notes, IsEmpty());
    slide.SlideOnBottom();
    Settle();
    EXPECT_TRUE(IsAt(RectOf("Page"), {{0, 0}, {1680, 720}}));
    EXPECT_THAT(notes, ElementsAre("on"));
}

} // namespace
} // namespace game

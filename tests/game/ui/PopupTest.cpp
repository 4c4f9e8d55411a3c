/*
 * Drives the popups of ModalManager by simulated taps and running time, then checks what is seen,
 * whether input is locked and which callbacks ran. Callbacks made by Note leave their word in
 * notes, so the order of answers can be compared at the end. ModalManager is used through static
 * calls, so tests that open several popups close or outwait one before counting on the next.
 * Settle lets a popup finish growing or shrinking, while Step and RunFor stop part of the way to
 * look at the states in between.
 */
#include "game/app/CentralDispatch.h"
#include "game/ui/MenuUiTest.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/popups/ToastPlace.h"

namespace game {
namespace {

using Popups = MenuUiTest;

TEST_F(Popups, LockInputWhileTheyGrowAndCountUntilTheyHaveShrunk)
{
    // The event comes after the answer, so notes must read "yes" and then "all closed".
    CentralDispatch::OnNavigationExciterFinish.Add(screen.Get(), [this] { notes.push_back("all closed"); });
    const Ref<ModalPanel> popup = ModalManager::showYesNo("Quit", "Sure?", nullptr, Note("yes"), Note("no"));
    EXPECT_TRUE(IsLocked());
    Settle();
    EXPECT_FALSE(IsLocked());
    // The title was given as "Quit" and is shown in capitals.
    EXPECT_TRUE(Sees("QUIT"));

    Tap("Body");
    // The first tap on Button1 answers. The second tap and the one outside land while the popup is
    // shrinking and must not answer again, or notes would hold more than one "yes" or a "no".
    Tap("Button1");
    Tap("Button1");
    Tap(kOutside);
    // A popup that has been answered still counts as up until it has shrunk away, which the next
    // Settle brings about.
    EXPECT_TRUE(ModalManager::IsModalUp());
    Settle();
    EXPECT_FALSE(ModalManager::IsModalUp());
    EXPECT_THAT(notes, ElementsAre("yes", "all closed"));
    Settle();
    // The reference tests false once the panel is gone, so this shows that a closed popup is not
    // just hidden.
    EXPECT_FALSE(popup);
}

TEST_F(Popups, ATapOutsideMeansNoOrRetryAndNeverQuit)
{
    const auto dismiss = [this] {
        // Input is locked while a popup grows, so a tap before this Settle would be lost and the
        // popup would stay up.
        Settle();
        Tap(kOutside);
        Settle();
    };
    ModalManager::showYesNo("", "?", nullptr, Note("yes"), Note("no"));
    dismiss();
    ModalManager::showRetryCancel("", "?", nullptr, Note("retry"), Note("cancel"));
    dismiss();
    EXPECT_FALSE(ModalManager::IsModalUp());
    ModalManager::showRetryQuit("", "?", nullptr, Note("retry"), Note("quit"));
    dismiss();
    // Neither the tap outside nor the back button may choose to quit. The call returns false and
    // the popup stays, so notes gains no third word.
    EXPECT_FALSE(ModalManager::handleBackButton());
    EXPECT_TRUE(ModalManager::IsModalUp());
    EXPECT_THAT(notes, ElementsAre("no", "retry"));
}

TEST_F(Popups, ChooseTheFrontmostCanvasThatMayHoldThem)
{
    // The two foremost canvases may not hold a popup: the one at 9 is the LoadingCanvas and the
    // one at 8 is disabled. The exciter canvas at 1 is next, but is passed over for the fixture's
    // screen until allowOverExciterCanvas is set.
    Spawn("Canvas: {sortingOrder: 9}")->SetName("LoadingCanvas");
    Spawn("Canvas: {sortingOrder: 8, enabled: false}");
    const Ref<SceneObject> exciter = Spawn("Canvas: {sortingOrder: 1}");
    exciter->SetName("UIExciterCanvas");

    ModalDetails details{.prefabName = "PopupPanel"};
    EXPECT_EQ(ModalManager::showModal(details)->Object().Parent(), screen);
    details.allowOverExciterCanvas = true;
    EXPECT_EQ(ModalManager::showModal(details)->Object().Parent(), exciter);
    // An unknown prefab gives an empty reference and does not throw.
    EXPECT_FALSE(ModalManager::showModal({.prefabName = "NoSuchPanel"}));
}

TEST_F(Popups, OneThatGoesWithItsCanvasReleasesInput)
{
    ModalManager::ShowInfoPopup("Hello", "");
    // There is no Settle before this, so the canvas goes while the popup is still growing and
    // holds the input lock. If the lock were released only at the end of the growth, the game
    // would stay locked for good.
    Destroy(screen);
    Step(3);
    EXPECT_FALSE(ModalManager::IsModalUp());
    EXPECT_FALSE(IsLocked());
}

TEST_F(Popups, ToastsTakeTurnsAndLetTapsThrough)
{
    ModalManager::showToast("A", "first");
    ModalManager::showToast("B", "second");
    // The second toast waits for the first. After 4.4 s the first is still shown, and after 5.6 s
    // in all the second has taken its place.
    RunFor(4.4);
    EXPECT_TRUE(Sees("first"));
    EXPECT_FALSE(Sees("second"));
    // Nothing takes a tap beside the toast, so the screen below stays usable.
    EXPECT_FALSE(probe.TapReceiver(kOutside));
    RunFor(1.2);
    EXPECT_FALSE(Sees("first"));
    EXPECT_TRUE(Sees("second"));

    // With no ToastPlace the box covers x 0 to 490 and y 100 to 212, so this point hits the toast
    // and closes it early.
    Tap(Vec2{250, 140});
    Settle();
    // A queued message stays hidden, even with no other toast up, until ShowNextToast is called.
    ModalManager::QueueToastMessage("C", "third");
    Settle();
    EXPECT_FALSE(ModalManager::IsModalUp());
    ModalManager::ShowNextToast();
    Settle();
    EXPECT_TRUE(Sees("third"));
}

TEST_F(Popups, AToastRestsInTheFrontmostPlaceShownShrunkToFitAndFollowsIt)
{
    const auto toast = [this] { return RectTransform::Of(*world.Find("ToastPanel/Box")).ScreenRect(); };
    const auto place = [](const Ref<SceneObject>& canvas) {
        return RectTransform::Of(*canvas->FindChild("Spot")).ScreenRect();
    };
    // Compares position and size to within half a unit.
    const auto expectRect = [](const Rect& found, const Rect& wanted) {
        EXPECT_NEAR(found.min.x, wanted.min.x, 0.5f);
        EXPECT_NEAR(found.min.y, wanted.min.y, 0.5f);
        EXPECT_NEAR(found.size.x, wanted.size.x, 0.5f);
        EXPECT_NEAR(found.size.y, wanted.size.y, 0.5f);
    };
    const Ref<SceneObject> behind = Spawn(R"(
Canvas: {sortingOrder: 1}
children: {Spot: {RectTransform: {anchor: TopRight, size: [600, 112], offset: [-20, -10]}, ToastPlace: {}}})");
    const Ref<SceneObject> front = Spawn(R"(
Canvas: {sortingOrder: 2}
children: {Spot: {RectTransform: {anchor: Top, size: [300, 56], offset: [0, -4]}, ToastPlace: {}}})");

    // Half as tall as the toast, so half its size, in the middle of the place.
    ModalManager::showToast("A", "first");
    Settle();
    // The toast is 490 by 112 and the place 300 by 56. The width would allow a scale of 0.61 but
    // the height only 0.5, and the smaller wins, which gives 245 by 56. The spare width, 300 - 245
    // = 55, is split evenly, hence 27.5.
    expectRect(toast(), Rect{place(front).min + Vec2(27.5f, 0), {245, 56}});
    RectTransform::Of(*front->FindChild("Spot")).SetAnchoredPosition({100, -50});
    Step(2);
    expectRect(toast(), Rect{place(front).min + Vec2(27.5f, 0), {245, 56}});

    // A place that has slid off the screen, as a panel does for a menu over it, is passed over.
    RectTransform::Of(*front->FindChild("Spot")).SetAnchoredPosition({-5000, -50});
    Step(2);
    // The place behind is 600 by 112, so the toast keeps its full size and has (600 - 490) / 2 =
    // 55 on either side.
    expectRect(toast(), Rect{place(behind).min + Vec2(55, 0), {490, 112}});

    // Roomier than the toast: its own size, centred.
    front->FindChild("Spot")->SetActive(false);
    Step(2);
    expectRect(toast(), Rect{place(behind).min + Vec2(55, 0), {490, 112}});
    // The first toast has to run out here, or the second would wait behind it.
    RunFor(5);
    EXPECT_FALSE(ModalManager::IsModalUp());

    // With no place, low on the left.
    behind->FindChild("Spot")->SetActive(false);
    ModalManager::showToast("B", "second");
    Settle();
    expectRect(toast(), Rect{{0, 100}, {490, 112}});
}

TEST_F(Popups, ABannerReplacesTheLastAndFadesAway)
{
    ModalManager::ShowTimedInfo("one");
    Settle();
    ModalManager::ShowTimedInfo("two", 2);
    // The second banner was given 2 seconds, so at 1.9 it must still be seen, and the Settle below
    // carries it past its end.
    RunFor(1.9);
    EXPECT_FALSE(Sees("one"));
    EXPECT_TRUE(Sees("two"));
    Settle();
    EXPECT_FALSE(ModalManager::IsModalUp());
}

TEST_F(Popups, ATapOnADialogBoxPressesItsHiddenButton)
{
    ModalManager::ShowDialogBox("Aim and shoot", "Go", Note("go"));
    Settle();
    // Button labels show in capitals, so "GO" is the text to look for. The button is hidden, yet a
    // tap on the body runs its callback.
    EXPECT_FALSE(Sees("GO"));
    Tap("Body");
    Settle();
    EXPECT_THAT(notes, ElementsAre("go"));
    EXPECT_FALSE(ModalManager::IsModalUp());
}

TEST_F(Popups, TypedTextIsTrimmedAndHeldToItsLimits)
{
    // Spaces at the ends are cut before counting: "  ab  " leaves 2 characters, under the minimum
    // of 3, and " abc " leaves exactly 3. A maximum of 0 means no upper bound.
    const struct {
        int most;
        std::string typed;
        std::string accepted;
    } cases[] = {{16, "  ab  ", ""}, {16, " abc ", "abc"}, {0, "no upper bound at all", "no upper bound at all"}};
    for (const auto& c : cases) {
        std::string accepted;
        TextInputButtonDetails input;
        input.minCharacterLimit = 3;
        input.maxCharacterLimit = c.most;
        // The callback writes to a local of this round, so the dialog must be closed before the
        // round ends.
        input.stringAction = Unowned([&accepted](const std::string& text) { accepted = text; });
        const Ref<ModalPanel> dialog = ModalManager::showInputDialog(
            {.prefabName = "TextEditPanel", .screenSpaceLocation = ScreenSpaceLocation::MIDDLE_CENTER}, input);
        Settle();
        Type(c.typed);
        Tap("Button1");
        Settle();

        EXPECT_EQ(accepted, c.accepted);
        // A refused text leaves the dialog open and shows the limits, while an accepted one closes
        // it without a message.
        EXPECT_EQ(dialog->Object().IsActive(), c.accepted.empty());
        EXPECT_EQ(Sees("Please enter between 3 and 16 characters."), c.accepted.empty());
        // After a refusal the dialog and the message are still up, and both have to go before the
        // next round opens its own.
        dialog->HidePanel();
        ModalManager::handleBackButton();
        Settle();
    }
}

} // namespace
} // namespace game

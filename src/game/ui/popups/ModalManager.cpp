/*
 * Builds the description for one of several kinds of popup, clones the template it names and lets
 * the clone fill and open itself. The public helpers differ in the details they set and meet in
 * showModal, where the new panel goes onto modalStack, newest last. A panel that has closed comes
 * back through returnPrefab, which takes it off the stack and leads to MoveOn for the next toast
 * or for the event that nothing is left up. Toasts wait in activeToastStack, and
 * toastIsBeingDisplayed holds them to one at a time.
 */
#include "game/ui/popups/ModalManager.h"

#include "engine/core/Strings.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/StringUtils.h"
#include "game/ui/widgets/CanvasOrder.h"

namespace game {
namespace {

// How long a closed panel's object lives on after returnPrefab has been asked to destroy it.
constexpr double kLingerSeconds = 1;

// The button number counts from 1. ModalPanel::FillButtons turns it into the close callback that a
// back press runs, and a number outside 1 to 3 picks no button.
ModalDetails Popup(std::string title, std::string body, Asset<Sprite> icon, int tapOutsideCallsButton)
{
    return {.title = std::move(title),
            .prefabName = "PopupPanel",
            .screenSpaceLocation = ScreenSpaceLocation::MIDDLE_CENTER,
            .question = std::move(body),
            .iconImage = std::move(icon),
            .tapOutsideCallsButton = tapOutsideCallsButton};
}

// Leaves the buttons beneath it usable. The isToast flag makes the panel slide in and close by
// itself, and lets the next toast follow in returnPrefab.
ModalDetails Toast(std::string title, std::string body)
{
    return {.title = std::move(title),
            .prefabName = "ToastPanel",
            .screenSpaceLocation = ScreenSpaceLocation::BOTTOM_LEFT,
            .question = std::move(body),
            .doesTapOutsidePanelClosePanel = false,
            .doesBlockAllOtherButtonPushes = false,
            .tapOutsideCallsButton = ModalDetails::kNoButton,
            .isToast = true};
}

EventButtonDetails ButtonFor(std::string_view key, Callback<> action)
{
    return {.buttonTitle = StringUtils::UIString(key), .action = std::move(action)};
}

// The first button is filled in even without an action, since it still closes the popup. The
// second depends on its action alone: a text2 without an action2 is dropped.
void AddInfoButtons(ModalDetails& details, std::string_view text1, Callback<> action1, std::string_view text2,
                    Callback<> action2)
{
    details.button1Details = ButtonFor("ContinueButton", std::move(action1));
    if (!text1.empty())
        details.button1Details.buttonTitle = ToUpper(text1);
    if (action2)
        details.button2Details = {.buttonTitle = ToUpper(text2), .action = std::move(action2)};
}

// Giving up is button 1 and retry is button 2, so the 2 passed to Popup ties dismissal to retry.
// The favoursButton2 flag makes the two buttons trade colours, which moves the highlight to retry.
ModalDetails RetryPopup(std::string title, std::string body, Asset<Sprite> icon, Callback<> retry,
                        EventButtonDetails giveUp)
{
    ModalDetails details = Popup(std::move(title), std::move(body), std::move(icon), 2);
    details.button1Details = std::move(giveUp);
    details.button2Details = ButtonFor("ButtonRetry", std::move(retry));
    details.favoursButton2 = true;
    return details;
}

// Keeps the best canvas so far, starting from an order of -1 so that a canvas at order 0 can win.
// With ordinary canvases at 0, 5 and 3, the choice goes to 0, then to 5, and 3 fails against 5. A
// null result means the popup is created without a parent.
Canvas* CanvasForPopup(bool allowOverExciter)
{
    Canvas* chosen = nullptr;
    for (Canvas* canvas : CanvasesToCover()) {
        const bool isInFront = canvas->SortingOrder() > (chosen ? chosen->SortingOrder() : -1) && canvas->IsEnabled() &&
                               !IsNamedOneOf(*canvas, {"InGameDebugUI", "LoadingCanvas", "DynamicLoadingCanvas"});
        // The exciter canvas answers to the flag alone: without it, that canvas is passed over
        // even when it is in front.
        const bool qualifies = canvas->Name() == CanvasName::kExciter ? allowOverExciter : isInFront;
        // A popup that found no canvas is one itself, and would take a second popup with it when it closes.
        if (qualifies && canvas->IsRoot() && !canvas->GetComponent<ModalPanel>())
            chosen = canvas;
    }
    return chosen;
}

// Disabled canvases and popups that are canvases themselves are removed before the front one is
// sought, or one of them could win over a usable canvas behind it.
Canvas* CanvasForInput()
{
    std::vector<Ref<Canvas>> canvases = CanvasesToCover();
    std::erase_if(canvases, [](Canvas* canvas) { return !canvas->IsEnabled() || canvas->GetComponent<ModalPanel>(); });
    // A nested canvas, such as a name tag's, may be too small for a dialog.
    const Ref<Canvas> front = Frontmost(canvases);
    return front ? Canvas::RootOf(front->Object()) : nullptr;
}

// Compares with the localized labels, because the callers pass finished button text and not a key.
bool IsRefusal(const std::string& buttonText)
{
    return buttonText == StringUtils::UIString("ButtonCancel") || buttonText == StringUtils::UIString("ButtonNo");
}

} // namespace

REGISTER_COMPONENT(ModalManager)

Ref<ModalPanel> ModalManager::showModal(const ModalDetails& details, Canvas* canvas)
{
    // A canvas given by the caller wins, and the exciter flag then has no say.
    const Ref<ModalPanel> panel =
        GetPrefabInstanceObject(details.prefabName, canvas ? canvas : CanvasForPopup(details.allowOverExciterCanvas));
    // The panel is already on the stack when Choice fills it, so code that runs during Choice
    // finds a modal up.
    if (panel)
        panel->Choice(details);
    return panel;
}

Ref<ModalPanel> ModalManager::showInputDialog(const ModalDetails& details,
                                              const std::optional<TextInputButtonDetails>& input, Canvas* canvas)
{
    const Ref<ModalPanel> panel = GetPrefabInstanceObject(details.prefabName, canvas ? canvas : CanvasForInput());
    if (panel)
        panel->InputDialog(details, input);
    return panel;
}

Ref<ModalPanel> ModalManager::GetPrefabInstanceObject(const std::string& prefabName, Canvas* canvas)
{
    if (instance) {
        for (const Ref<ModalPanel>& prefab : instance->modalPrefabs) {
            if (prefab->Name() != prefabName)
                continue;
            // The first template whose name matches exactly is cloned, under the canvas if there
            // is one.
            const Ref<ModalPanel> panel = Instantiate(prefab, canvas ? &canvas->Object() : nullptr);
            // Without a parent canvas the clone's own canvas has to be put in front of the others.
            // Under a parent, its order stays as the template has it.
            if (const Ref<Canvas> own = panel->GetComponent<Canvas>(); own && !canvas)
                own->SetSortingOrder(OrderInFrontOf(CanvasesToCover()));
            return instance->modalStack.emplace_back(panel);
        }
    }
    BF_Logger::LogWarning("ModalManager: there is no popup template named '{}'", prefabName);
    return nullptr;
}

Ref<ModalPanel> ModalManager::ShowInfoPopup(std::string_view headerText, std::string bodyText,
                                            std::string_view button1Text, Callback<> button1Action,
                                            std::string_view button2Text, Callback<> button2Action,
                                            int tapOutsideButtonOverride)
{
    ModalDetails details = Popup(ToUpper(headerText), std::move(bodyText), nullptr, tapOutsideButtonOverride);
    AddInfoButtons(details, button1Text, std::move(button1Action), button2Text, std::move(button2Action));
    return showModal(details);
}

// No is button 2, so the 2 given to Popup makes dismissal raise that button's click handlers,
// which run noAction and close the popup.
Ref<ModalPanel> ModalManager::showYesNo(std::string_view headerText, std::string message, Asset<Sprite> iconImage,
                                        Callback<> yesAction, Callback<> noAction)
{
    ModalDetails details = Popup(ToUpper(headerText), std::move(message), std::move(iconImage), 2);
    details.button1Details = ButtonFor("ButtonYes", std::move(yesAction));
    details.button2Details = ButtonFor("ButtonNo", std::move(noAction));
    return showModal(details);
}

void ModalManager::showRetryCancel(std::string headerText, std::string message, Asset<Sprite> iconImage,
                                   Callback<> retryAction, Callback<> cancelAction, bool allowOnExciterCanvas)
{
    ModalDetails details = RetryPopup(std::move(headerText), std::move(message), std::move(iconImage),
                                      std::move(retryAction), ButtonFor("ButtonCancel", std::move(cancelAction)));
    // Has to be set before showModal, which reads it to choose the canvas.
    details.allowOverExciterCanvas = allowOnExciterCanvas;
    showModal(details);
}

void ModalManager::showRetryQuit(std::string headerText, std::string message, Asset<Sprite> iconImage,
                                 Callback<> retryAction, Callback<> quitAction)
{
    ModalDetails details = RetryPopup(std::move(headerText), std::move(message), std::move(iconImage),
                                      std::move(retryAction), ButtonFor("ButtonQuit", std::move(quitAction)));
    // With its outside button disabled, the panel does not close on a back press either, so the 2
    // set by RetryPopup does not come into play.
    details.doesTapOutsidePanelClosePanel = false;
    showModal(details);
}

Ref<ModalPanel> ModalManager::show2ButtonDialog(std::string headerText, std::string message, Asset<Sprite> iconImage,
                                                std::string action1Text, Callback<> action1, std::string action2Text,
                                                Callback<> action2, bool tapOutsideCloses, int tapOutsideButtonOverride)
{
    ModalDetails details =
        Popup(std::move(headerText), std::move(message), std::move(iconImage), tapOutsideButtonOverride);
    // Read before the next line moves action1Text away. When the first button is the refusal, the
    // highlight goes to the second.
    details.favoursButton2 = IsRefusal(action1Text);
    details.button1Details = {.buttonTitle = std::move(action1Text), .action = std::move(action1)};
    details.button2Details = {.buttonTitle = std::move(action2Text), .action = std::move(action2)};
    details.doesTapOutsidePanelClosePanel = tapOutsideCloses;
    return showModal(details);
}

// A red second button sets favoursButton2 unless the first is red as well. The panel swaps colours
// before it paints red, so with button 2 alone in red, button 1 ends up in button 2's plain
// colours. With neither red the wording decides, as in the other overload; with button 1 alone in
// red nothing is swapped.
Ref<ModalPanel> ModalManager::show2ButtonDialog(std::string headerText, std::string message, std::string action1Text,
                                                Callback<> action1, bool action1RedButton, std::string action2Text,
                                                Callback<> action2, bool action2RedButton, bool tapOutsideCloses,
                                                int tapOutsideButtonOverride)
{
    ModalDetails details = Popup(std::move(headerText), std::move(message), nullptr, tapOutsideButtonOverride);
    // Beside a warning, the other choice is no obvious one either.
    details.favoursButton2 = action2RedButton ? !action1RedButton : IsRefusal(action1Text) && !action1RedButton;
    details.button1Details = {
        .buttonTitle = std::move(action1Text), .action = std::move(action1), .useRedButton = action1RedButton};
    details.button2Details = {
        .buttonTitle = std::move(action2Text), .action = std::move(action2), .useRedButton = action2RedButton};
    details.doesTapOutsidePanelClosePanel = tapOutsideCloses;
    return showModal(details);
}

Ref<ModalPanel> ModalManager::ShowDialogBox(std::string bodyText, std::string_view button1Text,
                                            Callback<> button1Action, std::string_view button2Text,
                                            Callback<> button2Action, bool overrideAndroidBackCloses,
                                            bool blockButtonPushes)
{
    // An action on button 1 turns off closing from outside, so a tap there cannot skip it. The two
    // back button flags are opposites: a press goes either through the ordinary check or through
    // CheckAndCloseAlternatePanel.
    ModalDetails details{.title = "",
                         .prefabName = "DialogBox",
                         .screenSpaceLocation = ScreenSpaceLocation::TOP_CENTER,
                         .question = std::move(bodyText),
                         .typeOutQuestion = true,
                         .doesTapOutsidePanelClosePanel = !button1Action,
                         .doesBlockAllOtherButtonPushes = blockButtonPushes,
                         .tapOutsideCallsButton = 3,
                         .overrideAndroidBackCloses = overrideAndroidBackCloses,
                         .useAlternateBackButtonCheck = !overrideAndroidBackCloses};
    // The actions are copied, not moved, because the visibility test below still asks whether both
    // exist. Without an action, button1Text is ignored and the default label stays.
    AddInfoButtons(details, button1Action ? button1Text : "", button1Action, button2Text, button2Action);

    const Ref<ModalPanel> panel = showModal(details);
    if (!panel)
        return nullptr;
    // Switches the object that holds button 1. A lone button 1 still works while hidden, since
    // MakeDialogTappable sends taps on the box to it.
    panel->button1->Object().Parent()->SetActive(button1Action && button2Action);
    // The text and the switch above can change the box's size, so layout has to run before the
    // height is read.
    ForceLayout();
    RectTransform& dialog = RectTransform::Of(*panel->modalDialogObject);
    dialog.SetPivot({0.5f, 0.5f});
    // The anchor is the top centre and the pivot is now the middle, so going down by half the
    // height puts the top edge on the anchor: a box 300 high sits at -150.
    dialog.SetAnchoredPosition({0, -dialog.Height() / 2});
    return panel;
}

Ref<ModalPanel> ModalManager::ShowTimedInfo(std::string aText, float aFadeTime)
{
    // The old banner goes at once, without its fade, so the two do not overlap.
    if (instance && instance->timedInfoPanel)
        instance->timedInfoPanel->HidePanel();
    const Ref<ModalPanel> panel = showModal({.prefabName = "TimedInfoPanel",
                                             .screenSpaceLocation = ScreenSpaceLocation::SPAWN_POINT,
                                             .question = std::move(aText),
                                             .doesTapOutsidePanelClosePanel = false,
                                             .doesBlockAllOtherButtonPushes = false,
                                             .doesScaleUpAnimation = false});
    // A panel exists only if the manager does, so instance needs no second check.
    if (panel) {
        instance->timedInfoPanel = panel;
        panel->FadeOnAndOff(aFadeTime);
    }
    return panel;
}

void ModalManager::showToast(std::string headerText, std::string message)
{
    // With a toast on screen, a second one makes the size 1 and ShowNextToast turns it away; a
    // third makes it 2 and is not tried at all. Both wait for returnPrefab.
    QueueToastMessage(std::move(headerText), std::move(message));
    if (instance && instance->activeToastStack.size() == 1)
        ShowNextToast();
}

void ModalManager::QueueToastMessage(std::string headerText, std::string message)
{
    if (instance)
        instance->activeToastStack.push_back(Toast(std::move(headerText), std::move(message)));
}

void ModalManager::ShowNextToast()
{
    if (!instance || instance->toastIsBeingDisplayed || instance->activeToastStack.empty())
        return;
    std::vector<ModalDetails>& queue = instance->activeToastStack;
    // Taken out of the queue before the panel is made, so a toast whose template is missing is
    // dropped and not tried again, and the flag stays false.
    const ModalDetails toast = std::move(queue.front());
    queue.erase(queue.begin());
    instance->toastIsBeingDisplayed = showModal(toast) != nullptr;
}

bool ModalManager::IsModalUp()
{
    return instance && !instance->modalStack.empty();
}

bool ModalManager::IsPopupUp()
{
    return instance && std::ranges::any_of(instance->modalStack,
                                           [](const ModalPanel* panel) { return panel && !panel->Details().isToast; });
}

bool ModalManager::handleBackButton()
{
    // The emptiness test has to come first, as back() needs an entry. The newest panel gets the
    // press, even if it is a toast or a banner.
    return IsModalUp() && instance->modalStack.back()->handleBackButton();
}

void ModalManager::returnPrefab(ModalPanel& modal, bool aAndDestroy)
{
    if (aAndDestroy)
        Destroy(modal.Object(), kLingerSeconds);
    // A panel that closes comes back twice: from OnClosed, which removes it, and from OnDestroy,
    // which finds nothing and ends here. A panel destroyed along with its canvas is removed by the
    // OnDestroy call.
    if (std::erase(modalStack, &modal) == 0)
        return;

    // Read now, because the delayed call below may run when the panel no longer exists.
    const bool wasToast = modal.Details().isToast;
    // Clears the flag after a toast and leaves it alone after other panels. It has to come before
    // MoveOn, or ShowNextToast would refuse the next toast.
    toastIsBeingDisplayed &= !wasToast;
    // A popup that goes with its scene must not open the next one in that scene.
    if (aAndDestroy)
        MoveOn(wasToast);
    else
        CallAfter(0, [this, wasToast] { MoveOn(wasToast); });
}

// The next toast goes first: once it is on the stack, the event is held back until the last panel
// has gone.
void ModalManager::MoveOn(bool afterToast)
{
    if (afterToast)
        ShowNextToast();
    if (modalStack.empty())
        CentralDispatch::OnNavigationExciterFinish.Raise();
}

} // namespace game

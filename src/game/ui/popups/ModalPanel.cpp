/*
 * Fills one popup from its description, opens it and takes it through closing. Choice and
 * InputDialog place the dialog, call Fill and then add the click handlers that close it; the order
 * matters because filling clears a button's handlers. ClosePanel closes with an animation and
 * HidePanel without one, and both end in OnClosed, which hides the panel and returns it to
 * ModalManager. The mClosing flag marks that this has begun, and mOpening keeps the opening
 * animation so that closing can end it.
 */
#include "game/ui/popups/ModalPanel.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/ui/UiTweens.h"
#include "game/app/BF_Logger.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/ui/menus/ModalMenu.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/popups/ToastPlace.h"
#include "game/ui/widgets/AppColors.h"
#include "game/ui/widgets/DialogTweens.h"
#include "game/ui/widgets/Shown.h"

namespace game {
namespace {

/// Where a toast rests when the screen names no place, and how far from there it starts and ends its slides.
constexpr Vec2 kToastRest{0, 100};
constexpr float kToastStartX = -200;
constexpr float kToastEndX = -500;
constexpr float kToastInSeconds = 0.6f;
constexpr float kToastOutSeconds = 0.3f;
// Used for a banner's fade in and fade out alike.
constexpr float kBannerFadeSeconds = 0.5f;

void ShowText(Text* label, const std::string& text)
{
    if (label)
        label->SetText(text);
    SetShown(label, !text.empty());
}

// Drops the handlers the button had before adding the action, so a handler that closes the popup
// has to be added after this call.
void FillButton(Button& button, Text* label, const EventButtonDetails& details)
{
    button.mOnClick.Clear();
    if (details.action)
        button.mOnClick.Add(details.action);
    if (const Ref<Image> image = button.GetComponent<Image>(); image && details.useRedButton)
        image->SetColor(AppColors::buttonRed);
    ShowText(label, details.buttonTitle);
    SetShown(&button, true);
}

void SwapColors(Image& one, Image& other)
{
    std::swap(one.mColor, other.mColor);
    std::swap(one.mTopColor, other.mTopColor);
}

} // namespace

REGISTER_COMPONENT(ModalPanel)

void ModalPanel::Choice(const ModalDetails& details)
{
    BF_Logger::LogAppTrace("Show Modal dialog: {} : {}", details.title.value_or(""), details.question);
    SoundManager::PlaySoundAndForget(sounds::ui_menu_forward_whoosh_in);
    if (details.screenSpaceLocation == ScreenSpaceLocation::NONE)
        modalDialogObject->SetPosition(details.spawnPoint);
    else
        setRectToScreenLocation(RectTransform::Of(*modalDialogObject), details.screenSpaceLocation);

    Fill(details);
    // A description without a title leaves the template's own in place, while an empty title
    // clears it.
    if (title && details.title)
        title->SetText(ToUpper(*details.title));
    CloseOnButton1();
    if (details.typeOutQuestion)
        MakeDialogTappable();
    Open();
}

void ModalPanel::InputDialog(const ModalDetails& details, const std::optional<TextInputButtonDetails>& input)
{
    BF_Logger::LogAppTrace("Show Input dialog: {} : {}", details.title.value_or(""), details.question);
    if (details.screenSpaceLocation == ScreenSpaceLocation::NONE) {
        modalDialogObject->SetLocalPosition(details.spawnPoint);
    } else {
        RectTransform& dialog = RectTransform::Of(*modalDialogObject);
        // Pivot and anchor get the same fractions, so the dialog sits flush with the edge: at
        // TOP_CENTER both are (0.5, 1) and its top meets the parent's top.
        dialog.SetPivot(getAnchorPointFromScreenLocation(details.screenSpaceLocation));
        setRectToScreenLocation(dialog, details.screenSpaceLocation);
    }

    ModalDetails shown = details;
    // This path skips Open, which starts a toast's slide and timer, so the toast flag is cleared
    // to keep OnLateUpdate and ClosePanel from treating the dialog as one. Clearing the other flag
    // sends a back press to CheckAndClosePanel.
    shown.isToast = shown.useAlternateBackButtonCheck = false;
    if (input)
        shown.button1Details = *input;
    Fill(shown);
    if (title && details.title)
        title->SetText(*details.title);

    if (input && textInput) {
        // ValidateInput closes the dialog once the text is valid; CloseOnButton1 would close it on
        // a rejected text too. The rules are copied because input is a reference that may not
        // outlive this call.
        button1->mOnClick.Add(this, [this, rules = *input] {
            ValidateInput(rules.minCharacterLimit, rules.maxCharacterLimit, rules.stringAction,
                          rules.forceImmediateClose);
        });
        textInput->mCharacterLimit = input->maxCharacterLimit;
        textInput->SetText(input->startText);
    } else {
        CloseOnButton1();
    }
    mOpening = GrowDialog(*modalDialogObject, 0);
    if (textInput && (!input || input->autoSelectText))
        textInput->Focus();
}

void ModalPanel::Fill(const ModalDetails& details)
{
    // Stored first, since FillIcon, FillButtons and the later closing and back button code read
    // the member and not the argument.
    modalDetails = details;
    modalPanelObject->SetActive(true);
    if (const Ref<Image> dimmed = modalPanelObject->GetComponent<Image>())
        dimmed->SetCatchesPointer(details.doesBlockAllOtherButtonPushes);
    // Looked up only for a panel that blocks the rest. Otherwise the field keeps what it had, and
    // CheckAndClosePanel treats null as a case of its own.
    if (details.doesBlockAllOtherButtonPushes)
        outsideCloseButton = modalPanelObject->GetComponent<Button>();
    if (outsideCloseButton)
        outsideCloseButton->SetEnabled(details.doesTapOutsidePanelClosePanel);

    ShowText(question, details.question);
    FillIcon();
    FillButtons();
    SetShown(closeButton, false);
    TellMenu();
}

void ModalPanel::ShowCloseButton()
{
    SetShown(closeButton, outsideCloseButton && outsideCloseButton->IsEnabled());
}

// Called when the panel is filled, when closing starts and once it is hidden, so a menu above it
// can keep up with its state.
void ModalPanel::TellMenu()
{
    if (const Ref<ModalMenu> menu = Object().GetComponentInParent<ModalMenu>())
        menu->PopupsChanged();
}

void ModalPanel::FillIcon()
{
    const bool hasIcon = modalDetails.iconImage != nullptr;
    if (titleLayout)
        titleLayout->SetExpand(!hasIcon);
    if (iconImage)
        iconImage->SetSprite(modalDetails.iconImage);
    SetShown(iconImage, hasIcon);
}

void ModalPanel::FillButtons()
{
    // Has to come before FillButton, which may paint a button red; swapping afterwards would carry
    // the red to the other button.
    if (modalDetails.favoursButton2 && button2)
        SwapColors(*button1->GetComponent<Image>(), *button2->GetComponent<Image>());

    const EventButtonDetails& first = modalDetails.button1Details;
    FillButton(*button1, button1Text, first);
    if (button1CostImage)
        button1CostImage->SetSprite(first.costImage);
    SetShown(button1CostImage, first.costImage != nullptr);
    ShowText(button1CostText, first.costImage ? first.costTitle : "");

    // Hides the button first, so that one without details stays hidden. ClosePanel is added once
    // FillButton has cleared the old handlers.
    const auto fillOther = [this](Button* button, Text* label, const std::optional<EventButtonDetails>& details) {
        SetShown(button, false);
        if (button && details) {
            FillButton(*button, label, *details);
            button->mOnClick.Add(this, &ModalPanel::ClosePanel);
        }
    };
    fillOther(button2, button2Text, modalDetails.button2Details);
    fillOther(button3, button3Text, modalDetails.button3Details);

    const std::array<Button*, 3> buttons{button1, button2, button3};
    // Numbers 1 to 3 map to indices 0 to 2, so 2 picks buttons[1]. Another number, or a button the
    // template lacks, leaves closeButtonCallback as it was. The handlers are raised when the
    // callback runs, so the one CloseOnButton1 adds later is included.
    const int number = modalDetails.tapOutsideCallsButton;
    if (Button* pressed = number >= 1 && number <= std::ssize(buttons) ? buttons[number - 1] : nullptr)
        closeButtonCallback = {pressed, [pressed] { pressed->mOnClick.Raise(); }};
}

void ModalPanel::CloseOnButton1()
{
    // HidePanel skips the shrinking and reaches OnClosed within the click itself.
    const bool atOnce = modalDetails.button1Details.forceImmediateClose;
    button1->mOnClick.Add(this, atOnce ? &ModalPanel::HidePanel : &ModalPanel::ClosePanel);
}

void ModalPanel::MakeDialogTappable()
{
    const Ref<Button> dialog = modalDialogObject->GetComponent<Button>();
    // With a second button on offer, a tap on the box would not say which answer is meant, so it
    // stands for button 1 only when there is none.
    if (dialog && !modalDetails.button2Details)
        dialog->mOnClick.Add(this, &ModalPanel::InvokeButton1);
}

void ModalPanel::Open()
{
    modalDialogObject->SetActive(true);
    if (modalDetails.isToast) {
        RectTransform& dialog = RectTransform::Of(*modalDialogObject);
        // Replaces the anchor that Choice set, because ToastRest gives the toast's lower left
        // corner, measured from the parent's lower left.
        dialog.SetAnchor({0, 0});
        dialog.SetPivot({0, 0});
        mToastSlide = kToastStartX;
        // Puts the toast at the start of its slide right away, so it is not seen elsewhere first.
        PlaceToast();
        mOpening = TweenField(*this, mToastSlide, 0.f, kToastInSeconds).Target(*modalDialogObject);
        StartSequence(CloseAfterTime());
    } else if (modalDetails.doesScaleUpAnimation) {
        NavigationManager::IsInTransition(true);
        // Records that this panel holds the transition, so OnDestroy can release it if the panel
        // goes before it has grown.
        mHoldsTransition = true;
        mOpening = GrowDialog(*modalDialogObject, 0).OnComplete(this, [this] {
            mHoldsTransition = false;
            NavigationManager::EndTransition();
        });
    } else {
        NavigationManager::EndTransition();
    }
}

void ModalPanel::OnLateUpdate()
{
    // The tweens change mToastSlide alone, and this turns it into a position. Working out the rest
    // point anew also lets the toast follow a ToastPlace that moves or changes size.
    if (modalDetails.isToast && modalDialogObject->IsActive())
        PlaceToast();
}

Vec2 ModalPanel::ToastRest()
{
    RectTransform& dialog = RectTransform::Of(*modalDialogObject);
    const Ref<ToastPlace> place = ToastPlace::Frontmost();
    if (!place || !modalDialogObject->Parent()) {
        // An earlier frame may have shrunk the toast to fit a place that is now gone.
        modalDialogObject->SetLocalScale(Vec3(1));
        return kToastRest;
    }
    // Measured in the toast's own parent, from its lower left corner.
    RectTransform& parent = RectTransform::Of(*modalDialogObject->Parent());
    const Rect pixels = RectTransform::Of(place->Object()).ScreenRect();
    const Vec2 corner = parent.LocalRect().min;
    // Subtracting the corner gives distances from the parent's lower left: with corner (-960,
    // -540), a place starting at (-900, -500) gives (60, 40).
    const Vec2 low = parent.ScreenToLocal(pixels.min) - corner;
    const Vec2 room = parent.ScreenToLocal(pixels.Max()) - corner - low;
    const Vec2 size = dialog.Size();
    // The toast shrinks to fit but does not grow. At 400 by 100 in a room of 300 by 100 it gets
    // min(0.75, 1) = 0.75 and becomes 300 by 75, and the return line centres it by adding (0,
    // 12.5) to low.
    const float scale = std::clamp(std::min(room.x / size.x, room.y / size.y), 0.f, 1.f);
    modalDialogObject->SetLocalScale(Vec3(scale, scale, 1));
    return low + (room - size * scale) / 2.f;
}

void ModalPanel::PlaceToast()
{
    const Vec2 rest = ToastRest();
    RectTransform::Of(*modalDialogObject).SetAnchoredPosition({rest.x + mToastSlide, rest.y});
}

Sequence ModalPanel::CloseAfterTime()
{
    // The time counts from the start of the slide in, not from its end.
    co_await Seconds(TOAST_LIFESPAN);
    ClosePanel();
}

void ModalPanel::FadeOnAndOff(float aFadeTime)
{
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    if (!group)
        return;
    group->SetAlpha(0);
    TweenFade(*group, 1, kBannerFadeSeconds);
    // The delay counts from now: with aFadeTime 2 the banner fades in from 0 to 0.5 seconds and
    // out from 2 to 2.5, and is then hidden.
    TweenFade(*group, 0, kBannerFadeSeconds).Delay(aFadeTime).OnComplete(this, &ModalPanel::HidePanel);
}

void ModalPanel::ClosePanel()
{
    // Repeated calls do happen: on a back press the close callback may raise a button that closes
    // the popup, and CheckAndClosePanel then calls this again.
    if (std::exchange(mClosing, true))
        return;
    TellMenu();
    BF_Logger::LogAppTrace("Close Modal dialog: {} : {}", title ? title->GetText() : "", question->GetText());
    for (Button* button : std::array<Button*, 3>{button1, button2, button3}) {
        if (button)
            button->SetEnabled(false);
    }

    if (modalDetails.isToast) {
        // Killed, not completed, so the slide out starts from where the toast is now and does not
        // jump to its rest point first.
        mOpening.Kill();
        // Out past the left edge, from wherever it rests.
        RectTransform& dialog = RectTransform::Of(*modalDialogObject);
        const float shown = dialog.Width() * modalDialogObject->LocalScale().x;
        const float restX = dialog.AnchoredPosition().x - mToastSlide;
        // Brings the right edge to width - 500, wherever the toast rests and however it is scaled.
        // With width 400, scale 0.75 and restX 60, shown is 300 and the slide ends at -500 + 100 -
        // 60 = -460; the left edge is then at -400 and the right one at -100.
        TweenField(*this, mToastSlide, kToastEndX + (dialog.Width() - shown) - restX, kToastOutSeconds)
            .Target(*modalDialogObject)
            .OnComplete(this, &ModalPanel::OnClosed);
    } else {
        mOpening.Complete();
        SoundManager::PlaySoundAndForget(sounds::ui_button);
        ShrinkDialog(*modalDialogObject).OnComplete(this, &ModalPanel::OnClosed);
    }
}

void ModalPanel::HidePanel()
{
    mClosing = true;
    // Completed before the scale is set to zero, or the growing animation could bring the dialog
    // back.
    mOpening.Complete();
    modalDialogObject->SetLocalScale(Vec3(0));
    OnClosed();
}

void ModalPanel::OnClosed()
{
    // Hidden before the menu is told, so PopupsChanged finds the panel inactive. The object itself
    // lives on until the manager's delayed Destroy.
    modalPanelObject->SetActive(false);
    TellMenu();
    if (const Ref<ModalManager> manager = ModalManager::Instance())
        manager->returnPrefab(*this, true);
}

void ModalPanel::OnDestroy()
{
    // The panel went while still growing, so the transition is released here. The call goes
    // through the scheduler because this object is on its way out.
    if (mHoldsTransition)
        Scheduler::Current().CallAfter(0, &NavigationManager::EndTransition);
    if (const Ref<ModalManager> manager = ModalManager::Instance())
        manager->returnPrefab(*this, false);
}

bool ModalPanel::handleBackButton()
{
    return modalDetails.useAlternateBackButtonCheck ? CheckAndCloseAlternatePanel() : CheckAndClosePanel();
}

// True means the press is used up, not that the popup closed. A closing panel swallows it, as does
// one with neither an outside button nor the override; one whose outside button is disabled passes
// it on.
bool ModalPanel::CheckAndClosePanel()
{
    if (mClosing || (!modalDetails.overrideAndroidBackCloses && !outsideCloseButton))
        return true;
    if (outsideCloseButton && !outsideCloseButton->IsEnabled())
        return false;
    closeButtonCallback();
    // Still needed after the callback, since one set through SetButtonCloseCallback may not close
    // the panel.
    ClosePanel();
    return true;
}

// Leaves closing to the handlers it raises. Button 3 comes first if it is on show, then button 1
// while mShowBlinker is set, and the alternate callback is the last resort.
bool ModalPanel::CheckAndCloseAlternatePanel()
{
    if (mClosing)
        return true;
    if (button3 && button3->Object().IsActive())
        button3->mOnClick.Raise();
    else if (mShowBlinker)
        button1->mOnClick.Raise();
    else
        androidBackButtonAlternateCallback.Raise();
    return true;
}

// Replaces what FillButtons may have set, so it has to be called after the panel was filled.
void ModalPanel::SetButtonCloseCallback(Callback<> aCloseButtonCallback)
{
    closeButtonCallback = std::move(aCloseButtonCallback);
}

void ModalPanel::InvokeButton1()
{
    // Not `Click`, since a dialog box hides the button that a tap on it presses.
    if (button1->IsEnabled() && button1->mInteractable)
        Guarded("A popup's button", [this] { button1->mOnClick.Raise(); });
}

void ModalPanel::ValidateInput(int minChar, int maxChar, const Callback<const std::string&>& OnValidInputCallBack,
                               bool closeImmediate)
{
    const std::string text(Trim(textInput->GetText()));
    // Counted after trimming and in UTF-16 units, so an emoji outside the basic plane counts as at
    // least 2. With limits 3 and 10, two letters amid spaces have length 2 and are rejected. A
    // maxChar of 0 sets no upper limit.
    const int length = int(Utf8::Utf16Length(text));
    if (length < minChar || (maxChar > 0 && length > maxChar)) {
        const char* key = maxChar > 0 ? "InvalidInputNumCharsBody" : "InvalidInputMinCharsBody";
        // This dialog stays open behind the error, so the text can be corrected.
        ModalManager::ShowInfoPopup(StringUtils::UIString("Error"), StringUtils::UIString(key, minChar, maxChar));
        return;
    }
    OnValidInputCallBack(text);
    if (closeImmediate)
        HidePanel();
    else
        ClosePanel();
}

// Leaves the pivot alone, so which point of the dialog meets the anchor depends on the pivot it
// already has.
void ModalPanel::setRectToScreenLocation(RectTransform& aRect, ScreenSpaceLocation screenLocation)
{
    aRect.SetAnchor(getAnchorPointFromScreenLocation(screenLocation));
    aRect.SetAnchoredPosition({0, 0});
}

Vec2 ModalPanel::getAnchorPointFromScreenLocation(ScreenSpaceLocation screenLocation)
{
    switch (screenLocation) {
    case ScreenSpaceLocation::TOP_CENTER:
        return {0.5f, 1};
    case ScreenSpaceLocation::MIDDLE_CENTER:
        return {0.5f, 0.5f};
    case ScreenSpaceLocation::BOTTOM_CENTER:
        return {0.5f, 0};
    // Lower left, which serves BOTTOM_LEFT and also the locations not listed above, SPAWN_POINT
    // among them.
    default:
        return {0, 0};
    }
}

} // namespace game

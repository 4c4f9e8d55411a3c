#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/ui/popups/ModalDetails.h"

namespace game {

/// One open popup, made by `ModalManager`: a dimmed area with a dialog in it.
class ModalPanel final : public Component {
public:
    static constexpr float TOAST_LIFESPAN = 4.5f;

    OptionalRef<RowLayout> titleLayout;
    OptionalRef<Text> title;
    Ref<Text> question;
    OptionalRef<Image> iconImage;
    Ref<Button> button1;
    OptionalRef<Button> button2;
    OptionalRef<Button> button3;
    OptionalRef<Text> button1Text;
    OptionalRef<Text> button2Text;
    OptionalRef<Text> button3Text;
    OptionalRef<TextField> textInput;
    OptionalRef<Image> button1CostImage;
    OptionalRef<Text> button1CostText;
    Ref<SceneObject> modalPanelObject;
    Ref<SceneObject> modalDialogObject;
    OptionalRef<Image> button1Image;
    /// Shown when the caller asks for it: the way out in view where no button says no.
    OptionalRef<Button> closeButton;
    /// What the alternate back check does when it has no button to press.
    SceneEvent<> androidBackButtonAlternateCallback;
    /// The alternate back check may press the first button.
    bool mShowBlinker = true;

    /// These two fill the popup in and show it.
    void Choice(const ModalDetails& details);
    void InputDialog(const ModalDetails& details, const std::optional<TextInputButtonDetails>& input);
    const ModalDetails& Details() const { return modalDetails; }
    bool IsClosing() const { return mClosing; }

    void ClosePanel();
    /// Closes at once and silently.
    void HidePanel();
    /// Needs a `CanvasGroup`. The fade out starts after `aFadeTime` seconds, and then the popup is hidden.
    void FadeOnAndOff(float aFadeTime);

    /// These three say whether the press was used up.
    bool handleBackButton();
    bool CheckAndClosePanel();
    bool CheckAndCloseAlternatePanel();
    void OnButtonTapOutside() { CheckAndClosePanel(); }
    /// Shows the close button in the dialog's corner, which does what a tap outside does; only while one closes it.
    void ShowCloseButton();
    /// Replaces what a tap outside, or the back key, does before closing.
    void SetButtonCloseCallback(Callback<> aCloseButtonCallback);

    void InvokeButton1();
    /// Hands over the typed text and closes, or shows the limits in a popup of its own.
    void ValidateInput(int minChar, int maxChar, const Callback<const std::string&>& OnValidInputCallBack,
                       bool closeImmediate);

    static void setRectToScreenLocation(RectTransform& aRect, ScreenSpaceLocation screenLocation);
    static Vec2 getAnchorPointFromScreenLocation(ScreenSpaceLocation screenLocation);

private:
    void OnDestroy() override;
    void OnLateUpdate() override;

    void Fill(const ModalDetails& details);
    void FillIcon();
    void FillButtons();
    void CloseOnButton1();
    void Open();
    void MakeDialogTappable();
    Sequence CloseAfterTime();
    /// Where the toast's lower left corner rests in its parent; sets the toast's scale.
    Vec2 ToastRest();
    void PlaceToast();
    void OnClosed();
    /// Tells the modal menu that the popup is in, if any, that it opened or closed.
    void TellMenu();

    ModalDetails modalDetails;
    /// Set only while the popup blocks what is behind it.
    Ref<Button> outsideCloseButton;
    Callback<> closeButtonCallback;
    Tween mOpening;
    /// The opening ends a transition when it completes.
    bool mHoldsTransition = false;
    bool mClosing = false;
    /// How far left of its resting place a toast is, while it slides.
    float mToastSlide = 0;
};
BOOST_DESCRIBE_STRUCT(ModalPanel, (Component),
                      (titleLayout, title, question, iconImage, button1, button2, button3, button1Text, button2Text,
                       button3Text, textInput, button1CostImage, button1CostText, modalPanelObject, modalDialogObject,
                       button1Image, closeButton, androidBackButtonAlternateCallback, mShowBlinker, OnButtonTapOutside,
                       ClosePanel, InvokeButton1))

} // namespace game

#pragma once

#include "game/app/BFManager.h"
#include "game/ui/popups/ModalPanel.h"

namespace game {

/// Shows every popup: questions, notices, text input, banners and toasts. A popup goes onto the frontmost canvas and
/// dies with it. With no manager, or an unknown template, the fault is logged and the result is empty.
///
///     ModalManager::showYesNo(UIString("QuitGameHeader"), UIString("QuitGameBody"), nullptr, {this, &Menu::Quit}, {});
class ModalManager final : public BFManager<ModalManager> {
public:
    std::vector<Ref<ModalPanel>> modalPrefabs;

    static Ref<ModalPanel> showModal(const ModalDetails& details, Canvas* canvas = nullptr);
    /// `input` takes the place of the description's first button.
    static Ref<ModalPanel> showInputDialog(const ModalDetails& details,
                                           const std::optional<TextInputButtonDetails>& input,
                                           Canvas* canvas = nullptr);

    /// The first button reads "Continue" unless it has a text; the second shows only with an action.
    static Ref<ModalPanel> ShowInfoPopup(std::string_view headerText, std::string bodyText,
                                         std::string_view button1Text = {}, Callback<> button1Action = {},
                                         std::string_view button2Text = {}, Callback<> button2Action = {},
                                         int tapOutsideButtonOverride = 1);
    /// A tap outside means no.
    static Ref<ModalPanel> showYesNo(std::string_view headerText, std::string message, Asset<Sprite> iconImage,
                                     Callback<> yesAction, Callback<> noAction);
    /// A tap outside means retry.
    static void showRetryCancel(std::string headerText, std::string message, Asset<Sprite> iconImage,
                                Callback<> retryAction, Callback<> cancelAction, bool allowOnExciterCanvas = false);
    /// A tap outside does nothing.
    static void showRetryQuit(std::string headerText, std::string message, Asset<Sprite> iconImage,
                              Callback<> retryAction, Callback<> quitAction);
    static Ref<ModalPanel> show2ButtonDialog(std::string headerText, std::string message, Asset<Sprite> iconImage,
                                             std::string action1Text, Callback<> action1, std::string action2Text,
                                             Callback<> action2, bool tapOutsideCloses = true,
                                             int tapOutsideButtonOverride = ModalDetails::kNoButton);
    static Ref<ModalPanel> show2ButtonDialog(std::string headerText, std::string message, std::string action1Text,
                                             Callback<> action1, bool action1RedButton, std::string action2Text,
                                             Callback<> action2, bool action2RedButton, bool tapOutsideCloses = true,
                                             int tapOutsideButtonOverride = ModalDetails::kNoButton);
    /// A speech box at the top of the screen. Its buttons show only when both have actions.
    static Ref<ModalPanel> ShowDialogBox(std::string bodyText, std::string_view button1Text = {},
                                         Callback<> button1Action = {}, std::string_view button2Text = {},
                                         Callback<> button2Action = {}, bool overrideAndroidBackCloses = false,
                                         bool blockButtonPushes = true);
    /// A banner that replaces the last one, and starts to fade after `aFadeTime` seconds.
    static Ref<ModalPanel> ShowTimedInfo(std::string aText, float aFadeTime = 2);

    /// Shows it now, or after the toasts before it.
    static void showToast(std::string headerText, std::string message);
    /// Keeps it for `ShowNextToast`, or for when another toast closes.
    static void QueueToastMessage(std::string headerText, std::string message);
    static void ShowNextToast();

    /// Toasts, banners and popups that are still closing count too.
    static bool IsModalUp();
    /// The same, less the toasts.
    static bool IsPopupUp();
    /// Whether the top popup used the press up.
    static bool handleBackButton();
    /// A popup hands itself back when it has closed.
    void returnPrefab(ModalPanel& modal, bool aAndDestroy);

private:
    static Ref<ModalPanel> GetPrefabInstanceObject(const std::string& prefabName, Canvas* canvas);

    void MoveOn(bool afterToast);

    std::vector<Ref<ModalPanel>> modalStack;
    /// The toasts that wait, oldest first.
    std::vector<ModalDetails> activeToastStack;
    bool toastIsBeingDisplayed = false;
    Ref<ModalPanel> timedInfoPanel;
};
BOOST_DESCRIBE_STRUCT(ModalManager, (Component), (modalPrefabs))

} // namespace game

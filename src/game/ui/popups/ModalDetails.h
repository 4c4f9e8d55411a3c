#pragma once

#include "engine/render/Sprite.h"
#include "game/Prelude.h"

namespace game {

/// Where a popup's dialog is anchored. Only NONE reads `spawnPoint`; SPAWN_POINT is the lower left corner.
enum class ScreenSpaceLocation { NONE, SPAWN_POINT, TOP_CENTER, MIDDLE_CENTER, BOTTOM_CENTER, BOTTOM_LEFT };

struct EventButtonDetails {
    std::string buttonTitle;
    /// A price, which only the first button shows, and only with its icon.
    Asset<Sprite> costImage;
    std::string costTitle;
    /// The first button closes the popup without its animation.
    bool forceImmediateClose = false;
    /// Runs before the popup closes.
    Callback<> action;
    bool useRedButton = false;
};

/// The first button of a text-input dialog.
struct TextInputButtonDetails : EventButtonDetails {
    /// Gets the text, trimmed, once its length is within the limits.
    Callback<const std::string&> stringAction;
    std::string startText;
    /// 0 for none.
    int maxCharacterLimit = 0;
    int minCharacterLimit = 0;
    bool autoSelectText = true;
};

/// The description of one popup.
struct ModalDetails {
    static constexpr int kNoButton = -1;

    /// When unset, the template's own title stays.
    std::optional<std::string> title;
    /// "PopupPanel", "TextEditPanel", "DialogBox", "ToastPanel" or "TimedInfoPanel".
    std::string prefabName;
    Vec3 spawnPoint{};
    ScreenSpaceLocation screenSpaceLocation = ScreenSpaceLocation::NONE;
    /// The body.
    std::string question;
    /// A tap on the dialog presses its first button, unless there is a second.
    bool typeOutQuestion = false;
    Asset<Sprite> iconImage;
    bool doesTapOutsidePanelClosePanel = true;
    bool doesBlockAllOtherButtonPushes = true;
    /// The button, from 1 to 3, that a tap outside or the back key presses before closing.
    int tapOutsideCallsButton = 1;
    /// The back key closes the popup although it blocks nothing.
    bool overrideAndroidBackCloses = false;
    bool doesScaleUpAnimation = true;
    bool allowOverExciterCanvas = false;
    EventButtonDetails button1Details;
    std::optional<EventButtonDetails> button2Details;
    std::optional<EventButtonDetails> button3Details;
    bool isToast = false;
    /// The back key presses a button instead of closing.
    bool useAlternateBackButtonCheck = false;
    /// The first button does not look like the obvious one: the second does, or is a warning.
    bool favoursButton2 = false;
};

/// An offer to pay or to watch an ad, with the pictures that its caller puts on the popup.
struct PurchaseOrAdDetails : ModalDetails {
    Asset<Sprite> mLeftSideSprite;
    Asset<Sprite> mRightSideSprite;
    Asset<Sprite> mCloseButtonSprite;
};

} // namespace game

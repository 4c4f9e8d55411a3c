#pragma once

#include "engine/ui/Text.h"
#include "game/app/SpriteManager.h"
#include "game/server/errors/ErrorDisplay.h"

namespace game {

/// The answers of the game server that have a screen of their own.
constexpr int kUnauthorisedCode = 401;
constexpr int kBannedCode = 996;
constexpr int kKillSwitchCode = 999;

/// One screen of the error scene.
class ErrorPrefabBase : public Component {
public:
    /// Shown only when the test screen opened this one.
    OptionalRef<SceneObject> testMenuReturn;
    Ref<Text> headerText;
    Ref<Text> detailText;

    void Init(ErrorDisplay request, SpriteManager* sprites, Callback<const ErrorDisplay&> showOther,
              bool cameFromTestMenu);

    /// Restarts the game when there is no screen to return to.
    void ReturnToPreviousScene();
    void ReturnToTestMenu();
    void RestartButton();

protected:
    virtual void ControlledStart() = 0;

    void ShowTexts(std::string_view headerKey, std::string_view detailKey);
    /// An information popup whose button is "Continue".
    static void ShowPopup(std::string_view headerKey, const std::string& body, Callback<> action = {});
    /// The game's own fixed wordings of a failure come in English; this gives those the string tables know in the
    /// player's language, "Error downloading KEY" with the name of the content that the key belongs to, and any other
    /// text as it is.
    static std::string Worded(const std::string& text);
    /// To the main menu, or to the start scene while the player cannot be there yet.
    static void LeaveForHome();

    ErrorDisplay errorDisplay{BFM_Enums::ErrorDisplayType::TestError};
    Ref<SpriteManager> spriteManager;
    /// Replaces this screen by the one for another request.
    Callback<const ErrorDisplay&> newErrorAction;
};
BOOST_DESCRIBE_STRUCT(ErrorPrefabBase, (Component),
                      (testMenuReturn, headerText, detailText, ReturnToPreviousScene, ReturnToTestMenu, RestartButton))

} // namespace game

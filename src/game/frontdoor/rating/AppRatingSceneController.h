/*
 * Declares a menu component whose public part is its widgets and button handlers, and whose
 * private part is the chain of steps behind them. A handler starts a step, `Post` sends its
 * request, and the member pointers given to `Post` decide what follows.
 */
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextField.h"
#include "game/ui/menus/ModalMenuController.h"

namespace protocol {
struct FeedbackRequest;
}

namespace game {

struct RestResponseError;

/// The modal menu "AppRatingPopup". Enough stars lead to the store, and fewer to a form for written feedback.
class AppRatingSceneController final : public Component {
public:
    Ref<ModalMenuController> mMenuController;
    // In lighting order: the star at index i is lit when i is below the number pressed.
    std::vector<Ref<Image>> ratingStars;
    Ref<RectTransform> starsTransform;
    Ref<RectTransform> feedbackTransform;
    Ref<RectTransform> textTransform;
    Ref<RectTransform> buttonTransform;
    Ref<RectTransform> buttonMiddle;
    // Hidden once the feedback form opens.
    Ref<SceneObject> rightButtons;
    /// The submit button's label.
    Ref<Text> buttonRightText;
    Ref<TextField> feedbackText;
    Ref<Text> debugText;
    Ref<SceneObject> debugArea;

    void starPress(int stars);
    void onSubmitButton();
    void LeaveMeAloneButton();
    void onAskLaterButton();
    void onCloseAppRating();
    /// For developers: meets every rule of the prompt.
    void onMakeAvailable();

private:
    using Step = void (AppRatingSceneController::*)();
    using FailureStep = void (AppRatingSceneController::*)(const RestResponseError&);

    void OnStart() override;
    void ShowSubmitLabel();
    void ShowDebugText();
    void OpenFeedbackForm();

    // Either step may be any private method of matching signature, which lets all requests share
    // one path.
    void Post(const FeedbackRequest& request, Step onSent, FailureStep onFailed);
    void OfferRetry(const RestResponseError& error, Step retry, Step giveUp);
    void SendThemToStore();
    void SendThemToStoreFailure(const RestResponseError& error);
    void OpenStore();
    void SendFeedback();
    void SendFeedbackFailure(const RestResponseError& error);
    void LeaveThemAlone();
    void LeaveThemAloneFailure(const RestResponseError& error);
    void Thank();
    void CompleteAndClose();

    // Turns false at the first submit and is not set back, so one instance goes through the star
    // stage once.
    bool stillPickingStars = true;
    // Starts at 5, so submitting without touching a star sends five.
    int starsSelected = 5;
};
// A public member that is renamed must be renamed here too.
BOOST_DESCRIBE_STRUCT(AppRatingSceneController, (Component),
                      (mMenuController, ratingStars, starsTransform, feedbackTransform, textTransform, buttonTransform,
                       buttonMiddle, rightButtons, buttonRightText, feedbackText, debugText, debugArea, starPress,
                       onSubmitButton, LeaveMeAloneButton, onAskLaterButton, onCloseAppRating, onMakeAvailable))

} // namespace game

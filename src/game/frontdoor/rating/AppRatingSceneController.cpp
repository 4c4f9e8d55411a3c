/*
 * Runs the rating prompt from picking stars to closing the menu. The first submit branches on the
 * star count: a low one turns the menu into a text form, a high one posts the stars and opens the
 * store, and a submit from the form posts the text. Requests go through `Post`, which takes the
 * next step as a member pointer, one for success and one for failure. Communication errors offer a
 * retry; other errors carry on towards the end. The finishing steps disable the prompt on the
 * device before they close it, while asking later resets the match counter.
 */
#include "game/frontdoor/rating/AppRatingSceneController.h"

#include "engine/device/LinkOpener.h"
#include "engine/ui/UiTweens.h"
#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/frontdoor/rating/AppRatingsHelper.h"
#include "game/server/screens/ServerCall.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/widgets/AppColors.h"
#include "protocol/Settings.h"

namespace game {
namespace {

// Sent in place of a star count when the player declines for good.
constexpr int kNeverAskAgain = -1;
constexpr float kResizeSeconds = 0.2f;
constexpr float kSecondsBetweenStars = 0.075f;

// Reads the width when called and tweens to it unchanged, so only the height moves: an area of 300
// by 50 given 100 ends at 300 by 100.
void TweenHeight(RectTransform& area, float height, float seconds = kResizeSeconds)
{
    TweenSizeDelta(area, {area.SizeDelta().x, height}, seconds);
}

void LightStar(Image& star, float delay)
{
    TweenColor(star, AppColors::starOn, 0.1f).Delay(delay);
    TweenPunchScale(star.Object(), Vec3(1.003f), 0.2f, 1, 0.1f).Ease(Ease::InOutQuint).Delay(delay);
}

} // namespace

REGISTER_COMPONENT(AppRatingSceneController)

void AppRatingSceneController::OnStart()
{
    // The form's area starts collapsed, and `OpenFeedbackForm` grows it again.
    TweenHeight(*feedbackTransform, 0);
    ShowSubmitLabel();
    // A prompt opened for debugging leaves the stored "can show" flag alone, so the debug text
    // reports it as it was. A normal opening clears it, so that one permission does not serve for
    // two prompts.
    const bool debugging = NavigationManager::HasNodeDataSpecificKey(NodeKey::AppRatingDebug);
    debugArea->SetActive(debugging);
    if (debugging)
        ShowDebugText();
    else
        AppRatingsHelper::ClearShowingAppRating();
}

void AppRatingSceneController::ShowSubmitLabel()
{
    buttonRightText->SetText(StringUtils::UIString("AppRatingSubmitStars", starsSelected));
}

// Stars are fixed once the first submit has gone through, because the form and the requests then
// rely on `starsSelected`.
void AppRatingSceneController::starPress(int stars)
{
    if (!stillPickingStars || NavigationManager::IsInTransition(false))
        return;
    starsSelected = stars;
    for (int index = 0; index < std::ssize(ratingStars); ++index) {
        Image& star = *ratingStars[index];
        // The colour tween sits on the image and the punch on its object, so each is stopped on
        // its own. A delayed tween left running could light a star that this press turns off;
        // completing the punch keeps its scale from being left midway.
        KillTweens(star);
        CompleteTweens(star.Object());
        // Stars light one after another: the first after 0.075 s, the fifth after 0.375 s. Those
        // at or beyond `stars` go dark at once.
        if (index < stars)
            LightStar(star, float(index + 1) * kSecondsBetweenStars);
        else
            star.SetColor(AppColors::starOff);
    }
    ShowSubmitLabel();
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void AppRatingSceneController::onSubmitButton()
{
    if (NavigationManager::IsInTransition())
        return;
    // `std::exchange` gives the old value and ends the picking stage in one step. The first submit
    // gets true and goes on to the star check; the next gets false and sends the written feedback.
    // With a store minimum of 4, three stars open the form and four go to the store.
    if (!std::exchange(stillPickingStars, false))
        SendFeedback();
    else if (starsSelected < GameManager::Instance()->serverConfigCache.ratingMinStarSendToStore)
        OpenFeedbackForm();
    else
        SendThemToStore();
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

// Turns the same menu into the form instead of loading another: the text collapses, the stars
// shrink to half size, and the button and feedback areas grow.
void AppRatingSceneController::OpenFeedbackForm()
{
    rightButtons->SetActive(false);
    buttonRightText->SetKey("AppRatingSubmitReview");
    TweenHeight(*buttonTransform, 100);
    TweenHeight(*buttonMiddle, 100, 0.02f);
    TweenHeight(*textTransform, 0);
    TweenScale(starsTransform->Object(), 0.5f, kResizeSeconds);
    TweenHeight(*starsTransform, 75);
    feedbackText->Object().SetActive(true);
    TweenHeight(*feedbackTransform, 200);
    // The menu stays open here, so the transition must end, or `onSubmitButton` would go on
    // refusing the press that sends the feedback.
    NavigationManager::EndTransition();
}

// The profile in the answer is handled before `onSent` runs, so the next step sees the updated
// session. On failure the step runs first and the error sound follows. Both steps are captured by
// value, as they are parameters that end with this call.
void AppRatingSceneController::Post(const FeedbackRequest& request, Step onSent, FailureStep onFailed)
{
    const auto onAnswer = [this, onSent](const PlayerResponse& profile) {
        GameManager::Instance()->HandlePlayerResponse(profile);
        (this->*onSent)();
    };
    const auto onFailure = [this, onFailed](const RestResponseError& error) {
        (this->*onFailed)(error);
        SoundManager::PlaySoundAndForget(sounds::ui_error);
    };
    ServerCall{.onFailure = {this, onFailure}}.Send(&RestLibrary::SetPlayerFeedback, {this, onAnswer}, request);
}

// Both choices are steps of this class, so `giveUp` has to lead the prompt to an end of its own;
// otherwise the menu would stay open with no request under way.
void AppRatingSceneController::OfferRetry(const RestResponseError& error, Step retry, Step giveUp)
{
    ModalManager::showRetryCancel(StringUtils::UIString("CommError"), error.MessageOr("CommErrorRetry"), nullptr,
                                  {this, retry}, {this, giveUp});
}

// Posts the stars without text. Every outcome but a chosen retry leads to `OpenStore`, so a failed
// request does not keep the player from the store.
void AppRatingSceneController::SendThemToStore()
{
    Post({starsSelected, ""}, &AppRatingSceneController::OpenStore, &AppRatingSceneController::SendThemToStoreFailure);
}

void AppRatingSceneController::SendThemToStoreFailure(const RestResponseError& error)
{
    if (error.IsComError())
        return OfferRetry(error, &AppRatingSceneController::SendThemToStore, &AppRatingSceneController::OpenStore);
    BF_Logger::LogError("AppRatingSceneController:SendThemToStoreFailure - {}", error.defaultMessage);
    OpenStore();
}

void AppRatingSceneController::OpenStore()
{
    const Settings& settings = Settings::Current();
    // The link is the store address followed by the app's identifier, in the form
    // `address?id=identifier`.
    const std::string link =
        fmt::format("{}?id={}", settings.Address(settings.links.store), settings.services.storeAppId);
    LinkOpener::Get().Open(link);
    BF_Logger::LogAppTrace("AppRating:onSubmitButton|Launching {}", link);
    Thank();
}

void AppRatingSceneController::SendFeedback()
{
    Post({starsSelected, feedbackText->GetText()}, &AppRatingSceneController::Thank,
         &AppRatingSceneController::SendFeedbackFailure);
}

// Giving up after a communication error counts as "later", so the player can be asked again. Any
// other error finishes the prompt for good, without thanks.
void AppRatingSceneController::SendFeedbackFailure(const RestResponseError& error)
{
    if (error.IsComError())
        return OfferRetry(error, &AppRatingSceneController::SendFeedback, &AppRatingSceneController::onAskLaterButton);
    BF_Logger::LogError("AppRatingSceneController:SendFeedbackFailure - {}", error.defaultMessage);
    CompleteAndClose();
}

void AppRatingSceneController::Thank()
{
    // The prompt steps aside before the thanks come up, so the two never stand one over the other with the same
    // header; the thanks popup lives on the popup canvas and outlasts the prompt.
    AppRatingsHelper::DisableAppRating();
    onCloseAppRating();
    ModalManager::ShowInfoPopup(StringUtils::UIString("AppRatingHeader"), StringUtils::UIString("AppRatingThankYou"),
                                StringUtils::UIString("ContinueButton"));
}

// Asks for confirmation first: one button postpones the prompt, the other refuses it for good.
// This check passes false to `IsInTransition`, as `starPress` does, while the steps that send or
// close use its default.
void AppRatingSceneController::LeaveMeAloneButton()
{
    if (NavigationManager::IsInTransition(false))
        return;
    ModalManager::show2ButtonDialog(
        StringUtils::UIString("AppRatingConfirmation"), StringUtils::UIString("AppRatingPleadingForFeedback"), nullptr,
        StringUtils::UIString("AppRatingLaterShort"), {this, &AppRatingSceneController::onAskLaterButton},
        StringUtils::UIString("AppRatingNever"), {this, &AppRatingSceneController::LeaveThemAlone});
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void AppRatingSceneController::LeaveThemAlone()
{
    if (!NavigationManager::IsInTransition())
        Post({kNeverAskAgain, ""}, &AppRatingSceneController::CompleteAndClose,
             &AppRatingSceneController::LeaveThemAloneFailure);
}

// The refusal holds on this device even if the server never hears of it: giving up the retry and
// any other error both end in `CompleteAndClose`.
void AppRatingSceneController::LeaveThemAloneFailure(const RestResponseError& error)
{
    if (error.IsComError()) {
        BF_Logger::LogError("AppRatingSceneController:LeaveThemAloneCommError - {}", error.defaultMessage);
        OfferRetry(error, &AppRatingSceneController::LeaveThemAlone, &AppRatingSceneController::CompleteAndClose);
    } else {
        BF_Logger::LogError("AppRatingSceneController:LeaveThemAloneOtherError - {}", error.defaultMessage);
        CompleteAndClose();
    }
}

void AppRatingSceneController::onAskLaterButton()
{
    if (NavigationManager::IsInTransition())
        return;
    // `CountFinishedMatch` asks from the tenth match on, so zeroing the count puts the next
    // request at least ten finished matches away.
    PrefManager::SetDeviceLong(PrefManager::pref_appRatingGamesPlayed, 0);
    onCloseAppRating();
}

// Ends the prompt without a thanks popup, for refusals and for feedback that could not be sent.
void AppRatingSceneController::CompleteAndClose()
{
    AppRatingsHelper::DisableAppRating();
    onCloseAppRating();
}

// Only closes: it neither marks the prompt as answered nor resets the match count. Used alone, it
// leaves a later win free to bring the prompt back.
void AppRatingSceneController::onCloseAppRating()
{
    NavigationManager::EndTransition();
    mMenuController->Close();
}

// Changes the cached rules and profile in memory and the counters on the device; nothing is sent
// to the server. The text is rebuilt last so that it shows the new values.
void AppRatingSceneController::onMakeAvailable()
{
    const Ref<GameManager> session = GameManager::Instance();
    session->serverConfigCache.ratingAppEnabled = true;
    session->playerProfile.providedFeedback = false;
    session->playerProfile.playerTypeId = session->serverConfigCache.ratingMinPlayerTypeToShow;
    PrefManager::SetDeviceBool(PrefManager::pref_appRatingCompleted, false);
    PrefManager::SetDeviceLong(PrefManager::pref_appRatingCurrentCount,
                               PrefManager::GetDeviceLong(PrefManager::pref_appRatingTargetValue));
    PrefManager::SetDeviceBool(PrefManager::pref_appRatingCanShowIfPossible, true);
    ShowDebugText();
}

// Takes a snapshot, so it must be called again after a change. It mixes three sources: the
// server's cached rules, the player's profile and the values stored on the device.
void AppRatingSceneController::ShowDebugText()
{
    const Ref<GameManager> session = GameManager::Instance();
    const ServerConfigCache& rules = session->serverConfigCache;
    debugText->SetText(
        fmt::format("RatingEnabled={}\nProfile Has Feedback={}\nPlayerTypeId={}        MinTypeToShow={}\n"
                    "ShowIfPossible={}        RatingCompleted={}\nCurrentCount={}     Target={}     AskAgain={}",
                    ToText(rules.ratingAppEnabled), ToText(session->playerProfile.providedFeedback),
                    session->playerProfile.playerTypeId, rules.ratingMinPlayerTypeToShow,
                    ToText(PrefManager::GetDeviceBool(PrefManager::pref_appRatingCanShowIfPossible)),
                    ToText(PrefManager::GetDeviceBool(PrefManager::pref_appRatingCompleted)),
                    PrefManager::GetDeviceLong(PrefManager::pref_appRatingCurrentCount),
                    PrefManager::GetDeviceLong(PrefManager::pref_appRatingTargetValue), rules.ratingAskAgainInterval));
}

} // namespace game

/*
 * Starts and ends the wait around a server call and decides what a failure shows. The wait always
 * ends before a popup or the caller's own failure handler runs, so that neither appears under
 * locked input.
 */
#include "game/server/screens/ServerCall.h"

#include "game/app/CentralDispatch.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {

void BeginServerWait(SceneObject* cover)
{
    if (!NavigationManager::IsInTransition(false))
        NavigationManager::BeginTransition();
    CentralDispatch::OnProgressNeeded.Raise(cover);
}

void EndServerWait()
{
    NavigationManager::EndTransition();
    CentralDispatch::OnProgressDone.Raise();
}

void GenericFailure(const RestResponseError& aRestError, Callback<> aRetryAction, const FailurePopup& popup)
{
    EndServerWait();
    if (aRestError.IsComError()) {
        ModalManager::showRetryCancel(StringUtils::UIString("CommError"), aRestError.MessageOr("CommErrorRetry"),
                                      nullptr, std::move(aRetryAction), {});
    } else {
        ModalManager::ShowInfoPopup(StringUtils::UIString("Error"), aRestError.MessageOr(popup.fallbackKey));
    }
    if (popup.playSound)
        SoundManager::PlaySoundAndForget(sounds::ui_error);
}

OnRequestErrorValidation ServerCall::Failing(Ref<Tracked> screen) const
{
    // Copies the ServerCall, which is usually a temporary that is gone before the error arrives.
    return Unowned([call = *this, screen](const RestResponseError& error) {
        // WasSet separates a screen that has been destroyed from an answer callback that never had
        // an owner; the latter must still get its popup.
        const bool screenIsGone = screen.WasSet() && !screen;
        if (screenIsGone || call.onFailure) {
            EndServerWait();
            call.onFailure(error);
        } else {
            GenericFailure(error, call.retry, call.popup);
        }
    });
}

} // namespace game

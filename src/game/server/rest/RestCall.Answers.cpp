/*
 * Turns a finished HTTP exchange into a call of the caller's success or failure callback, an error
 * scene or a log line. GlobalCallback sorts the response and passes it to one helper per outcome,
 * while the image and binary handlers give the raw body to the receiver without decryption. Two
 * different questions run through the code: the has flags tell whether a callback was given, and
 * testing successCallback itself tells whether its owner still exists. A fatal server error or a
 * maintenance window can take the player to the error scene, and the caller is then not told.
 */
#include "game/server/rest/RestCall.h"

#include "engine/core/TextFormat.h"
#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/server/errors/ErrorDisplay.h"
#include "game/ui/navigation/NavigationManager.h"
#include "protocol/ZREncryption.h"

namespace game {
namespace {

using ErrorType = BFM_Enums::ErrorDisplayType;

// The maintenance window is tested before the caller's callback, so inside it the error scene
// replaces the failure callback. The session and its folder container are checked first because
// either may be null.
void OnNoAnswer(const RestAsyncCallback& callbacks, const std::string& uri, const HttpResponse& response)
{
    // Only these two failures get the connection error line; the others go straight on to the
    // handling below.
    if (response.failure == HttpFailure::Unreachable || response.failure == HttpFailure::UnknownHost)
        BF_Logger::LogError("RestLibrary:GlobalCallback|Error while connecting: {}", response.failureCode);

    const Ref<GameManager> session = GameManager::Instance();
    if (session && session->FolderContainer && session->FolderContainer->IsInMaintenanceWindow()) {
        BF_Logger::LogAppTrace("RestLibrary:GlobalCallback|REST CALL FAILED INSIDE MAINT WINDOW: {} - {}",
                               ToText(Time::ToLocal(session->FolderContainer->GetMaintStart())),
                               ToText(Time::ToLocal(session->FolderContainer->GetMaintEnd())));
        NavigationManager::LoadErrorScene(ErrorDisplay(ErrorType::MaintWindow));
    } else if (callbacks.hasFailureCallback) {
        // Without an answer there is no status or body to build an error from, so a general
        // communication error is passed.
        callbacks.failureCallback(RestResponseError::GenerateCommError());
    } else {
        BF_Logger::LogWarning("RestLibrary:GlobalCallback|REST API FAILURE TO RESPOND - no global callback. URI = {}",
                              uri);
    }
}

// The failure callback carries its own owner, so it may still have someone to tell when the
// success callback's owner is gone.
void OnOwnerGone(const RestAsyncCallback& callbacks, const std::string& uri)
{
    BF_Logger::LogWarning("RestLibrary:GlobalCallback|Success Callback target does not exist for method {}.  "
                          "Response will be ignored: {}",
                          callbacks.methodName, uri);
    callbacks.failureCallback(RestResponseError("Success Callback target does not exist"));
}

/// The empty body alone tells an answer without a record. The backend sends it without a reason phrase too, but HTTP
/// lets a proxy on the way rewrite the status line, and asks clients to ignore the phrase, so a reason phrase does
/// not turn such a success into a failure here.
void OnEmptyAnswerExpected(const RestAsyncCallback& callbacks, const std::string& uri, const std::string& body)
{
    // A standard exception from the caller's code ends here and is only logged; the failure
    // callback does not follow it, unlike in OnRecordExpected.
    try {
        if (!callbacks.successCallback)
            OnOwnerGone(callbacks, uri);
        else if (body.empty())
            callbacks.successCallback(body, uri);
        else
            callbacks.failureCallback(RestResponseError("Response callback expected empty"));
    } catch (const std::exception& error) {
        BF_Logger::LogWarning(
            "RestLibrary:GlobalCallback|Callback failed.  Caller may not exist anymore. uri:{}  e: {}", uri,
            error.what());
    }
}

/// Empty, and so no record, when the body cannot be decrypted.
std::string AnswerText(const RestCipher& cipher, const std::string& body)
{
    // This test comes first, so responsePlayerEncrypted has no effect on a plain answer.
    // InviteFriendToLobby relies on that, as its cipher leaves that flag set.
    if (cipher.responseInPlainText)
        return body;
    // The player id is read when the answer arrives; it is not stored with the request.
    const std::string key = cipher.responsePlayerEncrypted ? AuthManager::currentPlayerAuth().playerId : "";
    return ZREncryption::TryDecrypt(body, key, ZREncryption::DefaultKey::Current, true).value_or("");
}

// Needs a non-null answerType, which GlobalCallback checks before it calls this.
void OnRecordExpected(const RestAsyncCallback& callbacks, const std::string& uri, const std::string& body)
{
    const std::string text = AnswerText(callbacks, body);
    // The answers of these two types hold a token, so the trace below must not print their text.
    // The type_info objects are compared by value, since the language does not promise one address
    // per type.
    const bool carriesToken = *callbacks.answerType == typeid(PlayerLoginResponse) ||
                              *callbacks.answerType == typeid(PlayerChangePasswordResponse);
    BF_Logger::LogAppTrace("REST API RETURN | URI={} & Callback={} - {} & Decrypted={}", uri, callbacks.ownerName,
                           callbacks.methodName, carriesToken ? "HIDDEN" : text);
    // This follows the trace, so the log shows the answer even when nobody is left to receive it.
    if (!callbacks.successCallback)
        return OnOwnerGone(callbacks, uri);

    // The receiver first parses the text and then runs the caller's code, so a standard exception
    // from either step lands in the catch. The failure callback can therefore follow a success
    // callback that has already done part of its work.
    try {
        callbacks.successCallback(text, uri);
    } catch (const std::exception& error) {
        BF_Logger::LogWarning("RestLibrary:GlobalCallback|Callback failed.  Caller is not performing its own error "
                              "handling. uri:{} e: {}",
                              uri, error.what());
        callbacks.failureCallback(RestResponseError("Error on good response"));
    }
}

void OnFailureStatus(const RestAsyncCallback& callbacks, const std::string& uri, const RestResponseError& error)
{
    // Tested before fatalError, so a call without a failure callback is only logged and does not
    // open the error scene.
    if (!callbacks.hasFailureCallback) {
        BF_Logger::LogError("REST API RETURN FAILURE NO CALLBACKS | URI={} &  Code={}Message={}", uri,
                            error.restResponseCode, error.defaultMessage);
    } else if (error.fatalError) {
        BF_Logger::LogError("RestLibrary:GlobalCallback|REST failure code: {}", error.restResponseCode);
        // A kill switch answer is replaced by a generated error; other fatal errors are shown as
        // they came.
        const bool killed = error.restResponse == RestResponse::API_KILLSWITCH;
        NavigationManager::LoadErrorScene(
            ErrorDisplay(ErrorType::RestError, killed ? RestResponseError::GenerateKillSwitch() : error));
    } else {
        BF_Logger::LogError("REST API RETURN FAILURE | URI={} & Callback={} - {} & Code={}Message={}", uri,
                            callbacks.ownerName, callbacks.methodName, error.restResponseCode, error.defaultMessage);
        callbacks.failureCallback(error);
    }
}

} // namespace

// The order of the tests matters. A success status for a call without a success callback goes to
// OnFailureStatus, so in the two handlers after it an empty successCallback can only mean that the
// owner is gone. A null answerType then selects the check for an empty body.
void GlobalCallback(const RestAsyncCallback& callbacks, const std::string& uri, const HttpResponse& response)
{
    if (!response.WasAnswered())
        OnNoAnswer(callbacks, uri, response);
    else if (!response.IsSuccess() || !callbacks.hasSuccessCallback)
        OnFailureStatus(callbacks, uri, RestResponseError(response));
    else if (callbacks.answerType)
        OnRecordExpected(callbacks, uri, response.body);
    else
        OnEmptyAnswerExpected(callbacks, uri, response.body);
}

void ImageCallback(const RestAsyncCallback& callbacks, const std::string& uri, const HttpResponse& response)
{
    if (response.IsSuccess() && callbacks.hasSuccessCallback) {
        try {
            // Returning here keeps the failure callback below for the two other ways out: a failed
            // download and a conversion that threw.
            return callbacks.successCallback(response.body, uri);
        } catch (const std::exception& error) {
            BF_Logger::LogError("RestLibrary:ImageCallback | {} failed to convert  error:{}", uri, error.what());
        }
    } else {
        BF_Logger::LogError("RestLibrary:ImageCallback | {} failed to download", uri);
    }
    callbacks.failureCallback(RestResponseError("Failed to download image"));
}

// An exception from the receiver is not caught here and passes on to whoever called the handler.
void BinaryCallback(const RestAsyncCallback& callbacks, const std::string& uri, const HttpResponse& response)
{
    if (response.IsSuccess() && callbacks.hasSuccessCallback)
        return callbacks.successCallback(response.body, uri);

    BF_Logger::LogDebug("RestLibrary:BinaryCallback | {} failed to download", uri);
    if (!callbacks.hasFailureCallback)
        return BF_Logger::LogInfoMessage("REST API - Fail BinaryCallback with no callback. URI = {}", uri);

    // A status can be read only from a real answer; otherwise the general communication error
    // stands in, as in OnNoAnswer.
    const RestResponseError error =
        response.WasAnswered() ? RestResponseError(response) : RestResponseError::GenerateCommError();
    if (error.fatalError)
        NavigationManager::LoadErrorScene(ErrorDisplay(ErrorType::RestError, error));
    else
        callbacks.failureCallback(error);
}

} // namespace game

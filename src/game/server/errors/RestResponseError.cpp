/*
 * Turns an HTTP answer, a list of validation errors or a text of the client's own into one error
 * record. The HTTP path maps the status to a named code, derives the two flags from the lists
 * below, and then picks a message by code. Where no message is found, `hasMessage` stays unset and
 * `MessageOr` uses the caller's key. Data that comes with a validation error is decrypted with the
 * current player's id, so the result depends on who is signed in when the error is built.
 */
#include "game/server/errors/RestResponseError.h"

#include "engine/net/HttpClient.h"
#include "game/app/StringUtils.h"
#include "game/server/account/AuthManager.h"
#include "protocol/ZREncryption.h"

namespace game {
namespace {

using enum RestResponse;

// Undefined statuses are fatal as well, since `ResponseOf` maps them to `UNHANDLED_RESPONSE`.
constexpr std::array kFatal{UNHANDLED_RESPONSE, HTTP_UNAUTH, API_BANNED, API_KILLSWITCH};
// Any code not listed here gets `stdError`.
constexpr std::array kNotStandard{HTTP_OK,
                                  HTTP_VALIDATION_W_DATA,
                                  IAP_CONFIRM_ERROR,
                                  DAILY_CONTEST_EXPIRED,
                                  PRODUCT_PRICING_VER_MISMATCH,
                                  CONTEST_ACTIVE_LIMIT,
                                  PRODUCT_UNAVAIL_TO_PURCHASE};

// Looks the status up before the cast, so that the lists and the switch see named codes only. The
// raw number survives in `restResponseCode`.
RestResponse ResponseOf(int status)
{
    const auto& defined = kEnumerators<RestResponse>;
    const bool isDefined = std::ranges::any_of(defined, [status](const auto& code) { return code.second == status; });
    return isDefined ? RestResponse(status) : UNHANDLED_RESPONSE;
}

/// It has a fallback because the very first call may fail before any text is at hand.
std::string CommunicationText()
{
    // A text equal to its own key is taken as not found.
    constexpr std::string_view kKey = "CommErrorRetry";
    const std::string text = StringUtils::UIString(kKey);
    return text != kKey
               ? text
               : "There was an error communicating with the server.  Please check your connection and try again.";
}

// The message is stored even when it is not to be shown; `fatalError` keeps its default.
RestResponseError StandardError(RestResponse code, std::string message, bool showMessage)
{
    RestResponseError error;
    error.restResponseCode = int(code);
    error.restResponse = code;
    error.stdError = true;
    error.defaultMessage = std::move(message);
    error.hasMessage = showMessage;
    return error;
}

// A null or empty list, or an empty first message, leaves the error as it was, so that `MessageOr`
// can still fall back.
void TakeFirstMessage(RestResponseError& error, const Nullable<std::vector<ValidationError>>& list)
{
    if (list && !list->empty() && !list->front().defaultMessage.empty())
        error.OverrideDefaultMessage(list->front().defaultMessage);
}

} // namespace

RestResponseError::RestResponseError(std::string responseErrorMsg)
    : RestResponseError(StandardError(HTTP_VALIDATION_ERROR, std::move(responseErrorMsg), true))
{
    // Reads the member, because the parameter has already been moved from.
    validationErrors.push_back({defaultMessage.empty() ? StringUtils::UIString("ErrorUnspecified") : defaultMessage});
}

RestResponseError::RestResponseError(const std::vector<ValidationError>& valError)
    : restResponseCode(int(HTTP_VALIDATION_ERROR)), restResponse(HTTP_VALIDATION_ERROR)
{
    // With an empty list the code still says validation error, but there is no message to show.
    if (!valError.empty())
        OverrideDefaultMessage(valError.front().defaultMessage);
}

// The flags are computed from `restResponse`, which must stay declared before them: members are
// initialised in the order of declaration.
RestResponseError::RestResponseError(const HttpResponse& httpResponse)
    : restResponseCode(httpResponse.status),
      restResponse(ResponseOf(httpResponse.status)),
      stdError(!std::ranges::count(kNotStandard, restResponse)),
      fatalError(std::ranges::count(kFatal, restResponse))
{
    switch (restResponse) {
    case HTTP_VALIDATION_ERROR:
    case IAP_CONFIRM_ERROR:
    case NICKNAME_VALIDATION_ERROR:
        TakeFirstMessage(*this, TryFromJson<std::vector<ValidationError>>(httpResponse.body));
        break;
    case HTTP_VALIDATION_W_DATA:
        // If this outer record cannot be read, both the message and `objectResponse` stay unset.
        if (const auto body = TryFromJson<ValidationErrorWData>(httpResponse.body)) {
            TakeFirstMessage(*this, body->apiErrors);
            const std::string& key = AuthManager::currentPlayerAuth().playerId;
            // A failed decryption gives an empty string and does not disturb the message taken
            // above.
            objectResponse =
                ZREncryption::TryDecrypt(body->responseObject, key, ZREncryption::DefaultKey::Current, true)
                    .value_or("");
        }
        break;
    case HTTP_PIN_ERROR:
        OverrideDefaultMessage(StringUtils::UIString("ErrorBadPIN"));
        break;
    case HTTP_BUSY:
        OverrideDefaultMessage(StringUtils::UIString("ErrorServerBusy"));
        break;
    case HTTP_NONET:
        OverrideDefaultMessage(CommunicationText());
        break;
    default:
        break;
    }
}

RestResponseError RestResponseError::GenerateCommError()
{
    return StandardError(HTTP_NONET, CommunicationText(), true);
}

RestResponseError RestResponseError::GenerateVersionFolderError()
{
    // Borrows the code for no connection, so `IsComError` holds for this error too.
    return StandardError(HTTP_NONET, StringUtils::UIString("ErrorVerNotFound"), true);
}

RestResponseError RestResponseError::GenerateKillSwitch()
{
    // The text appears in `PrintError`, but `MessageOr` gives the caller's own, as the message is
    // not marked for showing.
    return StandardError(API_KILLSWITCH, StringUtils::UIString("ErrorUpdateRequiredMessage"), false);
}

bool RestResponseError::IsComError() const
{
    return restResponse == HTTP_NONET || restResponse == HTTP_FORBIDDEN || restResponse == HTTP_BUSY;
}

// For an undefined status the number is the only trace of what the server sent, as the name is
// then that of `UNHANDLED_RESPONSE`.
std::string RestResponseError::PrintError() const
{
    return fmt::format("{}/{}/{}", restResponseCode, NameOf(restResponse), defaultMessage);
}

void RestResponseError::OverrideDefaultMessage(std::string newMessage)
{
    defaultMessage = std::move(newMessage);
    hasMessage = true;
}

std::string RestResponseError::MessageOr(std::string_view fallbackKey) const
{
    return hasMessage ? defaultMessage : StringUtils::UIString(fallbackKey);
}

} // namespace game

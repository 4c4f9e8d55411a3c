#pragma once

#include "game/Prelude.h"
#include "protocol/records/Errors.h"

namespace engine {
struct HttpResponse;
}

namespace game {

/// Why a server call failed. Show `defaultMessage` when `hasMessage` is set, and a text of your own otherwise.
struct RestResponseError {
    RestResponseError() = default;
    /// An error of the client's own, with one message.
    explicit RestResponseError(std::string responseErrorMsg);
    /// The outcome of a form's checks; only the first message is kept.
    explicit RestResponseError(const std::vector<ValidationError>& valError);
    explicit RestResponseError(const HttpResponse& httpResponse);

    static RestResponseError GenerateCommError();
    /// The content manifest has no folder for this version of the app.
    static RestResponseError GenerateVersionFolderError();
    static RestResponseError GenerateKillSwitch();

    /// A problem of communication, which the player may retry.
    bool IsComError() const;
    std::string PrintError() const;
    void OverrideDefaultMessage(std::string newMessage);
    /// `defaultMessage` when there is one to show, or else the text of that string key.
    std::string MessageOr(std::string_view fallbackKey) const;

    int restResponseCode = 0;
    RestResponse restResponse = RestResponse::UNHANDLED_RESPONSE;
    bool stdError = false;
    /// The session cannot go on: the error scene opens, and the caller is not told.
    bool fatalError = false;
    std::string defaultMessage;
    bool hasMessage = false;
    /// For a 421, the JSON of the record that came with the error; empty when it could not be read.
    std::string objectResponse;
    std::vector<ValidationError> validationErrors;
};

} // namespace game

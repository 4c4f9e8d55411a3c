#pragma once

#include "engine/net/HttpClient.h"
#include "game/server/rest/RestLibrary.h"

// The way from one of `RestLibrary`'s operations to the wire and back.

namespace game {

/// Where a flag is clear, the default key stands in for the player's.
struct RestCipher {
    bool responsePlayerEncrypted = true;
    /// When clear, a POST carries no token either.
    bool requestPlayerEncrypted = true;
    bool responseInPlainText = false;
};

/// The caller's two callbacks as they travel with a request, with the answer's type erased.
struct RestAsyncCallback : RestCipher {
    /// Reads the answer's text, which came from that address, and calls the caller. Throws when it does not fit.
    using Receiver = Callback<const std::string& /*text*/, const std::string& /*uri*/>;

    RestAsyncCallback(const OnRequestFinishedNoParms& onSuccess, OnRequestErrorValidation onError,
                      RestCipher cipher = {});
    RestAsyncCallback(const RestLibrary::onImageDownload& onSuccess, OnRequestErrorValidation onError,
                      RestCipher cipher);
    RestAsyncCallback(const RestLibrary::OnByteArrayResponse& onSuccess, OnRequestErrorValidation onError,
                      RestCipher cipher);

    template <class Answer>
    RestAsyncCallback(const OnAnswer<Answer>& onSuccess, OnRequestErrorValidation onError, RestCipher cipher = {})
        : RestAsyncCallback(onSuccess, &typeid(Answer), std::move(onError), cipher,
                            [onSuccess](const std::string& text, const std::string&) {
                                onSuccess(FromValue<Answer>(ParseAnswer(text)));
                            })
    {}

    /// Reads as empty once the caller's own callback does.
    Receiver successCallback;
    OnRequestErrorValidation failureCallback;
    /// Whether each was given at all, which a callback whose owner is gone no longer tells.
    bool hasSuccessCallback;
    bool hasFailureCallback;
    /// Null when the answer should be empty.
    const std::type_info* answerType;
    /// These two name the success callback in the logs.
    std::string ownerName;
    std::string methodName;

private:
    template <class Success, class F>
    RestAsyncCallback(const Success& onSuccess, const std::type_info* type, OnRequestErrorValidation onError,
                      RestCipher cipher, F receive)
        : RestCipher(cipher),
          successCallback(onSuccess.Owner(), std::move(receive)),
          failureCallback(std::move(onError)),
          hasSuccessCallback(onSuccess),
          hasFailureCallback(failureCallback),
          answerType(type)
    {
        NameSuccessCallback();
    }

    static Value ParseAnswer(const std::string& text);
    void NameSuccessCallback();
};

/// A request that is ready to be sent, and what handles its answer.
struct RestCall {
    using Handler = void (*)(const RestAsyncCallback& callbacks, const std::string& uri, const HttpResponse& response);

    HttpRequest request;
    RestAsyncCallback callbacks;
    Handler handler;
    /// False when the body could not be encrypted: the call fails without reaching the wire.
    bool sendable = true;
};

/// These two take a path below the game server's root.
RestCall RestGetCall(std::string_view uriDetail, bool useCache, RestAsyncCallback returnCallbacks);
RestCall RestPostCall(std::string_view uriDetail, RestAsyncCallback returnCallbacks, const std::string& bodyJSON);
/// Takes a path below the content server's root.
RestCall RestDownloadAndParseCall(const std::string& uriDetail, RestAsyncCallback returnCallbacks);
/// These three take a whole address.
RestCall RestDownloadImage(const std::string& uriDetail, RestAsyncCallback returnCallbacks);
RestCall RestDownloadBinary(const std::string& uriDetail, RestAsyncCallback returnCallbacks);
RestCall RestSearchPlayersAndParseCall(const std::string& uriDetail, RestAsyncCallback returnCallbacks);

void Send(RestCall call);

void GlobalCallback(const RestAsyncCallback& callbacks, const std::string& uri, const HttpResponse& response);
void ImageCallback(const RestAsyncCallback& callbacks, const std::string& uri, const HttpResponse& response);
void BinaryCallback(const RestAsyncCallback& callbacks, const std::string& uri, const HttpResponse& response);

} // namespace game

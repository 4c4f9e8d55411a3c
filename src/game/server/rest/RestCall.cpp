/*
 * Builds requests, wraps the caller's typed callbacks into one common form and sends the result.
 * Each builder pairs an HttpRequest with the callbacks and the handler that will read the answer,
 * and nothing goes out before Send. The cipher flags travel with the callbacks: for a game server
 * POST they choose the key and the token, and they tell GlobalCallback how to read a record. Send
 * moves the callbacks into the response closure, so they stay available until the answer comes.
 */
#include "game/server/rest/RestCall.h"

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "game/app/BFM_Exception.h"
#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/app/StringUtils.h"
#include "game/server/account/DeviceRecords.h"
#include "protocol/Settings.h"
#include "protocol/ZREncryption.h"

#include <boost/core/demangle.hpp>

namespace game {
namespace {

// Set for game server requests only; the download and search calls keep the default of
// HttpRequest.
constexpr double kConnectSeconds = 30;

/// The paths whose bodies hold a password, a token or a store receipt.
constexpr std::string_view kSecretPaths[] = {"login", "changepassword", "secure/user/logout", "/sns/",
                                             "externalcomplete"};

// Reduces a demangled type to its bare name for the logs. Template arguments are cut off first,
// because their own colons would mislead the search from the right: game::Box<game::Pack> becomes
// game::Box and then Box.
std::string ClassName(const std::type_info& type)
{
    std::string name = boost::core::demangle(type.name());
    name = name.substr(0, name.find('<'));
    // A name without a colon, such as bool, stays whole: rfind gives npos, and adding 1 wraps it
    // to 0.
    return name.substr(name.rfind(':') + 1);
}

// The Authentication header is present either way, but empty without a token. getAuthToken is
// called only when a token is wanted, because it publishes an error to the player when there is no
// session.
HttpHeaders ClientHeaders(bool withToken, std::string locale)
{
    return {{"Client-Version", Settings::Current().appVersion},
            {"Client-Platform", GameManager::clientPlatform},
            {"Authentication", withToken ? RestLibrary::getAuthToken() : ""},
            {"Client-Locale", std::move(locale)}};
}

HttpRequest GameServerRequest(std::string method, std::string_view path, bool withToken)
{
    const Ref<GameManager> session = GameManager::Instance();
    // Before a session exists, the production server's address is used.
    const std::string base =
        session ? session->activeAPIURL : EnvironmentParameters::GetAPIServerByPointer(EnvServerPointers::PROD);
    // The parts are joined as they are, so the base must end with a slash and the path must not
    // begin with one.
    return {.url = fmt::format("{}api/tw/{}", base, path),
            .method = std::move(method),
            .headers = ClientHeaders(withToken, SelectedLocaleCode()),
            .connectSeconds = kConnectSeconds};
}

void LogPost(std::string_view path, const std::string& uri, const std::string& bodyJSON)
{
    // The remote log would otherwise feed itself.
    if (Contains(path, "secure/errorlog"))
        return;
    // The match is by substring, so login also covers base/user/newnativelogin and
    // base/user/validateplayerlogin, and /sns/ covers the three push notification paths. A new
    // path with a secret body must match an entry here.
    const bool secret = std::ranges::any_of(kSecretPaths, [path](auto part) { return Contains(path, part); });
    BF_Logger::LogAppTrace("REST API POST |About to perform rest post to: URI={} & JSON={}", uri,
                           secret ? "HIDDEN" : bodyJSON);
}

} // namespace

// The null type marks an answer that should be empty and makes GlobalCallback choose
// OnEmptyAnswerExpected.
RestAsyncCallback::RestAsyncCallback(const OnRequestFinishedNoParms& onSuccess, OnRequestErrorValidation onError,
                                     RestCipher cipher)
    : RestAsyncCallback(onSuccess, nullptr, std::move(onError), cipher,
                        [onSuccess](const std::string&, const std::string&) { onSuccess(); })
{}

// The type only gives the log its name here, since RestDownloadImage picks the handler; the
// conversion to a Sprite runs inside ImageCallback's try block.
RestAsyncCallback::RestAsyncCallback(const RestLibrary::onImageDownload& onSuccess, OnRequestErrorValidation onError,
                                     RestCipher cipher)
    : RestAsyncCallback(onSuccess, &typeid(Sprite), std::move(onError), cipher,
                        [onSuccess](const std::string& bytes, const std::string& uri) {
                            onSuccess(Sprite::FromBytes(bytes, uri), uri);
                        })
{}

// std::byte is a marker for the log name; the receiver passes on the whole body.
RestAsyncCallback::RestAsyncCallback(const RestLibrary::OnByteArrayResponse& onSuccess,
                                     OnRequestErrorValidation onError, RestCipher cipher)
    : RestAsyncCallback(onSuccess, &typeid(std::byte), std::move(onError), cipher,
                        [onSuccess](const std::string& bytes, const std::string&) { onSuccess(bytes); })
{}

Value RestAsyncCallback::ParseAnswer(const std::string& text)
{
    // The parser's own complaint would quote the text, and perhaps a token, into the log.
    std::optional<Value> answer = TryFromJson<Value>(text);
    // The JSON literal null parses without error but holds no record, so it is refused like
    // unreadable text.
    if (!answer || answer->IsNull())
        throw DataError("the answer cannot be decrypted or is no JSON record");
    return std::move(*answer);
}

// Reads hasSuccessCallback, successCallback and answerType, so the constructor calls it from its
// body, after the members are set.
void RestAsyncCallback::NameSuccessCallback()
{
    if (!hasSuccessCallback)
        return;
    const Tracked* owner = successCallback.Owner();
    ownerName = owner ? ClassName(typeid(*owner)) : "static";
    // The method's real name is not known here, so one is made from the answer type: PackResponse
    // gives onPackResponse.
    methodName = answerType ? "on" + ClassName(*answerType) : "OnRequestFinishedNoParms";
}

// Without a session it reports the error and returns an empty string, so the request is still
// built, with an empty Authentication header.
std::string RestLibrary::getAuthToken()
{
    const Ref<GameManager> session = GameManager::Instance();
    if (session && session->authMgr)
        return session->authMgr->getCurrentPlayer().authToken;

    BF_Logger::LogError("RestLibrary:getAuthToken|Attempt to get auth token from game mgr failed: there is no session");
    GameManager::PublishError({BFM_Enums::ErrorDisplayType::RestError, "Failed to retrive Authorization"});
    return {};
}

// A GET asks for the token whatever the cipher flags say; they only affect how its answer is read.
RestCall RestGetCall(std::string_view uriDetail, bool useCache, RestAsyncCallback returnCallbacks)
{
    HttpRequest request = GameServerRequest("GET", uriDetail, true);
    request.useCache = useCache;
    BF_Logger::LogAppTrace("REST API GET| URI={} & Callback={} - {}", request.url, returnCallbacks.ownerName,
                           returnCallbacks.methodName);
    return {std::move(request), std::move(returnCallbacks), &GlobalCallback};
}

RestCall RestPostCall(std::string_view uriDetail, RestAsyncCallback returnCallbacks, const std::string& bodyJSON)
{
    // Read now because the next line moves returnCallbacks away. The one flag governs both the
    // token and the key, so the two cannot disagree.
    const bool asPlayer = returnCallbacks.requestPlayerEncrypted;
    RestCall call{GameServerRequest("POST", uriDetail, asPlayer), std::move(returnCallbacks), &GlobalCallback};
    // An empty body skips encryption and the content type, and the call stays sendable.
    if (!bodyJSON.empty()) {
        const std::string key = asPlayer ? AuthManager::currentPlayerAuth().playerId : "";
        const auto body = ZREncryption::TryEncrypt(bodyJSON, key, ZREncryption::DefaultKey::Current);
        call.request.headers.emplace_back("Content-Type", "application/json; charset=UTF-8");
        call.request.body = body.value_or("");
        // A failed encryption leaves an empty body, and this flag keeps Send from posting it.
        call.sendable = body.has_value();
    }
    // LogPost gets the JSON before encryption, so its list of secret paths is what keeps passwords
    // and tokens out of the log.
    LogPost(uriDetail, call.request.url, bodyJSON);
    return call;
}

// Sets no client headers, so the player's token does not go to the content server.
RestCall RestDownloadAndParseCall(const std::string& uriDetail, RestAsyncCallback returnCallbacks)
{
    const Settings& settings = Settings::Current();
    const std::string root = settings.Address(settings.servers.content) + "Prod/";
    return {{.url = root + uriDetail}, std::move(returnCallbacks), &GlobalCallback};
}

RestCall RestDownloadImage(const std::string& uriDetail, RestAsyncCallback returnCallbacks)
{
    return {{.url = uriDetail, .useCache = true}, std::move(returnCallbacks), &ImageCallback};
}

RestCall RestDownloadBinary(const std::string& uriDetail, RestAsyncCallback returnCallbacks)
{
    BF_Logger::LogAppTrace("RestDownloadBinary API GET| URI={} & Callback={} - {}", uriDetail,
                           returnCallbacks.ownerName, returnCallbacks.methodName);
    // The request flag decides here only whether the token is attached, as there is no body to
    // encrypt. The locale is fixed and does not follow the player's choice.
    HttpHeaders headers = ClientHeaders(returnCallbacks.requestPlayerEncrypted, "en_US");
    return {{.url = uriDetail, .headers = std::move(headers), .useCache = true},
            std::move(returnCallbacks),
            &BinaryCallback};
}

RestCall RestSearchPlayersAndParseCall(const std::string& uriDetail, RestAsyncCallback returnCallbacks)
{
    Log::Info("{}", uriDetail);
    return {{.url = uriDetail}, std::move(returnCallbacks), &GlobalCallback};
}

void Send(RestCall call)
{
    if (!call.sendable) {
        BF_Logger::LogError("RestLibrary:Send|The request could not be encrypted. URI = {}", call.request.url);
        // The callback is copied into the closure because call ends with this function, before the
        // scheduler runs it.
        const auto fail = [onError = call.callbacks.failureCallback] {
            onError(RestResponseError(StringUtils::UIString("ErrorUnspecified")));
        };
        return Scheduler::Current().CallAfter(0, Unowned(fail));
    }

    // The address is copied before the next statement changes it, so handlers and logs see it with
    // its spaces.
    const auto handle = [callbacks = std::move(call.callbacks), handler = call.handler,
                         uri = call.request.url](const HttpResponse& response) { handler(callbacks, uri, response); };
    // Only spaces are escaped, so "a b" becomes "a%20b"; other reserved characters must already be
    // encoded in the address.
    call.request.url = ReplaceAll(call.request.url, " ", "%20");
    World::Current().Get<HttpClient>().Send(std::move(call.request), Unowned(handle));
}

} // namespace game

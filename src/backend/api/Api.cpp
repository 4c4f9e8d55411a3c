/*
 * Takes a request to a game route through its steps: a Call is made, admitted and passed to the
 * endpoint's step, and a Refusal thrown by either becomes an error answer. The commit happens
 * inside the step after the endpoint's work, so a refused call leaves before it.
 */
#include "backend/api/Api.h"

#include "backend/content/Manifest.h"
#include "protocol/ZREncryption.h"

namespace backend {
namespace {

using protocol::RestResponse;

HttpResponse ErrorAnswer(const Call& call, const Refusal& refusal, const std::string& key)
{
    const std::vector<protocol::ValidationError> errors = {{.defaultMessage = call.Translate(refusal.what()),
                                                            .invalidField = refusal.field,
                                                            .errorType = engine::NameOf(refusal.status)}};
    HttpResponse response{static_cast<int>(refusal.status)};
    switch (refusal.status) {
    case RestResponse::HTTP_VALIDATION_W_DATA:
        // Only the correction is sealed; the errors around it stay plain JSON.
        response.body = engine::ToJson(protocol::ValidationErrorWData{errors, Seal(refusal.correction, key)});
        break;
    case RestResponse::HTTP_VALIDATION_ERROR:
    case RestResponse::IAP_CONFIRM_ERROR:
    case RestResponse::NICKNAME_VALIDATION_ERROR:
        response.body = engine::ToJson(errors);
        break;
    default:
        break;
    }
    return response;
}

// The version is checked first, so that an outdated app is told so even when its token is gone.
// The ban also holds below "base/" if a player's token is sent.
void Admit(Call& call, bool needsToken)
{
    if (IsVersionKilled(call.db, call.request.Header("Client-Version")))
        throw Refusal(RestResponse::API_KILLSWITCH);
    if (needsToken && !call.IsSignedIn())
        throw Refusal(RestResponse::HTTP_UNAUTH);
    if (call.player.banned)
        throw Refusal(RestResponse::API_BANNED);
}

} // namespace

Api::Api(HttpServer& server, Database& database, const Economy& economy, std::filesystem::path dataFolder)
    : mServer(server), mDatabase(database), mEconomy(economy), mDataFolder(std::move(dataFolder))
{}

std::optional<std::string> Api::Open(const std::string& body, const std::string& key)
{
    auto json = protocol::ZREncryption::TryDecrypt(body, key, protocol::ZREncryption::DefaultKey::Current);
    // Blank text leaves no start, and text such as "[1]" does not begin an object; both give
    // nothing.
    const std::size_t start = json ? json->find_first_not_of(" \t\r\n") : std::string::npos;
    return start != std::string::npos && (*json)[start] == '{' ? json : std::nullopt;
}

HttpServer::Handler Api::Handle(const std::string& path, Step step) const
{
    return [this, needsToken = !path.starts_with("base/"), step = std::move(step)](const HttpRequest& request) {
        Call call(mDatabase, mEconomy, mDataFolder, request);
        // Copied before the step runs, because ActFor may replace call.player while the answer
        // must still use the caller's key.
        const std::string key = call.player.playerId;
        try {
            Admit(call, needsToken);
            return step(call, key);
        } catch (const Refusal& refusal) {
            return ErrorAnswer(call, refusal, key);
        }
    };
}

} // namespace backend

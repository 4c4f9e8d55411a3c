/*
 * Turns posts under "/online/" into calls of handlers that take and give JSON. A request is first
 * tied to a player through the secret in its header, then handed on, and a refusal thrown anywhere
 * on the way becomes an HTTP status with a JSON body. Nothing is stored between requests: the same
 * secret hashes to the same player id each time.
 */
#include "backend/lobby/OnlineApi.h"

#include "backend/accounts/Secrets.h"

#include <arpa/inet.h>

#include <array>

namespace backend {
namespace {

using engine::OnlineReason;

constexpr std::size_t kPlayerIdLength = 28;

int StatusOf(OnlineReason reason)
{
    switch (reason) {
    case OnlineReason::Unauthorized:
        return 401;
    case OnlineReason::Forbidden:
        return 403;
    case OnlineReason::LobbyNotFound:
    case OnlineReason::NoOpenLobbies:
    case OnlineReason::AllocationNotFound:
        return 404;
    case OnlineReason::AlreadyHost:
    case OnlineReason::LobbyFull:
    case OnlineReason::AllocationFull:
        return 409;
    case OnlineReason::TooManyRequests:
        return 429;
    // `ValidationError` ends here, as does a reason without a case of its own. The body still
    // carries the exact reason.
    default:
        return 400;
    }
}

HttpResponse Failure(OnlineReason reason, std::string detail)
{
    return {StatusOf(reason), engine::ToJson(engine::OnlineFailure{reason, std::move(detail)})};
}

OnlineCaller Identify(const HttpRequest& request)
{
    constexpr std::string_view kScheme = "Bearer ";
    const std::string authorization = request.Header("Authorization");
    // The length is checked as well as the scheme, so a secret one character short of
    // `kMinSecretLength` is refused and one of just that length passes.
    if (!authorization.starts_with(kScheme) ||
        authorization.size() < kScheme.size() + engine::SignInRequest::kMinSecretLength)
        throw OnlineRefusal{OnlineReason::Unauthorized, "the request carries no secret"};
    const std::string host = request.Header("Host");
    return {HashToken(authorization.substr(kScheme.size())).substr(0, kPlayerIdLength), host.substr(0, host.find(':')),
            request.AddressShare()};
}

} // namespace

void AddOnlineRoute(HttpServer& server, std::string_view path,
                    std::function<std::string(const OnlineCaller&, const std::string& json)> handler)
{
    server.Post(fmt::format("/online/{}", path), [handler = std::move(handler)](const HttpRequest& request) {
        try {
            // `Identify` runs inside the `try`, before the handler is entered, so a request
            // without a secret gets its 401 here and reaches no handler.
            return HttpResponse{.body = handler(Identify(request), request.body)};
        } catch (const OnlineRefusal& refusal) {
            return Failure(refusal.reason, refusal.detail);
        } catch (const engine::DataError&) {
            return Failure(OnlineReason::ValidationError, "the request is malformed");
        }
    });
}

void AddSignInRoute(HttpServer& server)
{
    // The body is ignored. The answer is the id that `Identify` has already derived, so signing in
    // twice changes nothing.
    AddOnlineRoute(server, engine::SignInRequest::kPath, [](const OnlineCaller& caller, const std::string&) {
        return engine::ToJson(engine::OnlineIdentity{caller.playerId});
    });
}

} // namespace backend

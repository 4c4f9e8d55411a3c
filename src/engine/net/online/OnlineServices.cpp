/*
 * Sends JSON requests to the online services over HTTP and turns what goes wrong on the way into
 * `OnlineError`. `Post` does the transport for both the sign-in and the templated `Send`, and its
 * caller parses the answer. `SignInAnonymously` has to succeed first, since `Send` uses the
 * address and secret that it stores.
 */
#include "engine/net/online/OnlineServices.h"

#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"

#include <openssl/rand.h>

namespace engine {
namespace {

OnlineError::Service ServiceAt(std::string_view path)
{
    if (path.starts_with("lobby/"))
        return OnlineError::Service::Lobby;
    return path.starts_with("relay/") ? OnlineError::Service::Relay : OnlineError::Service::SignIn;
}

} // namespace

OnlineError::OnlineError(std::string_view path, const OnlineFailure& failure)
    : std::runtime_error(fmt::format("{}: {} ({})", path, failure.detail, int(failure.reason))),
      service(ServiceAt(path)),
      reason(failure.reason)
{}

OnlineServices& OnlineServices::Get()
{
    return World::Current().Get<OnlineServices>();
}

std::string OnlineServices::NewSecret()
{
    std::array<unsigned char, SignInRequest::kMinSecretLength> bytes;
    if (RAND_bytes(bytes.data(), int(bytes.size())) != 1)
        throw std::runtime_error("the system has no randomness to give");
    // Two digits a byte, zero-padded: a byte of 10 becomes `0a`, so the text has twice
    // `kMinSecretLength` characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

Task<> OnlineServices::SignInAnonymously(std::string address, std::string secret, HttpHeaders account)
{
    const std::string body = ToJson(SignInRequest{});
    // The new address and secret are passed along, not stored; the members change only once the
    // answer has been parsed, as either step can throw.
    const std::string answer = co_await Post(address, secret, SignInRequest::kPath, body, account);
    mPlayerId = Parse<SignInRequest>(answer).playerId;
    mAddress = std::move(address);
    mSecret = std::move(secret);
    mAccount = std::move(account);
}

Task<std::string> OnlineServices::Post(const std::string& address, const std::string& secret, std::string_view path,
                                       std::string body, HttpHeaders headers)
{
    // Before a sign-in `mSecret` is empty, so `Send` fails here without a request.
    if (secret.empty())
        throw OnlineError(path, {OnlineReason::Unauthorized, "nobody is signed in"});
    HttpRequest request;
    request.url = address + std::string(path);
    request.method = "POST";
    request.headers = std::move(headers);
    request.headers.insert(request.headers.end(),
                           {{"Authorization", "Bearer " + secret}, {"Content-Type", "application/json"}});
    request.body = std::move(body);
    request.totalSeconds = kOnlineAnswerSeconds;

    const HttpResponse response = co_await mWorld.Get<HttpClient>().Fetch(request);
    if (!response.WasAnswered())
        throw OnlineError(path, {OnlineReason::NetworkError, response.ErrorText()});
    if (!response.IsSuccess()) {
        // The body is tried as an `OnlineFailure` first; one that does not parse gives the reason
        // `Unknown` with the response's error text.
        const OnlineFailure unexplained{OnlineReason::Unknown, response.ErrorText()};
        throw OnlineError(path, TryFromJson<OnlineFailure>(response.body).value_or(unexplained));
    }
    co_return response.body;
}

} // namespace engine

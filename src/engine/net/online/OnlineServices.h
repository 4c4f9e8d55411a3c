#pragma once

#include "engine/core/Task.h"
#include "engine/net/HttpClient.h"
#include "engine/net/messages/OnlineMessages.h"

namespace engine {

class World;

class OnlineError : public std::runtime_error {
public:
    OnlineError(std::string_view path, const OnlineFailure& failure);

    /// Which service failed, or was not reached.
    enum class Service { SignIn, Lobby, Relay };

    Service service;
    OnlineReason reason;
};

/// The client of the online services: anonymous sign-in, lobbies and relay allocations. Its tasks throw `OnlineError`.
///
///     const GetLobbyRequest request{id};
///     const Lobby lobby = co_await OnlineServices::Get().Send(request);
class OnlineServices final : public Tracked {
public:
    explicit OnlineServices(World& world) : mWorld(world) {}
    static OnlineServices& Get();

    /// An unguessable text that stands for one player. Keep it to sign in under the same id again.
    static std::string NewSecret();

    /// The address ends in a slash. A failure leaves the sign-in as it was. `account` goes with the sign-in alone: the
    /// headers by which the game's own server knows its player, so that the services can tell whose seat this is.
    Task<> SignInAnonymously(std::string address, std::string secret, HttpHeaders account = {});
    bool IsSignedIn() const { return !mPlayerId.empty(); }
    /// Signed in, and for that account.
    bool IsSignedInFor(const HttpHeaders& account) const { return IsSignedIn() && mAccount == account; }
    /// Empty before the sign-in.
    const std::string& PlayerId() const { return mPlayerId; }

    /// Any request of OnlineMessages.h.
    template <class Request>
    Task<typename Request::Answer> Send(Request request)
    {
        const std::string answer = co_await Post(mAddress, mSecret, Request::kPath, ToJson(request));
        co_return Parse<Request>(answer);
    }

private:
    template <class Request>
    static typename Request::Answer Parse(const std::string& json)
    {
        if (auto answer = TryFromJson<typename Request::Answer>(json))
            return *std::move(answer);
        throw OnlineError(Request::kPath, {OnlineReason::Unknown, "the answer is unreadable"});
    }

    Task<std::string> Post(const std::string& address, const std::string& secret, std::string_view path,
                           std::string body, HttpHeaders headers = {});

    World& mWorld;
    std::string mAddress;
    std::string mSecret;
    HttpHeaders mAccount;
    std::string mPlayerId;
};

} // namespace engine

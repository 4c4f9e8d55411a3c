#pragma once

#include "game/app/GameManager.h"
#include "support/WorldTest.h"

namespace game {

/// Records how a server call ended.
template <class... Answer>
struct Outcome : Tracked {
    Callback<const Answer&...> Success()
    {
        return {this, [this](const Answer&... given) { answer.emplace(given...); }};
    }
    OnRequestErrorValidation Failure()
    {
        return {this, [this](const RestResponseError& given) { error = given; }};
    }

    const auto& Record() const { return std::get<0>(answer.value()); }
    /// "ok", the error's message, or "nothing" when neither callback was called.
    std::string Text() const { return error ? error->defaultMessage : answer ? "ok" : "nothing"; }

    Nullable<std::tuple<Answer...>> answer;
    Nullable<RestResponseError> error;
};

/// A session without its sub-managers, talking over loopback to a game server whose answers the test scripts. A path
/// is below "api/tw/"; one without an answer gets 404.
class SessionTest : public WorldTest {
protected:
    static constexpr const char* kPlayerId = "a1b2c3d4e5f60718293a4b5c";

    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    SessionTest();
    ~SessionTest() override;

    /// Makes a guest the saved login, without asking the server.
    void SignIn(const std::string& playerId = kPlayerId);

    void ServeRaw(const std::string& path, int status, std::string body = {});
    /// Encrypted for the player who is signed in now.
    void ServeJson(const std::string& path, const std::string& json);
    template <class Record>
    void Serve(const std::string& path, const Record& record)
    {
        ServeJson(path, ToJson(record));
    }

    /// Delivers every answer, and returns the requests made since the last call.
    std::vector<Request> Exchange();
    /// Ends the logger and returns what it wrote.
    std::string LogText();

    Ref<GameManager> session;

private:
    struct Server;

    std::unique_ptr<Server> mServer;
};

} // namespace game

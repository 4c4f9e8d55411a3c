#include "engine/net/online/OnlineServices.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/server/SessionTest.h"

namespace game {
namespace {

/// The online services' sign-in carries the game server's token, so that the services can tell whose seat an online
/// id holds; the token goes to no other server.
class OnlineSignIn : public SessionTest {
protected:
    OnlineSignIn()
    {
        SignIn();
        ServeRaw("online/auth/anonymous", 200, R"({"playerId": "someone"})");
    }

    /// The headers of the sign-in that it makes, if it makes one.
    std::optional<std::map<std::string, std::string>> Authenticate()
    {
        const Task<> task = ZRNetworkSceneManager::Authenticate();
        const std::vector<Request> sent = Exchange();
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        task.Result();
        EXPECT_LE(sent.size(), 1u);
        return sent.empty() ? std::nullopt : std::optional(sent.front().headers);
    }

    void SignInAs(const std::string& token)
    {
        PlayerAuth login = AuthManager::currentPlayerAuth();
        login.authToken = token;
        session->authMgr->debugTestPlayer(login);
    }
};

TEST_F(OnlineSignIn, GoesWithTheTokenOnceForEachAccount)
{
    EXPECT_EQ(Authenticate().value()["Authentication"], "guest-token");
    EXPECT_EQ(Authenticate(), std::nullopt);

    SignInAs("another-token");
    EXPECT_EQ(Authenticate().value()["Authentication"], "another-token");
    EXPECT_EQ(OnlineServices::Get().PlayerId(), "someone");
}

TEST_F(OnlineSignIn, SendsTheTokenToNoServerButTheGameServer)
{
    session->activeAPIURL = "http://127.0.0.1:1/";
    const auto headers = Authenticate().value();
    EXPECT_FALSE(headers.contains("Authentication"));
    EXPECT_TRUE(headers.at("Authorization").starts_with("Bearer "));
}

} // namespace
} // namespace game

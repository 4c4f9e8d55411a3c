/*
 * Follows a player's login through AuthManager: guest registration, email login, password change,
 * sign-out and reading the saved login at start. A test first serves an answer for a path, then
 * calls the manager, and Exchange lets the requests run and returns what was sent. The manager is
 * a shared instance whose current player the tests watch, while a separately constructed
 * AuthManager shows what a restart would read from the preferences.
 */
#include "engine/device/Preferences.h"
#include "game/app/PrefManager.h"
#include "game/server/SessionTest.h"
#include "protocol/ZREncryption.h"

namespace game {
namespace {

constexpr const char* kMemberId = "ffffffffffffffffffffffff";

class AuthManagerTest : public SessionTest {
protected:
    using Login = Outcome<PlayerLoginResponse>;

    void LogInAs(const PlayerLoginResponse& answer)
    {
        Serve("base/user/login", answer);
        auth.nativeLoginUser(nullptr, nullptr, "ann@example.com", "secret");
        Exchange();
    }

    AuthManager& auth = AuthManager::getAuthInstance();
    // A reference, so it shows the manager's current state after each call without being fetched
    // again.
    const PlayerAuth& login = auth.getCurrentPlayer();
    const PlayerLoginResponse member{kMemberId, "member-token", "ann@example.com", 9, false, {}, 0, {}, true};
};

TEST_F(AuthManagerTest, BadInputNeverReachesTheServer)
{
    // The email is judged before the password, so "ann" with no password reports the email.
    // Passwords may have 4 to 20 characters, counted as characters and not bytes: nineteen x and
    // an é are 21 bytes in UTF-8 and still pass.
    const struct {
        std::string email;
        std::string password;
        const char* text;
    } logins[] = {
        {"", "", "ErrorEmailPleaseEnter"},
        {"ann", "", "ErrorEmailInvalid"},
        {"a@b.co", "123", "ErrorEmailCharacters"},
        {"a@b.co", std::string(21, 'x'), "ErrorEmailCharacters"},
        {"a@b.co", "1234", "nothing"},
        {"a@b.co", std::string(19, 'x') + "é", "nothing"},
    };
    for (const auto& c : logins) {
        Login outcome;
        auth.nativeLoginUser(outcome.Success(), outcome.Failure(), c.email, c.password);
        // Read before Exchange, so a refusal has to arrive during the call itself. "nothing" means
        // that neither callback has run.
        EXPECT_EQ(outcome.Text(), c.text) << c.password;
        EXPECT_EQ(Exchange().empty(), std::string_view(c.text) != "nothing");
    }

    // Three to fifteen is the accepted length, and no nickname at all is fine too. Fifteen kana
    // pass although they take 45 bytes. The last name has fifteen code points, but the bear needs
    // two UTF-16 units, which makes sixteen.
    const std::pair<const char*, bool> nicknames[] = {{"ab", false},
                                                      {"abc", true},
                                                      {"", true},
                                                      {"あいうえおかきくけこさしすせそ", true},
                                                      {"12345678901234🧸", false}};
    for (const auto& [nickname, accepted] : nicknames) {
        auth.registerAsGuest(nullptr, nullptr, nickname);
        EXPECT_EQ(Exchange().size() == 1, accepted) << nickname;
    }
}

TEST_F(AuthManagerTest, ANewGuestIsSavedBeforeTheCallbackAndOfferedANameAfterIt)
{
    Serve("base/user/playasdefault", PlayerLoginResponse{kPlayerId, "token", "", 7, true, PlayerResponse{.sc = 500}});
    std::string seen;
    session->PlayerAuthChanged.Add(Unowned([&] { seen += "changed "; }));
    auth.registerAsGuest(Unowned([&](const PlayerLoginResponse&) {
                             // The name-change flag must still be unset here. It is raised only
                             // after the callback returns, as the check after Exchange shows.
                             seen +=
                                 PrefManager::GetBool(PrefManager::pref_newAccountNameChange) ? "early" : "answered";
                         }),
                         nullptr, "");
    // Comes while the first registration is still under way and is dropped, hence the single
    // request below.
    auth.registerAsGuest(nullptr, nullptr, "");

    EXPECT_EQ(Exchange().size(), 1u);
    EXPECT_EQ(seen, "changed answered");
    EXPECT_TRUE(PrefManager::GetBool(PrefManager::pref_newAccountNameChange));
    EXPECT_EQ(session->playerProfile.sc, 500);
    // Compared as exact text, so field names, their order and the numbers behind the enums are all
    // fixed by this check.
    EXPECT_EQ(PrefManager::GetDeviceString(PrefManager::pref_playerAuth),
              R"({"playerId":"a1b2c3d4e5f60718293a4b5c","lifeId":7,"authToken":"token","authStatus":1,)"
              R"("providers":[{"authServer":1,"email":""}],"nativeAccountLinked":false})");

    Login again;
    auth.registerAsGuest(again.Success(), again.Failure(), "");
    // No Exchange is needed: with a guest signed in, the refusal comes at once.
    EXPECT_EQ(again.Text(), "Guest play unavailable");
}

TEST_F(AuthManagerTest, AFailedRegistrationCanBeRetriedFromItsCallback)
{
    auth.registerAsGuest(nullptr,
                         Unowned([this](const RestResponseError&) { auth.registerAsGuest(nullptr, nullptr, ""); }), "");
    EXPECT_EQ(Exchange().size(), 2u);
}

TEST_F(AuthManagerTest, EachOfTwoOverlappingFlowsAnswersItsOwnCaller)
{
    ServeRaw("base/user/login", 422, R"([{"defaultMessage": "Wrong password"}])");
    ServeRaw("base/user/newnativelogin", 422, R"([{"defaultMessage": "Taken"}])");
    Login first;
    Login second;
    // Both requests are open at the same time, so callbacks kept in one shared place would give
    // the second caller's answer to both or lose the first.
    auth.nativeLoginUser(first.Success(), first.Failure(), "a@b.co", "1234");
    auth.nativeRegisterUser(second.Success(), second.Failure(), "Ann", "a@b.co", "1234");
    Exchange();
    EXPECT_EQ(first.Text(), "Wrong password");
    EXPECT_EQ(second.Text(), "Taken");
}

TEST_F(AuthManagerTest, AGuestComesBackAtSignOutAndLeavesAtTheNext)
{
    SignIn();
    session->serverConfigCache.TW_clientSupportEmail = "help@example.com";
    LogInAs(member);
    EXPECT_TRUE(login.hasNativeAuth());
    EXPECT_FALSE(login.hasProvider(AuthServer::AUTH_GUEST));
    EXPECT_EQ(session->serverConfigCache.TW_clientSupportEmail, "help@example.com");

    auth.authManagerLogout(true);
    // The guest is back before any answer to the logout has come, and the request below already
    // carries the guest's token and is encrypted for the guest's id.
    EXPECT_EQ(login.playerId, kPlayerId);
    Request logout = Exchange().at(0);
    EXPECT_EQ(logout.headers["Authentication"], "guest-token");
    EXPECT_EQ(FromJson<LogoutRequest>(ZREncryption::NewDecrypt(logout.body, kPlayerId, false)).guestAuthToken,
              "guest-token");

    bool removed = false;
    session->PlayerAuthRemoved.Add(Unowned([&] { removed = true; }));
    auth.authManagerLogout(false);
    EXPECT_TRUE(removed);
    EXPECT_EQ(ToJson(login), ToJson(PlayerAuth{}));
    // Looks for the first eleven characters of the id, so that a shortened id in the log is found
    // as well.
    EXPECT_EQ(LogText().find("a1b2c3d4e5f"), std::string::npos);
}

TEST_F(AuthManagerTest, AGuestWhoUpgradesHasNoGuestToGoBackTo)
{
    SignIn();
    LogInAs(member);
    auth.authManagerLogout(false);
    // The same id as the guest's, now with a native account. A guest kept aside here would come
    // back at the next logout and leave the status at AUTH_GUEST.
    LogInAs({.playerId = kPlayerId, .authToken = "guest-token", .nativeAccount = true});
    auth.authManagerLogout(false);
    EXPECT_EQ(login.authStatus, AuthStatus::AUTH_NONE);
}

TEST_F(AuthManagerTest, AChangedPasswordsTokenIsStoredBeforeTheCallbackAndOutlivesTheEmail)
{
    LogInAs(member);
    Serve("secure/user/changepassword", PlayerChangePasswordResponse{"new-token"});
    std::string tokenSeen;
    auth.nativeChangePassword(Unowned([&](const auto&) { tokenSeen = login.authToken; }), nullptr, "secret", "other");
    Exchange();
    EXPECT_EQ(tokenSeen, "new-token");

    auth.EmailDeleted();
    // Reads the login from the preferences afresh, so it proves that the new token was stored and
    // not just held in memory. Without its email the account goes on as a guest.
    const AuthManager restarted(world);
    EXPECT_EQ(restarted.getCurrentPlayer().authStatus, AuthStatus::AUTH_GUEST);
    EXPECT_EQ(restarted.getCurrentPlayer().authToken, "new-token");
}

TEST_F(AuthManagerTest, AnUnreadableOrUnusableSavedLoginStartsEmptyAndSaysSoWithoutItsToken)
{
    // One text breaks off in the middle, one has a word for a number and one has a number for the
    // id.
    for (const char* saved :
         {R"({"authToken": "hidden-token-1", "lifeId": [)", R"({"authToken": "hidden-token-2", "lifeId": "seven"})",
          R"({"authToken": "hidden-token-4", "playerId": 12345, "authStatus": 1})"}) {
        PrefManager::SetDeviceString(PrefManager::pref_playerAuth, saved);
        EXPECT_EQ(ToJson(AuthManager(world).getCurrentPlayer()), ToJson(PlayerAuth{}));
    }
    // A stored text that the cipher cannot open at all.
    const std::optional<std::string> key =
        ZREncryption::TryEncrypt(PrefManager::pref_playerAuth, {}, ZREncryption::DefaultKey::Legacy);
    // Preference names are stored encrypted too. The name is worked out by hand so that the
    // damaged value can be written beneath PrefManager, which would have encrypted it properly.
    Preferences::Get().SetString(key.value(), "hidden-token-3 damaged");
    EXPECT_EQ(ToJson(AuthManager(world).getCurrentPlayer()), ToJson(PlayerAuth{}));

    std::istringstream log(LogText());
    int warnings = 0;
    for (std::string line; std::getline(log, line);) {
        EXPECT_EQ(line.find("hidden-token"), std::string::npos) << line;
        warnings += line.find("WARNING") != std::string::npos && line.find("PlayerAuth") != std::string::npos;
    }
    // One warning for each of the three unreadable texts and one for the damaged value.
    EXPECT_EQ(warnings, 4);
}

} // namespace
} // namespace game

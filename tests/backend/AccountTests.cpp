/*
 * Exercises accounts from outside, over HTTP, against a backend that each test starts for itself.
 * Devices post requests and keep the login they are given, mailed links are read from the outbox
 * in the data folder, and the admin command line sets up state that no player could. Waiting
 * carries a test past expiries and limits. Tries, mails and new passwords add up within a test, so
 * the order and number of its requests matter: one more request early on can trip a limit further
 * down.
 */
#include "backend/BackendTest.h"

#include "backend/storage/Calendar.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace backend {
namespace {

const PlayerLoginRequest kLogin{.email = "biscuit@fair.example", .password = "toffee-apple"};

struct Accounts : BackendTest {
    /// The path and query of the link in the newest mail.
    std::string MailedLink() const
    {
        // A directory is iterated in no particular order, so the set sorts the paths. The last is
        // the newest as long as file names sort by the time of sending, and at least one mail must
        // be there.
        std::set<std::filesystem::path> mails;
        for (const auto& entry : std::filesystem::directory_iterator(options.data / "outbox"))
            mails.insert(entry.path());
        const std::string mail = engine::ReadFile(*mails.rbegin()).value();
        // Takes all that follows the server's URL up to the end of the mail, so the link has to be
        // the last thing in it.
        return std::string(engine::Trim(mail.substr(mail.find(backend->Url()) + backend->Url().size())));
    }

    // Registers a fresh guest under that address. The password is the one in `kLogin`, so other
    // devices can log in to the same account with it.
    Device Member(const std::string& email = *kLogin.email)
    {
        Device device = Guest();
        device.SignIn("newnativelogin", {.email = email, .password = kLogin.password});
        return device;
    }

    // Shows whether a device's token still counts: the tests expect 200 while it does and 401 once
    // its login has ended.
    static int LaunchStatus(const Device& device) { return device.Post("secure/launch", DeviceInfo{}).status; }
};

TEST_F(Accounts, AGuestGetsAllThatStartUpNeedsAndIsRememberedAfterARestart)
{
    Device device = Stranger();
    const PlayerLoginResponse first = device.SignIn("playasdefault", {"Bob"});
    EXPECT_TRUE(engine::MatchesPattern(first.playerId, "[0-9a-f]{24}"));
    EXPECT_GT(first.lifeId, 0);
    EXPECT_TRUE(first.isNewUser);
    EXPECT_FALSE(first.nativeAccount);

    // The new backend opens the same data folder, so a token that it still accepts must have been
    // stored there.
    Restart();
    const PlayerLoginResponse again = device.Launch();
    EXPECT_EQ(again.authToken, first.authToken);
    EXPECT_FALSE(again.isNewUser);
    // A launch has to bring as much as the first sign-in did, so both answers go through the same
    // checks.
    for (const PlayerLoginResponse& answer : {first, again}) {
        EXPECT_FALSE(answer.products.empty());
        EXPECT_EQ(answer.clientConfig.value().TW_clientMatchmakingTimer, "15");
        EXPECT_EQ(answer.playerResponse.value().playerName, "Bob");
        EXPECT_EQ(answer.playerResponse->tasks.value().taskRewards.size(), 5u);
        EXPECT_NEAR(answer.playerResponse->serverTime.UnixSeconds(), std::time(nullptr), 60);
    }
}

TEST_F(Accounts, RegisteringUpgradesTheGuestAndItsMailVerifiesOnce)
{
    Device device = Guest();
    // Signing in overwrites the token and player ID of `device`, so a copy keeps the old ones for
    // comparison.
    const Device before = device;
    // The coins mark this guest's progress: finding 777 again after registering shows that the
    // player was kept and not replaced by a new one.
    Admin({"set", device.Who(), "--coins", "777"});
    const PlayerLoginResponse answer = device.SignIn("newnativelogin", kLogin);
    EXPECT_EQ(device.token, before.token);
    EXPECT_EQ(device.playerId, before.playerId);
    EXPECT_TRUE(answer.nativeAccount);
    EXPECT_EQ(answer.playerResponse->sc, 777);
    EXPECT_FALSE(answer.playerResponse->accountVerified);

    EXPECT_EQ(Stranger().Send("GET", MailedLink()).status, 200);
    EXPECT_TRUE(device.Profile().accountVerified);
    // No mail was sent in between, so this is the same link again, used up by the first visit.
    EXPECT_EQ(Stranger().Send("GET", MailedLink()).status, 404);
}

TEST_F(Accounts, TheMailedPagesSpeakTheLanguageOfTheBrowserThatOpensThem)
{
    // The 4 steps over the opening tag itself, which leaves the text up to the closing one.
    const auto titleOf = [](const Reply& page) {
        const std::size_t start = page.body.find("<h1>") + 4;
        return page.body.substr(start, page.body.find("</h1>") - start);
    };
    // Languages are tried in the order of the header. In the last row French comes first but has
    // no pages, so Japanese is used; in the second nothing matches, and English steps in as it
    // does for an empty header.
    const struct {
        const char* header;
        const char* language;
        const char* thanks;
        const char* deadLink;
        const char* formButton;
        const char* shortPassword;
        const char* changed;
    } cases[] = {
        {"", "en", "Thank you!", "This link no longer works", "Save", "A password has 4 to 20 characters.",
         "Password changed"},
        {"fr-FR,fr;q=0.9", "en", "Thank you!", "This link no longer works", "Save",
         "A password has 4 to 20 characters.", "Password changed"},
        {"de-AT,de;q=0.9,en;q=0.5", "de", "Danke!", "Dieser Link funktioniert nicht mehr", "Speichern",
         "Ein Passwort hat 4 bis 20 Zeichen.", "Passwort geändert"},
        {"fr;q=0.9,ja;q=0.8", "ja", "ありがとうございます！", "このリンクはもう使えません", "保存",
         "パスワードは4〜20文字にしてください。", "パスワードを変更しました"},
    };
    int player = 0;
    for (const auto& c : cases) {
        const std::map<std::string, std::string> asks = {{"Accept-Language", c.header}};
        // Checks the language on every page it fetches, whatever the status, so refusals and dead
        // links are covered along with the pages that succeed.
        const auto open = [&](const std::string& method, const std::string& link, const std::string& body = {}) {
            const Reply page = Stranger().Send(method, link, body, asks);
            EXPECT_TRUE(engine::Contains(page.body, fmt::format(R"(<html lang="{}">)", c.language))) << c.header;
            return page;
        };
        // Each row needs an address of its own, because one that is taken cannot be registered
        // again.
        const PlayerLoginRequest login{.email = fmt::format("reader{}@fair.example", ++player),
                                       .password = "toffee-apple"};
        Guest().SignIn("newnativelogin", login);
        const std::string verify = MailedLink();
        EXPECT_EQ(titleOf(open("GET", verify)), c.thanks);
        const Reply spent = open("GET", verify);
        EXPECT_EQ(spent.status, 404);
        EXPECT_EQ(titleOf(spent), c.deadLink);

        EXPECT_EQ(Stranger().Post("base/user/passwordreset", PlayerForgotPasswordRequest{*login.email}).status, 200);
        const std::string reset = MailedLink();
        EXPECT_TRUE(engine::Contains(open("GET", reset).body, fmt::format("<button>{}</button>", c.formButton)));
        // Three characters are one too few. The refusal must leave the link alive, since the next
        // request uses it again.
        const Reply refused = open("POST", reset, "password=abc");
        EXPECT_EQ(refused.status, 422);
        EXPECT_TRUE(engine::Contains(refused.body, fmt::format("<p>{}</p>", c.shortPassword))) << c.header;
        EXPECT_EQ(titleOf(open("POST", reset, "password=new+and+shiny")), c.changed);
    }
}

// Status 401 is what a device gets for a login that has ended, so a mere typing mistake has to be
// answered with something else.
TEST_F(Accounts, BadCredentialsAreAnsweredWithAMessageAndNeverWith401)
{
    // Gives the wrong password and the taken address below an account to run into.
    Member();
    // In order: a wrong password, an unknown address, an empty request, an address that differs
    // from a taken one only in case, one whose line break would start another mail header, and a
    // password of three characters.
    const std::pair<std::string, PlayerLoginRequest> cases[] = {
        {"login", {.email = kLogin.email, .password = "wrong"}},
        {"login", {.email = "nobody@fair.example", .password = kLogin.password}},
        {"login", {}},
        {"newnativelogin", {.email = "BISCUIT@fair.example", .password = "another"}},
        {"newnativelogin", {.email = "a@b.example\nBcc: c@d.example", .password = "another"}},
        {"newnativelogin", {.email = "new@fair.example", .password = "abc"}},
    };
    const Device guest = Guest("Other");
    for (const auto& [way, request] : cases) {
        const Reply reply = guest.Post("base/user/" + way, request);
        ASSERT_EQ(reply.status, 422) << engine::ToJson(request);
        EXPECT_NE(engine::FromJson<std::vector<ValidationError>>(reply.body).at(0).defaultMessage, "");
    }
    // None of the refused registrations may have turned the guest into an account.
    EXPECT_FALSE(guest.Launch().nativeAccount);
}

TEST_F(Accounts, ARefusalSpeaksTheDevicesLanguageOrElseEnglish)
{
    const Device guest = Guest();
    // `Send` posts a body as it stands, so this one is encrypted here, under the sender's player
    // ID. The two letters of the nickname fall short of the minimum of four.
    const std::string body = ZREncryption::NewEncrypt(R"({"nickname":"ab"})", guest.playerId);
    const std::pair<std::string, std::string> cases[] = {
        {"de", "Ein Spitzname hat 4 bis 15 Zeichen."},
        {"ja", "ニックネームは4〜15文字にしてください。"},
        {"fr", "A nickname has 4 to 15 characters."},
    };
    for (const auto& [locale, message] : cases) {
        const Reply reply =
            guest.Send("POST", "/api/tw/secure/user/setplayernickname", body, {{"Client-Locale", locale}});
        EXPECT_EQ(engine::FromJson<std::vector<ValidationError>>(reply.body).at(0).defaultMessage, message);
    }
}

TEST_F(Accounts, AChangedAddressIsTheOnlyOneThatValidates)
{
    const Device member = Member();
    const PlayerLoginRequest moved{.email = "moved@fair.example", .password = kLogin.password};
    const PlayerEmailUpdateRequest update{*moved.email, AuthServer::AUTH_ZR};
    // A guest has no e-mail login of its own to move, so the request is refused.
    EXPECT_EQ(Guest("Other").Post("secure/user/setplayeremail", update).status, 422);
    const Reply reply = member.Post("secure/user/setplayeremail", update);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "");

    // Knows nothing but the server's URL, so only the address and password can lead it to the
    // account.
    Device stranger{.url = member.url};
    // The password is still right, so what fails here is the old address.
    EXPECT_EQ(stranger.Post("base/user/validateplayerlogin", kLogin).status, 422);
    EXPECT_EQ(stranger.SignIn("validateplayerlogin", moved).playerId, member.playerId);
}

TEST_F(Accounts, LoggingOutToTheSavedGuestEndsOnlyTheLoginThatReplacedIt)
{
    const Device home = Member();
    const Device guest = Guest("Visitor");
    // From here on the two differ: `guest` keeps the guest's token, while signing in gives
    // `visiting` a token for the member's account.
    Device visiting = guest;
    EXPECT_EQ(visiting.SignIn("login", kLogin).playerId, home.playerId);

    // Sent with the guest's own token, which it also names as the one to go back to. That ends the
    // login made from this guest, and leaves the guest itself and the member's first device signed
    // in.
    const Reply reply = guest.Post("secure/user/logout", LogoutRequest{.guestAuthToken = guest.token});
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "");
    EXPECT_EQ(LaunchStatus(guest), 200);
    EXPECT_EQ(LaunchStatus(visiting), 401);
    EXPECT_EQ(LaunchStatus(home), 200);

    // With no guest named, the logout ends the login that sent it.
    home.Post("secure/user/logout", LogoutRequest{});
    EXPECT_EQ(LaunchStatus(home), 401);
}

TEST_F(Accounts, ALoginWithAChangedPasswordStillEndsOnTheWayBackToTheGuest)
{
    Member();
    const Device guest = Guest("Visitor");
    Device visiting = guest;
    visiting.SignIn("login", kLogin);
    const PlayerChangePasswordRequest change{*kLogin.password, "candy-floss"};
    // The change replaces the token of the visiting login. The tie between the guest and that
    // login has to pass to the new token, or the logout below would find only the old one and
    // leave this one alive.
    visiting.token = visiting.Post("secure/user/changepassword", change).As<PlayerChangePasswordResponse>().authToken;
    guest.Post("secure/user/logout", LogoutRequest{.guestAuthToken = guest.token});
    EXPECT_EQ(LaunchStatus(visiting), 401);
}

TEST_F(Accounts, ANewPasswordReplacesEveryTokenAndNoSecretIsStoredReadably)
{
    Device device = Member();
    // Kept for the search through the files below, as `device.token` is replaced on the way.
    const std::string oldToken = device.token;
    EXPECT_EQ(device.Post("secure/user/changepassword", PlayerChangePasswordRequest{"wrong", "candy-floss"}).status,
              422);
    const auto answer =
        device.Post("secure/user/changepassword", PlayerChangePasswordRequest{*kLogin.password, "candy-floss"})
            .As<PlayerChangePasswordResponse>();
    // Even the device that made the change is signed out until it takes over the token from the
    // answer.
    EXPECT_EQ(LaunchStatus(device), 401);
    device.token = answer.authToken;
    // Puts one more secret into storage for the search below to look for.
    EXPECT_EQ(device.Post("secure/user/sns/register", SNSRequest{.deviceToken = "secret-push-token"}).status, 200);
    EXPECT_EQ(Stranger().Post("base/user/login", kLogin).status, 422);
    EXPECT_EQ(Stranger().SignIn("login", {.email = kLogin.email, .password = "candy-floss"}).lifeId, device.lifeId);

    // Reads the raw bytes of each file under the data folder, mails included, so a secret written
    // out as plain text would show wherever it was put. A file that cannot be read counts as
    // empty.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options.data)) {
        const std::string bytes = engine::ReadFile(entry.path()).value_or("");
        for (const std::string& secret :
             std::vector<std::string>{oldToken, device.token, *kLogin.password, "candy-floss", "secret-push-token"})
            EXPECT_FALSE(engine::Contains(bytes, secret)) << entry.path();
    }
}

TEST_F(Accounts, AResetLinkSetsThePasswordOnceExpiresAndLiftsEveryLock)
{
    const Device device = Member();
    const auto ask = [&] {
        EXPECT_EQ(Stranger().Post("base/user/passwordreset", PlayerForgotPasswordRequest{*kLogin.email}).status, 200);
        return MailedLink();
    };
    const std::string stale = ask();
    // Two days outlast the life of a reset link, so even an unused one is dead.
    Wait(2 * kSecondsPerDay);
    EXPECT_EQ(Stranger().Send("POST", stale, "password=too+late").status, 404);

    const std::string link = ask();
    // Ten wrong tries lock an address out, so eleven make sure of it. The login at the end can
    // then succeed only if the reset has lifted the lock.
    for (int i = 0; i < 11; ++i)
        Stranger().Post("base/user/login", PlayerLoginRequest{.email = kLogin.email, .password = "wrong"});
    // Neither opening the form nor sending a password that is too short uses up the link; the
    // first accepted password does.
    EXPECT_EQ(Stranger().Send("GET", link).status, 200);
    EXPECT_EQ(Stranger().Send("POST", link, "password=abc").status, 422);
    // In a form body `+` stands for a space and `%26` for an ampersand, so the password becomes
    // `new & shiny`.
    EXPECT_EQ(Stranger().Send("POST", link, "password=new+%26+shiny").status, 200);
    EXPECT_EQ(Stranger().Send("POST", link, "password=again").status, 404);
    EXPECT_EQ(LaunchStatus(device), 401);
    EXPECT_EQ(Stranger().SignIn("login", {.email = kLogin.email, .password = "new & shiny"}).lifeId, device.lifeId)
        << "the new password lifted the lock of the address that had guessed";
}

TEST_F(Accounts, ResetMailGoesOnceEveryFewMinutesAndOnlyTheNewestLinkWorks)
{
    Member();
    const auto ask = [&](const std::string& email) {
        return Stranger().Post("base/user/passwordreset", PlayerForgotPasswordRequest{email});
    };
    // Counts the files in the outbox; the empty braces stand for the end iterator.
    const auto mails = [&] { return std::distance(std::filesystem::directory_iterator(options.data / "outbox"), {}); };
    // Registering has already sent a mail, so the checks compare with this count and not with
    // zero.
    const std::size_t before = mails();
    EXPECT_EQ(ask(*kLogin.email).status, 200);
    const std::string first = MailedLink();
    // These come within five minutes of the first mail. They get the same 200 but send nothing,
    // and so do not replace the link that is already out.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ask(*kLogin.email).status, 200) << "answered alike while the account waits its turn";
    EXPECT_EQ(mails() - before, 1);
    EXPECT_EQ(Stranger().Send("GET", first).status, 200) << "the link that went still works";

    // After five minutes a second mail may go, and its link takes the place of the first.
    Wait(5 * kSecondsPerMinute);
    EXPECT_EQ(ask(*kLogin.email).status, 200);
    EXPECT_EQ(mails() - before, 2);
    EXPECT_EQ(Stranger().Send("GET", first).status, 404);
    EXPECT_EQ(Stranger().Send("GET", MailedLink()).status, 200);

    // One address sends a few mails to an account an hour, and ten in all.
    for (int i = 0; i < 2; ++i) {
        // The first round sends the third mail within the hour. The second round is far enough
        // from it in time, but would be the fourth, so the count stays at 3.
        Wait(5 * kSecondsPerMinute);
        ask(*kLogin.email);
    }
    EXPECT_EQ(mails() - before, 3) << "the fourth from one address waits for the hour";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ask(fmt::format("nobody{}@fair.example", i)).status, 200) << "made-up addresses cost nothing";
    // Registering these sends mail as well, but that does not count towards the ten resets.
    for (int i = 0; i < 8; ++i)
        Member(fmt::format("member{}@fair.example", i));
    // Three mails went to the first account, and seven more make ten. The request for `member7`
    // would be the eleventh, and is refused.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(ask(fmt::format("member{}@fair.example", i)).status, 200);
    const Reply refused = ask("member7@fair.example");
    EXPECT_EQ(refused.status, 422);
    EXPECT_NE(refused.body.find("from your network"), std::string::npos) << refused.body;

    // One second over the hour, so that the mails counted so far no longer weigh on the limit.
    Wait(kSecondsPerHour + 1);
    EXPECT_EQ(ask("member7@fair.example").status, 200);
}

TEST_F(Accounts, PasswordGuessesLockOutTheirSenderAndNeverTheOwnersDevices)
{
    const Device device = Member();
    PlayerLoginRequest fromPhone = kLogin;
    // This ID is how the phone is known again later; the other logins in this test leave it out.
    fromPhone.deviceInfo.uniqueDeviceId = "the owner's phone";
    Device phone = Stranger();
    EXPECT_EQ(phone.SignIn("login", fromPhone).lifeId, device.lifeId);

    const PlayerLoginRequest wrong{.email = kLogin.email, .password = "wrong"};
    // Ten tries are still judged on their password. They use up what one address may try on this
    // account.
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(Stranger().Post("base/user/login", wrong).status, 422);
    // The password is right this time, so only the lock can be the reason for the refusal.
    const Reply locked = Stranger().Post("base/user/login", kLogin);
    EXPECT_EQ(locked.status, 422);
    EXPECT_NE(locked.body.find("tried from here. Please try again in 15\u00a0min"), std::string::npos) << locked.body;
    EXPECT_EQ(Stranger().SignIn("login", fromPhone).lifeId, device.lifeId) << "a device that has signed in before";

    const Reply changed =
        device.Post("secure/user/changepassword", PlayerChangePasswordRequest{*kLogin.password, "new-one"});
    EXPECT_EQ(changed.status, 200) << "a signed-in device changes the password";
    EXPECT_EQ(Stranger().SignIn("login", {.email = kLogin.email, .password = "new-one"}).lifeId, device.lifeId)
        << "a new password lifts every lock";

    // Nine stay one short of the lock. The right password that follows must therefore still be
    // accepted.
    for (int i = 0; i < 9; ++i)
        ASSERT_EQ(Stranger().Post("base/user/login", wrong).status, 422);
    EXPECT_EQ(Stranger().SignIn("login", {.email = kLogin.email, .password = "new-one"}).lifeId, device.lifeId)
        << "a right password starts the count anew";
    // A hundred is well over what an address may guess on real accounts, so a limit that counted
    // unknown addresses would show here.
    for (int i = 0; i < 100; ++i) {
        const PlayerLoginRequest guess{.email = fmt::format("guess{}@fair.example", i), .password = "wrong"};
        ASSERT_EQ(Stranger().Post("base/user/login", guess).body.find("Too many"), std::string::npos)
            << "a made-up address is no guess";
    }
}

TEST_F(Accounts, AnAddressThatHasSpentItsGuessesIsRefusedAlikeWhetherOrNotTheEMailHasAnAccount)
{
    const auto guess = [&](const std::string& email) {
        return Stranger().Post("base/user/login", PlayerLoginRequest{.email = email, .password = "wrong"});
    };
    // Five accounts with ten tries each make 50 in all. That spends the total of the sending
    // address without taking any one account past its own ten.
    for (int account = 0; account < 5; ++account) {
        const std::string email = fmt::format("member{}@fair.example", account);
        Member(email);
        for (int i = 0; i < 10; ++i)
            ASSERT_EQ(guess(email).body.find("Too many"), std::string::npos) << account << " " << i;
    }
    // Nobody has guessed at this account yet, so its refusal can only come from the total.
    Member("one.more@fair.example");
    const Reply known = guess("one.more@fair.example");
    EXPECT_NE(known.body.find("tried from here"), std::string::npos) << known.body;
    // Status and body must match to the letter, as a difference would tell the sender which
    // addresses have an account.
    const Reply unknown = guess("nobody@fair.example");
    EXPECT_EQ(unknown.status, known.status);
    EXPECT_EQ(unknown.body, known.body);
}

TEST_F(Accounts, NewPasswordsFromOneAddressAreLimitedAsGuessesAre)
{
    // Counts as the first new password from this address; the nineteen below bring it to twenty,
    // and the next is refused. The five tries for the taken address in between add nothing.
    Member();
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(Stranger().Post("base/user/newnativelogin", kLogin).status, 422) << "a taken address costs no hash";
    for (int i = 0; i < 19; ++i) {
        const PlayerLoginRequest account{.email = fmt::format("new{}@fair.example", i), .password = "a password"};
        ASSERT_EQ(Stranger().Post("base/user/newnativelogin", account).status, 200) << i;
    }
    const PlayerLoginRequest more{.email = "one.more@fair.example", .password = "a password"};
    const Reply refused = Stranger().Post("base/user/newnativelogin", more);
    EXPECT_EQ(refused.status, 422);
    EXPECT_NE(refused.body.find("from your network"), std::string::npos) << refused.body;
    // A quarter of an hour and one second later the count no longer stands in the way.
    Wait(15 * kSecondsPerMinute + 1);
    EXPECT_EQ(Stranger().Post("base/user/newnativelogin", more).status, 200);
}

TEST_F(Accounts, MadeUpResetCodesAreLimitedPerAddressAndALiveOneStillWorks)
{
    const Device device = Member();
    EXPECT_EQ(Stranger().Post("base/user/passwordreset", PlayerForgotPasswordRequest{*kLogin.email}).status, 200);
    const std::string link = MailedLink();
    // The format pads the number with zeros to 48 digits, so each round sends a different code
    // that nobody was given. Twenty are looked up and answered with 404; the next gets 503.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(Stranger().Send("POST", fmt::format("/tw/account/reset?code={:048}", i), "password=guessed").status,
                  404);
    EXPECT_EQ(Stranger().Send("POST", "/tw/account/reset?code=made-up", "password=guessed").status, 503);
    // The limit is spent by now, yet a code that was really mailed must still get through, or
    // made-up ones could keep an owner from resetting the password.
    EXPECT_EQ(Stranger().Send("POST", link, "password=new+%26+shiny").status, 200);
    EXPECT_EQ(Stranger().SignIn("login", {.email = kLogin.email, .password = "new & shiny"}).lifeId, device.lifeId);
}

TEST_F(Accounts, RemovingTheEmailLeavesAGuestAndKillsItsLinks)
{
    const Device device = Member();
    EXPECT_EQ(device.Get("secure/user/sendEmailVerification").As<PlayerEmailResponse>().email, kLogin.email);
    EXPECT_EQ(device.Get("secure/user/deleteemail").status, 200);
    EXPECT_FALSE(device.Launch().nativeAccount);
    // Nobody has opened this link before, so it is dead because the address was removed and not
    // because it was used.
    EXPECT_EQ(Stranger().Send("GET", MailedLink()).status, 404);
    EXPECT_EQ(Stranger().Post("base/user/login", kLogin).status, 422);
}

TEST_F(Accounts, DeletingALoginSharedWithOtherGamesAsksWhichToDelete)
{
    Device device = Member();
    // Without a second game on the login there would be nothing to choose between.
    Admin({"other-game", device.Who(), "Puddlejump"});
    // Holds `device` by reference, so after the new sign-in below it sends the new token.
    const auto remove = [&](DeleteStatus scope) {
        return device.Post("secure/user/deleteaccount", DeleteRequest{scope}).status;
    };
    // 430 asks for a choice and deletes nothing: the same token still works for the next request.
    EXPECT_EQ(remove(DeleteStatus::DELETE_DEFAULT), 430);
    EXPECT_EQ(remove(DeleteStatus::DELETE_THIS_GAME), 200);
    EXPECT_EQ(LaunchStatus(device), 401);

    device = Stranger();
    const PlayerLoginResponse afresh = device.SignIn("login", kLogin);
    // The login outlived the deletion but the progress in this game did not, so the player starts
    // as new, with the other game still listed.
    EXPECT_TRUE(afresh.isNewUser);
    EXPECT_EQ(afresh.gamesOwned, std::vector{2});
    EXPECT_EQ(remove(DeleteStatus::DELETE_ALL), 200);
    EXPECT_EQ(Stranger().Post("base/user/login", kLogin).status, 422);
}

TEST_F(Accounts, ANicknameChangeIsFreeAtFirstAndThenCostsTheAgreedPrice)
{
    const Device device = Guest();
    Admin({"set", device.Who(), "--gems", "30"});
    Admin({"price", "NICKNAME", "1", "1", "--gems", "20"});
    const auto rename = [&](const std::string& name, int gems) {
        return device.Post("secure/user/setplayernickname", PlayerNicknameUpdateRequest{name, 0, gems});
    };
    // Spaces at the ends do not count, which leaves `Bo` with two letters, and `Sixteen letters!`
    // is one over the limit of 15. The Japanese name is refused at ten characters, while its first
    // half passes below. All of these give 424, whereas a wrong offer or too few gems gives 422.
    for (const char* name :
         {"Bob", "  Bo  ", "Sixteen letters!", "<b>Bold", "Line\nbreak", "The ADMIN", "ぬいぐるみぬいぐるみ"})
        EXPECT_EQ(rename(name, 0).status, 424) << name;

    // The first change is free, so all 30 gems remain.
    EXPECT_EQ(rename("ぬいぐるみ", 0).As<PlayerResponse>().hc, 30);
    // From now on the offer has to match the price of 20: nothing is refused, and 20 leaves 10.
    EXPECT_EQ(rename("Toffee", 0).status, 422);
    EXPECT_EQ(rename("Toffee", 20).As<PlayerResponse>().hc, 10);
    // Asking again for the name already held costs nothing, so a repeated request is not paid
    // twice.
    EXPECT_EQ(rename("Toffee", 20).As<PlayerResponse>().hc, 10);
    EXPECT_EQ(rename("Fudge", 20).status, 422);

    // 99 gems would pay for the change, so the refusal comes from the nickname status alone.
    Admin({"set", device.Who(), "--gems", "99", "--nickname-status", "2"});
    EXPECT_EQ(rename("Fudge", 20).status, 422);
    EXPECT_EQ(device.Profile().playerName, "Toffee");
}

TEST_F(Accounts, ALogRequestIsDeliveredOnceAndLogsAndFeedbackAreKept)
{
    const Device device = Guest();
    Admin({"set", device.Who(), "--send-log", "true", "--remote-log-seconds", "600", "--type", "1"});
    const PlayerResponse asked = device.Profile();
    EXPECT_TRUE(asked.sendRemoteLog);
    EXPECT_GT(asked.remoteLogEndAt, asked.serverTime);
    EXPECT_EQ(asked.playerTypeId, 1);
    // Reading the profile above delivered the request, and that also cleared it.
    EXPECT_FALSE(device.Profile().sendRemoteLog);

    EXPECT_EQ(device.Post("secure/errorlog", LogRequestContainer{{{7, 1, "two\nlines"}}}).body, "");
    // The file is named after the first ten characters of the player ID and holds one JSON object
    // per line. The line break inside the message is escaped, as it would otherwise split the
    // entry.
    EXPECT_EQ(engine::ReadFile(options.data / "remote-logs" / (device.playerId.substr(0, 10) + ".jsonl")),
              "{\"timestamp\":7,\"logLevel\":1,\"message\":\"two\\nlines\"}\n");

    EXPECT_TRUE(
        device.Post("secure/user/feedback", FeedbackRequest{3, "More ducks"}).As<PlayerResponse>().providedFeedback);
    EXPECT_TRUE(engine::Contains(Admin({"feedback"}), "More ducks"));
}

} // namespace
} // namespace backend

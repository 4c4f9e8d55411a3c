#include "engine/core/Strings.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Sprite.h"
#include "game/server/SessionTest.h"
#include "game/server/errors/ErrorDisplay.h"
#include "game/server/errors/FieldValidation.h"
#include "game/ui/navigation/NavigationManager.h"
#include "protocol/Settings.h"
#include "protocol/ZREncryption.h"

namespace game {
namespace {

class RestLibraryTest : public SessionTest {
protected:
    // Runs before each test body, so the guest's token and id are in place for the first request.
    RestLibraryTest() { SignIn(); }

    static Nullable<ErrorDisplay> TakeErrorScene()
    {
        // Taking the value also removes it, so an error from one round of a loop cannot be
        // mistaken for one from the next.
        return NavigationManager::TakeNodeValue<ErrorDisplay>(NodeKey::ErrorDisplayData);
    }

    RestLibrary rest;
};

TEST_F(RestLibraryTest, APostCarriesTheTokenAndIsEncryptedBothWaysForThePlayer)
{
    ServeJson("secure/user/feedback", R"({"sc": 120, "serverTime": 1714564800, "unknown": 1})");
    Outcome<PlayerResponse> outcome;
    rest.SetPlayerFeedback(outcome.Success(), outcome.Failure(), {5, "Lovely"});

    Request sent = Exchange().at(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.headers["Authentication"], "guest-token");
    EXPECT_EQ(sent.headers["Client-Platform"], "Android");
    EXPECT_EQ(sent.headers["Client-Locale"], "en");
    EXPECT_EQ(sent.headers["Content-Type"], "application/json; charset=UTF-8");
    // The key is the first sixteen characters of the player's id. The exact text also fixes the
    // names and order of the fields.
    EXPECT_EQ(ZREncryption::DoDecrypt(sent.body, "a1b2c3d4e5f60718", false), R"({"rating":5,"feedback":"Lovely"})");
    EXPECT_EQ(outcome.Record().sc, 120);
    EXPECT_EQ(outcome.Record().serverTime, DateTime::FromParts(2024, 5, 1, 12));
}

TEST_F(RestLibraryTest, AnAnswerThatCannotBeReadIsAFailure)
{
    const auto encrypted = [](const char* json, const char* key) {
        return ZREncryption::TryEncrypt(json, key, ZREncryption::DefaultKey::Current, true).value();
    };
    // All five come with status 200: plain JSON where encrypted text is due, text under a key
    // other than the player's, no body, a list in place of a number, and a bare null. The last two
    // decrypt well and fail only when the record is read.
    for (const std::string& body : {std::string(R"({"sc": 1})"), encrypted(R"({"sc": 1})", ""), std::string(),
                                    encrypted(R"({"sc": []})", kPlayerId), encrypted("null", kPlayerId)}) {
        ServeRaw("secure/play/start", 200, body);
        Outcome<PlayerResponse> outcome;
        rest.PlayStart(outcome.Success(), outcome.Failure());
        Exchange();
        EXPECT_EQ(outcome.Text(), "Error on good response") << body;
    }
}

TEST_F(RestLibraryTest, ACallWithoutARecordSucceedsOnlyOnAnEmptyBody)
{
    // Even an empty JSON object is too much: a call that expects no record treats any content as a
    // sign of the wrong answer.
    for (const auto& [body, text] : {std::pair{"", "ok"}, {"{}", "Response callback expected empty"}}) {
        ServeRaw("secure/user/deleteemail", 200, body);
        Outcome<> outcome;
        rest.RemoveNativeEmail(outcome.Success(), outcome.Failure());
        Exchange();
        EXPECT_EQ(outcome.Text(), text);
    }
}

TEST_F(RestLibraryTest, AnInvitationIsAnsweredInPlainTextAndTheManifestUnderTheDefaultKey)
{
    ServeRaw("secure/user/sendfriendmatch", 200, "true");
    ServeRaw("content/Prod/Android/Versions4.txt", 200, ZREncryption::EncryptCompressedNew(R"({"maintEnd": 9})"));
    Outcome<bool> invitation;
    Outcome<ActiveFolderContainer> manifest;
    rest.InviteFriendToLobby(invitation.Success(), invitation.Failure(), {8, "CODE"});
    // Finishes the invitation first, so that the next Exchange returns the manifest request at
    // index 0.
    Exchange();
    rest.GetDataS3Location(manifest.Success(), manifest.Failure());

    // The manifest is fetched without the token even though a player is signed in, and its body
    // does not depend on the player's key.
    EXPECT_FALSE(Exchange().at(0).headers.contains("Authentication"));
    EXPECT_TRUE(invitation.Record());
    EXPECT_EQ(manifest.Record().maintEnd, 9);
}

TEST_F(RestLibraryTest, AnOwnerThatIsGoneIsNeverCalled)
{
    Serve("secure/play/start", PlayerResponse{});
    auto gone = std::make_unique<Outcome<PlayerResponse>>();
    Outcome<PlayerResponse> survivor;
    // Three mixes: only the success owner gone, both gone, and no callbacks at all. In the first
    // the failure callback still has a living owner and is told why there was no success; in the
    // others there is nobody to tell.
    rest.PlayStart(gone->Success(), survivor.Failure());
    rest.PlayStart(gone->Success(), gone->Failure());
    rest.PlayStart(nullptr, nullptr);
    // Destroys the owner before the answers arrive. Callbacks from Outcome know their owner, so a
    // late answer finds it gone instead of touching freed memory.
    gone.reset();

    Exchange();
    EXPECT_EQ(survivor.Text(), "Success Callback target does not exist");
}

TEST_F(RestLibraryTest, NoAnswerIsACommunicationError)
{
    // Nothing is expected to listen there, so the connection fails without any HTTP status. The
    // 997 below is therefore the client's own code and not one from a server.
    session->activeAPIURL = "http://127.0.0.1:1/";
    Outcome<TaskResponse> outcome;
    rest.GetTasks(outcome.Success(), outcome.Failure());
    Exchange();
    EXPECT_EQ(outcome.error.value().PrintError(), "997/HTTP_NONET/There was an error communicating with the server.  "
                                                  "Please check your connection and try again.");
}

TEST_F(RestLibraryTest, AFatalStatusOpensTheErrorSceneInPlaceOfEitherCallback)
{
    for (const int status : {401, 418, 996, 999}) {
        ServeRaw("secure/user/cosmetic/pack/list", status);
        Outcome<PackResponse> outcome;
        // Without a failure callback the caller has asked for silence: no error scene opens. The
        // same status does open one for the second call, which has a callback, though that
        // callback is not run.
        rest.GetPackList(outcome.Success(), nullptr);
        Exchange();
        EXPECT_FALSE(TakeErrorScene());

        rest.GetPackList(outcome.Success(), outcome.Failure());
        Exchange();
        const RestResponseError error = TakeErrorScene().value().restResponseError.value();
        EXPECT_EQ(error.restResponseCode, status);
        // Of these four statuses only 999 brings a message of its own.
        EXPECT_EQ(error.defaultMessage.empty(), status != 999);
        // The same outcome served both calls, so this covers the silent one as well.
        EXPECT_EQ(outcome.Text(), "nothing");
    }
}

TEST_F(RestLibraryTest, NoAnswerDuringMaintenanceOpensItsScreenAndLeavesRegistrationFree)
{
    const std::int64_t now = Time::Utc().UnixSeconds();
    session->FolderContainer = {.maintStart = now - 60, .maintEnd = now + 60};
    session->activeAPIURL = "http://127.0.0.1:1/";
    // A signed-in player would be refused a guest registration before any request went out.
    session->authMgr->debugWipeUser();
    // The second round shows that the first released its mark for a running registration, although
    // the error screen took the place of both callbacks.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Outcome<PlayerLoginResponse> outcome;
        session->authMgr->registerAsGuest(outcome.Success(), outcome.Failure(), "Ann");
        Exchange();
        EXPECT_EQ(TakeErrorScene().value().errorDisplayType, BFM_Enums::ErrorDisplayType::MaintWindow);
        EXPECT_EQ(outcome.Text(), "nothing");
    }
}

TEST_F(RestLibraryTest, ABodyThatCannotBeEncryptedIsNotSent)
{
    // Five characters cannot supply the sixteen that the body's key is made of, so encryption
    // fails.
    SignIn("short");
    Outcome<PlayerResponse> outcome;
    rest.SetPlayerFeedback(outcome.Success(), outcome.Failure(), {});
    // The failure is not reported from inside the call but a little later, so callers see the same
    // order as with a real answer.
    EXPECT_EQ(outcome.Text(), "nothing");
    Step(2);
    EXPECT_TRUE(Exchange().empty());
    EXPECT_EQ(outcome.Text(), "ErrorUnspecified");
}

TEST_F(RestLibraryTest, TheLogHidesPasswordsTokensAndReceipts)
{
    // Every secret is the same word, so that one search of the log covers requests and answers
    // alike.
    Serve("secure/launch", PlayerLoginResponse{kPlayerId, "SECRET"});
    Serve("secure/user/changepassword", PlayerChangePasswordResponse{"SECRET"});
    Outcome<PlayerLoginResponse> login;
    Outcome<PlayerChangePasswordResponse> change;
    rest.AppLaunch(login.Success(), nullptr);
    rest.ChangePassword(change.Success(), nullptr, {"SECRET", "SECRET"});
    rest.UserLogin(nullptr, nullptr, {.password = "SECRET"});
    rest.NativeUserRegister(nullptr, nullptr, {.password = "SECRET"});
    rest.Logout(nullptr, nullptr, {.guestAuthToken = "SECRET"});
    rest.SetDevicePushNotificationToken("SECRET", nullptr, nullptr);
    rest.UpdateNotificationSubscriptions({.deviceToken = "SECRET"}, nullptr, nullptr);
    rest.PurchaseExternalComplete(nullptr, nullptr, {.receipt = "SECRET"});
    rest.LogEvent(nullptr, nullptr, {{{.message = "SECRET"}}});
    // Harmless text that has to appear in the log. It proves that bodies are logged at all,
    // without which the search for secrets would pass for nothing.
    rest.SetPlayerFeedback(nullptr, nullptr, {1, "in the open"});
    Exchange();

    const std::string log = LogText();
    // Both answers were read successfully, so the tokens in them did pass through the code that
    // logs.
    EXPECT_EQ(login.Text() + change.Text(), "okok");
    EXPECT_TRUE(Contains(log, "in the open"));
    EXPECT_FALSE(Contains(log, "SECRET") || Contains(log, kPlayerId)) << log;
}

TEST_F(RestLibraryTest, DownloadsAPictureOrSaysThatItCouldNot)
{
    ServeRaw("good.png", 200, Bitmap::Filled(3, 2, {}).EncodePng());
    ServeRaw("bad.png", 200, "no picture");
    // A status that opens the error scene for other calls; here the caller gets the same plain
    // text as for a broken picture.
    ServeRaw("banned.png", 996);
    const struct {
        const char* file;
        const char* text;
    } cases[] = {
        {"good.png", "ok"}, {"bad.png", "Failed to download image"}, {"banned.png", "Failed to download image"}};
    for (const auto& c : cases) {
        Outcome<Asset<Sprite>, std::string> outcome;
        rest.DownloadImage(Settings::Current().Address(c.file), outcome.Success(), outcome.Failure());
        Exchange();
        EXPECT_EQ(outcome.Text(), c.text);
        // Only a success has a picture to measure, so the size is checked just when an answer
        // came.
        EXPECT_TRUE(!outcome.answer || outcome.Record()->size == Vec2(3, 2));
    }
}

TEST_F(RestLibraryTest, SearchTextCannotChangeTheQuery)
{
    const std::string root = Settings::Current().Address("search/2013-01-01/search?q=");
    const std::string options = "&q.parser=lucene&q.options={%22defaultOperator%22:%22and%22}&size=";
    session->playerProfile.playerTypeId = PlayerResponse::PLAYER_TYPE_ADMIN;
    // The & is percent-encoded, as it would otherwise begin a new parameter, and the typed *
    // becomes a space. The only wildcard left is the one the library adds itself, in the second
    // half that looks for names beginning with the text.
    EXPECT_EQ(rest.GetPlayerSearchURI({"a&b*c"}),
              root + "(env:6%20AND%20exclude:0%20AND%20nickname:a%26b%20c)%20OR%20" +
                  "(env:6%20AND%20exclude:0%20AND%20nickname:a%26b%20c*)" + options + "100");

    session->playerProfile.playerTypeId = PlayerResponse::PLAYER_TYPE_NEW_FEATURE;
    session->activeAPIServer = EnvServerPointers::Pyrtle;
    // Characters with a meaning in the query, and the word OR, first get a backslash, and then the
    // whole is percent-encoded. So ")" turns into "\)" and then "%5C%29". The # needs only the
    // encoding, and é becomes its two UTF-8 bytes.
    EXPECT_EQ(rest.GetPlayerSearchURI({"x) OR (y:*#é", FriendSearchType::PLAYER_ID}),
              root + "env:0%20AND%20exclude:1%20AND%20(playerid:x%5C%29%20%5COR%20%5C%28y%5C%3A%5C%2A%23%C3%A9)" +
                  options + "100");
    // The -1 is left out of the query, while the size stays at 3 for the three ids passed in.
    EXPECT_EQ(rest.GetPlayerNicknamesURI({{5, -1, 7}}), root + "env:0%20AND%20(lifeid:5 OR lifeid:7)" + options + "3");
}

TEST_F(RestLibraryTest, ClassifiesEachStatus)
{
    const char* twoErrors = R"([{"defaultMessage": "First"}, {"defaultMessage": "Second"}])";
    // A body's message counts only for some statuses: the same two errors give "First" for 424 and
    // 423 but nothing for 418 and 500. 503 and 488 bring a fixed text without a body. In the last
    // row a blank first message is not replaced by the second.
    const struct {
        int status;
        const char* body;
        const char* flags;
        const char* message;
    } cases[] = {
        {201, "", "standard fatal", ""},
        {401, "", "standard fatal", ""},
        {418, twoErrors, "standard fatal", ""},
        {996, "", "standard fatal", ""},
        {999, "", "standard fatal", ""},
        {403, "", "standard retry", ""},
        {503, "", "standard retry", "ErrorServerBusy"},
        {500, twoErrors, "standard", ""},
        {488, "", "standard", "ErrorBadPIN"},
        {424, twoErrors, "standard", "First"},
        {423, twoErrors, "", "First"},
        {426, "", "", ""},
        {422, "[]", "standard", ""},
        {422, "<html>", "standard", ""},
        {422, R"([{"defaultMessage": ""}, {"defaultMessage": "Second"}])", "standard", ""},
    };
    for (const auto& c : cases) {
        const RestResponseError error(HttpResponse{.status = c.status, .body = c.body});
        // The leading spaces belong to the later words, so an error that was fatal but not
        // standard would read " fatal" and match no row.
        const std::string flags = fmt::format("{}{}{}", error.stdError ? "standard" : "",
                                              error.fatalError ? " fatal" : "", error.IsComError() ? " retry" : "");
        EXPECT_EQ(flags, c.flags) << c.status;
        EXPECT_EQ(error.restResponseCode, c.status);
        // The empty fallback makes a missing message and a blank one look the same here.
        EXPECT_EQ(error.MessageOr(""), c.message) << c.status;
    }
}

TEST_F(RestLibraryTest, A421BringsItsRecordOrNothing)
{
    // The first record is encrypted for the signed-in player and comes out readable. The second is
    // not, and leaves the record empty, yet the validation message beside it must survive.
    for (const auto& [key, record] : {std::pair{kPlayerId, "{}"}, {"", ""}}) {
        const auto object = ZREncryption::TryEncrypt("{}", key, ZREncryption::DefaultKey::Current, true);
        const RestResponseError error(
            HttpResponse{.status = 421, .body = ToJson(ValidationErrorWData{{{"Too dear"}}, *object})});
        EXPECT_EQ(error.defaultMessage, "Too dear");
        EXPECT_EQ(error.objectResponse, record);
    }
}

TEST(FieldValidation, AcceptsOnlyWholeAddresses)
{
    for (const char* good : {"a@b.co", "First+tag.Last@my-host.mail.EXAMPLE"})
        EXPECT_TRUE(FieldValidation::validEmail(good)) << good;
    // Each breaks one rule: no ending, an ending of one letter, a digit in the ending, spaces
    // around the address, or two dots in a row. The last would pass if the pattern were matched
    // line by line instead of against the whole text.
    for (const char* bad : {"", "a@b", "a@b.c", "a@b.c0m", " a@b.co", "a@b.co ", "a..b@c.de", "a@b.co\nx"})
        EXPECT_FALSE(FieldValidation::validEmail(bad)) << bad;
}

} // namespace
} // namespace game

/*
 * Drives a running backend from two sides, as devices sending HTTP requests and as an operator
 * giving commands, and checks what each side sees afterwards. A test first brings about a state,
 * by a command, a written file or a guest account, then reads the result back through the same
 * requests that a client makes. The order of steps matters, because bans, forced statuses and
 * price changes stay in the one backend that a test shares. The last two tests look at the economy
 * data itself: that the texts and pictures it names exist, and that faulty files are refused while
 * loading.
 */
#include "backend/BackendTest.h"
#include "protocol/ProjectFiles.h"

#include "backend/CommandLine.h"
#include "backend/http/HttpServer.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace backend {
namespace {

struct Server : BackendTest {
    // Fetched anew at each call, so a test sees the effect of the command it has just given.
    ActiveFolderContainer Manifest() const
    {
        return Stranger().Send("GET", "/content/Prod/Android/Versions4.txt").As<ActiveFolderContainer>();
    }
};

TEST_F(Server, HostileRequestsAreRefusedAndChangeNothing)
{
    const Device victim = Guest("Victim");
    const Device other = Guest("Other");
    const std::string json = R"({"nickname":"Changed"})";
    // Seals a body under the victim's player ID. That is why the case with another player's token
    // ends in 400 and not 401: the token is known, but the body does not open with the ID that
    // belongs to it.
    const auto sealed = [&](const std::string& text) { return ZREncryption::NewEncrypt(text, victim.playerId); };
    const struct {
        const char* what;
        std::string token;
        std::string body;
        int status;
    } cases[] = {
        {"no cipher text", victim.token, json, 400},
        {"no body", victim.token, "", 400},
        {"no JSON", victim.token, sealed("{nickname"), 400},
        {"no object", victim.token, sealed("null"), 400},
        {"a wrong type", victim.token, sealed(R"({"nickname":"Changed","agreedSc":[]})"), 400},
        {"deep nesting", victim.token, sealed("{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"),
         400},
        {"a wrong key", victim.token, ZREncryption::NewEncrypt(json), 400},
        {"no token", "", sealed(json), 401},
        {"an unknown token", "' OR 1=1 --", sealed(json), 401},
        {"another's token", other.token, sealed(json), 400},
        {"too large", victim.token, sealed(json + std::string(HttpServer::kMaxBodyBytes, ' ')), 413},
    };
    // The statuses separate three stages: 413 for size, 401 for a token that names nobody, and 400
    // for a body that cannot be opened or does not fit the request type.
    for (const auto& c : cases) {
        // Carries just the address and the token, because the bodies in the table are already in
        // the form in which they go out.
        const Device sender{.url = victim.url, .token = c.token};
        EXPECT_EQ(sender.Send("POST", "/api/tw/secure/user/setplayernickname", c.body).status, c.status) << c.what;
    }
    EXPECT_EQ(victim.Get("secure/user/setplayernickname").status, 405);
    EXPECT_EQ(victim.Get("secure/nothing").status, 404);
    // A refused request must leave no trace, neither on the player it was aimed at nor on the one
    // whose token was borrowed.
    EXPECT_EQ(victim.Profile().playerName, "Victim");
    EXPECT_EQ(other.Profile().playerName, "Other");
}

TEST_F(Server, TheOperatorBansKillsVersionsAndForcesStatuses)
{
    const Device device = Guest();
    // Asks for the same path each time and varies the client version, so a change in status comes
    // from the operator's last command.
    const auto status = [&](const std::string& version = "1.05") {
        return device.Send("GET", "/api/tw/secure/play/start", {}, {{"Client-Version", version}}).status;
    };
    // The player is named by nickname here and by the first ten characters of the player ID below;
    // the commands accept both.
    Admin({"ban", "biscuit"});
    EXPECT_EQ(status(), 996);
    Admin({"unban", device.playerId.substr(0, 10)});

    // The given version is the lowest one still served: 1.04 gets 999, while 1.05 itself passes.
    // The 200 also shows that the ban is lifted.
    Admin({"kill-switch", "1.05"});
    EXPECT_EQ(status("1.04"), 999);
    EXPECT_EQ(status("1.05"), 200);

    Admin({"force", "secure/play/start", "503", "--times", "2"});
    // Braces evaluate their elements from left to right, so the three requests go out in order:
    // two use up the forced 503s and the third gets the real answer.
    EXPECT_EQ((std::vector{status(), status(), status()}), (std::vector{503, 503, 200}));
    // The star stands for the rest of the path, so secure/play/start is covered without being
    // named.
    Admin({"force", "secure/*", "401"});
    EXPECT_EQ(status(), 401);
    Admin({"unforce"});
    EXPECT_EQ(status(), 200);

    Admin({"config", "TW_clientMatchmakingTimer", "7"});
    EXPECT_EQ(device.Launch().clientConfig->TW_clientMatchmakingTimer, "7");
}

TEST_F(Server, BadCommandsFailInOneLine)
{
    // Two players of one name make "ban Twin" ambiguous, which must be an error and not a ban for
    // whichever comes first.
    Guest("Twin");
    Guest("Twin");
    const std::vector<std::string> commands[] = {{"ban", "Nobody"},           {"ban", "Twin"},
                                                 {"config", "Nothing", "1"},  {"price", "CURRENCY", "9", "9"},
                                                 {"give", "1", "Skin", "99"}, {"dance"}};
    for (const auto& command : commands)
        EXPECT_THROW(Admin(command), std::runtime_error) << command.front();

    std::ostringstream out;
    std::ostringstream errors;
    EXPECT_NE(RunCommandLine({"--port", "many"}, out, errors), 0);
    // Has to come before the next run, which writes to the same stream. One line end means one
    // line of complaint, without a usage text after it.
    EXPECT_EQ(std::ranges::count(errors.view(), '\n'), 1);
    EXPECT_EQ(RunCommandLine({"--help"}, out, errors), 0);
    EXPECT_TRUE(engine::Contains(out.view(), "--data"));
}

TEST_F(Server, ASecondBackendCannotShareThePort)
{
    Restart();
    // The options are those of the backend that the fixture is running, so the port is taken and
    // the constructor has to throw.
    EXPECT_THROW(Backend{options}, std::runtime_error);
}

TEST_F(Server, TheManifestFollowsTheOperator)
{
    // An end of 0 means that no maintenance is planned.
    EXPECT_EQ(Manifest().maintEnd, 0);
    Admin({"maintenance", "600", "--in", "3000"});
    Admin({"newest-version", "1.2"});
    // The arguments come in threes: first version, last version, folder. The second three, 1.1 to
    // 2 in "new", is the entry checked below.
    Admin({"folders", "1", "1.09", "old", "1.1", "2", "new"});
    const ActiveFolderContainer manifest = Manifest();
    // The start is counted from the moment of the command, so it gets a minute of leeway; the
    // length is exact.
    EXPECT_NEAR(manifest.maintStart, std::time(nullptr) + 3000, 60);
    EXPECT_EQ(manifest.maintEnd - manifest.maintStart, 600);
    // The literal has to be a float, since 1.2 as a double is a different number and would not
    // compare equal.
    EXPECT_EQ(manifest.targetVersionAndroid, 1.2f);
    EXPECT_EQ(engine::ToJson(manifest.activeFolders.at(1)),
              R"({"startVersion":1.1,"endVersion":2.0,"activeFolder":"new"})");
}

TEST_F(Server, ServesContentAndPagesButNothingOutsideTheirFolders)
{
    // One file lies inside the served folder and one directly above it, so that a path which
    // climbs a single level would find something.
    ASSERT_TRUE(engine::WriteFileAtomically(options.content / "remote/Art.bundle", "bundle bytes"));
    ASSERT_TRUE(engine::WriteFileAtomically(options.content / "secret", "secret"));
    // The folder in the address comes from the manifest and stands for "remote" on the disk;
    // another name in its place gets 404, as the list below shows.
    const std::string root = "/content/Prod/Android/" + Manifest().activeFolders.at(0).activeFolder;
    const Device device = Stranger();
    EXPECT_EQ(device.Send("GET", root + "/Art.bundle").body, "bundle bytes");
    EXPECT_EQ(device.Send("GET", root + "/Art.bundle", {}, {{"Range", "bytes=0-,0-"}}).status, 400);
    EXPECT_EQ(device.Send("GET", root + "/data/CoreDataResponse").As<CoreDataResponse>().BaseURL,
              device.url + root + "/");
    EXPECT_TRUE(engine::Contains(device.Send("GET", "/tw/tos?playerId=0123456789").body, "<h1>Terms and privacy</h1>"));

    // Covers a climb in plain and in percent-encoded form, a full disk path (joining an absolute
    // path to a folder drops the folder), a zero byte before a harmless ending, a folder that the
    // manifest does not name, and a climb out of the uploads.
    for (const std::string& path : std::vector<std::string>{
             root + "/../secret", root + "/%2e%2e/secret", root + "/" + (options.content / "secret").string(),
             root + "/Art.bundle%00.png", "/content/Prod/Android/other/Art.bundle", "/uploads/../tumblewick.sqlite"})
        EXPECT_EQ(device.Send("GET", path).status, 404) << path;
}

TEST_F(Server, EachPageAnswersInTheLanguageThatTheRequestAsksFor)
{
    const Device device = Stranger();
    const auto page = [&](const std::string& path, const std::string& languages) {
        return device.Send("GET", path, {}, {{"Accept-Language", languages}});
    };
    // Cuts out the text between the heading tags; the 4 is the length of the opening tag. It needs
    // a page that has a heading.
    const auto titleOf = [](const std::string& html) {
        const std::size_t start = html.find("<h1>") + 4;
        return html.substr(start, html.find("</h1>") - start);
    };
    for (const std::string name : {"tos", "privacy", "tips", "store", "community"}) {
        const std::string path = "/tw/" + name + "/";
        const std::string english = page(path, "").body;
        EXPECT_TRUE(engine::Contains(english, R"(<html lang="en">)")) << name;
        for (const std::string language : {"de", "ja"}) {
            const std::string translated = page(path, language).body;
            EXPECT_TRUE(engine::Contains(translated, fmt::format(R"(<html lang="{}">)", language))) << name;
            EXPECT_NE(translated, english) << name << " in " << language;
            // The store's heading may read the same in every language, so for that page just the
            // difference between the whole texts counts.
            if (name != "store") {
                EXPECT_NE(titleOf(translated), titleOf(english)) << name << " in " << language;
            }
        }
    }

    // A language without pages is passed over for the next best: with fr first, ja at 0.5 beats de
    // at 0.4. A weight of 0 rules a language out, a region falls back to its language, case does
    // not matter, and English answers when nothing fits. The entry "../en" is no language and must
    // not end up in a file path.
    const struct {
        const char* header;
        const char* language;
    } cases[] = {
        {"de-DE,de;q=0.9,en;q=0.8", "de"},
        {"ja-JP", "ja"},
        {"fr-FR, ja;q=0.5, de;q=0.4", "ja"},
        {"de;q=0, ja;q=0.1", "ja"},
        {"en-GB,de;q=0.9", "en"},
        {"fr", "en"},
        {"*", "en"},
        {"../en,de;q=0.5", "de"},
        {"DE", "de"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(engine::Contains(page("/tw/tos", c.header).body, fmt::format(R"(lang="{}")", c.language)))
            << c.header;

    // Even the answer for an unknown page is a page in the reader's language, with its status
    // still 404.
    const auto missing = page("/tw/nowhere", "de");
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(titleOf(missing.body), "Hier ist nichts");
}

TEST_F(Server, EveryTextAndPictureThatTheEconomyNamesExists)
{
    // Keys of all tables go into one set, so a key counts as present when at least one table has
    // it.
    std::set<std::string> texts;
    for (const auto& file : std::filesystem::directory_iterator(FindProjectFile("assets/strings"))) {
        const engine::Value table = engine::Value::LoadYaml(file);
        for (const engine::Value::Member& entry : table.Members())
            texts.insert(entry.name);
    }
    const auto expectText = [&](const std::string& key) { EXPECT_TRUE(texts.contains(key)) << key; };
    const auto expectPicture = [&](const std::string& address) {
        EXPECT_TRUE(exists(options.assets / address)) << address;
    };

    for (const ChallengeRule& challenge : economy.challenges)
        expectText(challenge.textKey);
    for (const Pack& pack : economy.packs)
        expectText("Pack" + std::to_string(pack.id));
    // The statistics are read from a new guest's answer, because that is where their keys appear;
    // a key k needs the text "Stat_k".
    for (const PlayerStat& stat : Guest().Get("secure/user/getplayerstats").As<PlayerProfileResponse>().playerStats)
        expectText("Stat_" + stat.key);
    for (const Deal& deal : economy.deals) {
        expectText(deal.nameKey);
        expectText(deal.descriptionKey);
        expectPicture(deal.picture);
    }
    for (const NewsItem& item : economy.openingNews)
        expectPicture(item.picture);
}

TEST_F(Server, FaultyEconomyDataIsRefusedAtTheStart)
{
    const struct {
        const char* file;
        const char* text;
        const char* complaint;
    } cases[] = {
        {"packs.yaml", "[{id: 0, items: [[Skin, 99]], chances: [1]}]", "Skin 99"},
        {"packs.yaml", "[{id: 0, items: [[Skin, 1]], chances: [0.5]}]", "add up to 1"},
        {"deals.yaml", "[{id: 1, scents: 3}]", "scents"},
        {"challenges.yaml", "[{id: 1, statistic: hatsEaten}]", "hatsEaten"},
        {"season_layouts.yaml", "{1: {1: []}, 2: {1: []}}", "spots"},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy with one file replaced, so the fault of the case
        // before cannot cause the complaint.
        const ScratchFolder assets;
        for (const char* part : {"economy", "catalogues"})
            copy(options.assets / part, assets.path / part);
        ASSERT_TRUE(engine::WriteFileAtomically(assets.path / "economy" / c.file, c.text));
        // Caught by hand because the message matters too: it has to name the faulty entry. A load
        // that succeeds is reported as a failure.
        try {
            Economy::Load(assets.path);
            ADD_FAILURE() << c.text;
        } catch (const engine::DataError& error) {
            EXPECT_TRUE(engine::Contains(error.what(), c.complaint)) << error.what();
        }
    }
}

} // namespace
} // namespace backend

/*
 * Plays two friends, and the strangers that some tests add, through requests, invitations, news,
 * search and leaderboards. The helpers turn the answers into short strings, so a test compares
 * what each player sees with a literal. Push messages are read by polling for one device token,
 * "phone", which a player has to register before anything arrives there. Most tests build on the
 * state their earlier lines left behind, so their steps cannot be reordered.
 */
#include "backend/BackendTest.h"

#include "backend/storage/Calendar.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

#include <future>

namespace backend {
namespace {

using Status = FriendRequestStatus;

// Gives each test two guests and the helpers to act as one towards the other. Both are constant:
// what changes is kept by the backend and read back by requests.
struct Social : BackendTest {
    // The status defaults to BLOCKED to show that a friend request ignores it: the request ends up
    // as SENT, or as ACCEPTED when it meets one from the other side.
    static Reply Tell(const Device& from, const std::string& what, const Device& other, Status status = Status::BLOCKED)
    {
        return from.Post("secure/user/" + what, FriendBase{other.lifeId, status});
    }

    /// Friends and requests as "ACCEPTED Bella".
    static std::string Lists(const Device& device)
    {
        // Friends come before pending requests, and entries follow each other without a separator,
        // so exact comparison suits lists of one entry. Each call also checks that nobody was put
        // on the blocked list.
        const auto lists = device.Get("secure/user/getfriendslist").As<FriendResponse>();
        EXPECT_TRUE(lists.blocked.value().empty());
        std::string text;
        for (const auto& list : {lists.friends.value(), lists.pending.value()}) {
            for (const FriendBase& entry : list)
                text += engine::NameOf(entry.statusId) + " " + entry.loadout->nicknameString.value();
        }
        return text;
    }

    Reply Query(const std::string& query) const
    {
        // Encodes every byte, so no character of the query can be taken for part of the address:
        // "ab" becomes "%61%62", the first percent sign from the format and the others from the
        // join. The bytes must be unsigned, or those above 127 would print as negative numbers.
        const std::string encoded =
            fmt::format("%{:02x}", fmt::join(std::vector<unsigned char>(query.begin(), query.end()), "%"));
        return Stranger().Send("GET", "/search/2013-01-01/search?q=" + encoded + "&q.parser=lucene&size=100");
    }

    // Keeps the order of the hits and ends each name with a semicolon, as in "Anna;Bella;". No
    // hits give an empty string.
    std::string Found(const std::string& query) const
    {
        std::string names;
        for (const SearchResultHit& hit : engine::FromJson<SearchResults>(Query(query).body).hits.hit)
            names += hit.fields.nickname + ";";
        return names;
    }

    // Asks for the exact name or, with the star, for names that begin with it. The text goes in as
    // it is, so a test that wants a bracket in a name has to escape it itself.
    static std::string ByName(const std::string& text, int exclude = 0)
    {
        return fmt::format("(env:6 AND exclude:{1} AND nickname:{0}) OR (env:6 AND exclude:{1} AND nickname:{0}*)",
                           text, exclude);
    }

    // Gets the messages whose ID is above the given one; 0 asks from the beginning and returns
    // older messages again.
    std::vector<PushMessage> Poll(std::int64_t after) const
    {
        return engine::FromJson<PushPollResponse>(
                   Stranger().Send("POST", "/push/poll", engine::ToJson(PushPollRequest{"phone", after})).body)
            .messages;
    }

    // Members are set up in the order of their declaration, so Anna exists before Bella. The
    // search test counts on this when it names the life IDs 1 and 2.
    const Device anna = Guest("Anna");
    const Device bella = Guest("Bella");
};

TEST_F(Social, OnlyTheRecipientAcceptsAndTheGraphStaysSymmetric)
{
    // Nobody can ask themselves or a player who does not exist, and an answer needs a request to
    // answer.
    EXPECT_EQ(Tell(anna, "sendfriendrequest", anna).status, 422);
    EXPECT_EQ(Tell(anna, "sendfriendrequest", Device{.lifeId = 99}).status, 422);
    EXPECT_EQ(Tell(anna, "respondfriendrequest", bella, Status::ACCEPTED).status, 422);

    const struct {
        // Has to be a reference: the loop tells the players apart by comparing addresses, and a
        // copy would never be Anna.
        const Device& from;
        const char* what;
        Status status;
        const char* annaSees;
        const char* bellaSees;
    } steps[] = {
        {anna, "sendfriendrequest", Status::ACCEPTED, "SENT Bella", "RECEIVED Anna"},
        {anna, "sendfriendrequest", Status::SENT, "SENT Bella", "RECEIVED Anna"},
        {anna, "respondfriendrequest", Status::ACCEPTED, "SENT Bella", "RECEIVED Anna"},
        {anna, "respondfriendrequest", Status::DECLINED, "", ""},
        {anna, "sendfriendrequest", Status::BLOCKED, "SENT Bella", "RECEIVED Anna"},
        {bella, "respondfriendrequest", Status::ACCEPTED, "ACCEPTED Bella", "ACCEPTED Anna"},
        {bella, "deletefriend", Status::ACCEPTED, "", ""},
        {bella, "sendfriendrequest", Status::SENT, "RECEIVED Bella", "SENT Anna"},
        {anna, "sendfriendrequest", Status::SENT, "ACCEPTED Bella", "ACCEPTED Anna"},
    };
    // Each step starts where the last one ended, and both sides are checked after it. The sender
    // cannot accept for the other, but declining withdraws the request. In the last step Anna asks
    // Bella, who has already asked her, and the two requests together make a friendship.
    for (const auto& step : steps) {
        Tell(step.from, step.what, &step.from == &anna ? bella : anna, step.status);
        EXPECT_EQ(Lists(anna), step.annaSees) << &step - steps;
        EXPECT_EQ(Lists(bella), step.bellaSees) << &step - steps;
    }
    // A deleted account must also vanish from the lists of its friends.
    bella.Post("secure/user/deleteaccount", DeleteRequest{});
    EXPECT_EQ(Lists(anna), "");
}

TEST_F(Social, RequestsNobodyAnsweredGiveWayToRealOnesAndNoListHoldsMoreThanAHundred)
{
    // A hundred requests fill Anna's list. Cara's then displaces Stranger0 and Anna's own to Bella
    // displaces Stranger1, which leaves strangers 2 to 99, Cara and Bella: 98 + 1 + 1 = 100.
    std::vector<Device> strangers;
    for (int i = 0; i < 100; ++i) {
        strangers.push_back(Guest(fmt::format("Stranger{}", i)));
        ASSERT_EQ(Tell(strangers.back(), "sendfriendrequest", anna).status, 200);
    }
    const Device cara = Guest("Cara");
    EXPECT_EQ(Tell(cara, "sendfriendrequest", anna).status, 200) << "the oldest request gives way";
    ASSERT_EQ(Tell(anna, "sendfriendrequest", bella).status, 200) << "and the next oldest";
    ASSERT_EQ(Tell(bella, "respondfriendrequest", anna, Status::ACCEPTED).status, 200);
    EXPECT_TRUE(Lists(bella).starts_with("ACCEPTED Anna"));
    // Stranger0's request was displaced, so there is nothing left to accept.
    EXPECT_EQ(Tell(anna, "respondfriendrequest", strangers[0], Status::ACCEPTED).status, 422);

    // Starts at 2 because the first two requests are gone. Friends are not displaced the way
    // requests are, so after Cara the list is truly full.
    for (int i = 2; i < 100; ++i)
        ASSERT_EQ(Tell(anna, "respondfriendrequest", strangers[i], Status::ACCEPTED).status, 200);
    ASSERT_EQ(Tell(anna, "respondfriendrequest", cara, Status::ACCEPTED).status, 200);
    // A full list refuses in both directions, and the message says whose list it is, as the one
    // who asks may have room.
    const Reply mineFull = Tell(anna, "sendfriendrequest", strangers[0]);
    EXPECT_EQ(mineFull.status, 422);
    EXPECT_NE(mineFull.body.find("Your friend list is full."), std::string::npos) << mineFull.body;
    const Reply theirsFull = Tell(strangers[0], "sendfriendrequest", anna);
    EXPECT_NE(theirsFull.body.find("That player's friend list is full."), std::string::npos) << theirsFull.body;
    const auto lists = anna.Get("secure/user/getfriendslist").As<FriendResponse>();
    EXPECT_EQ(lists.friends->size(), 100);
    EXPECT_EQ(lists.pending->size(), 0);
}

TEST_F(Social, AnInvitationNeedsFriendshipAndReachesTheWaitingDeviceOnce)
{
    // The answer's body tells whether the invitation was sent: "true" or "false".
    const auto invite = [&] {
        return anna.Post("secure/user/sendfriendmatch", FriendInvite{bella.lifeId, "JOIN42"}).body;
    };
    bella.Post("secure/user/sns/register", SNSRequest{.deviceToken = "phone"});
    EXPECT_EQ(invite(), "false");
    // Requests from both sides make the two friends without a separate answer.
    Tell(anna, "sendfriendrequest", bella);
    Tell(bella, "sendfriendrequest", anna);

    // The poll runs beside the invitation and may reach the server before or after it. Both ways
    // it has to return the message, either by waiting or from what is stored.
    auto waiting = std::async(std::launch::async, [&] { return Poll(0); });
    EXPECT_EQ(invite(), "true");
    const std::vector<PushMessage> first = waiting.get();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].type, "FriendContestActivity");
    EXPECT_EQ(first[0].joinCode, "JOIN42");

    Admin({"push", "all", "Fireworks!"});
    // Asking from the first message's ID on must leave the invitation out and return the
    // operator's message alone.
    const std::vector<PushMessage> second = Poll(first[0].id);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].body, "Fireworks!");

    // A request without subscriptions switches the invitations off, and the reset switches them on
    // again.
    bella.Post("secure/user/sns/preferences/update", PushNotificationRequest{});
    EXPECT_EQ(invite(), "false");
    EXPECT_TRUE(bella.Post("secure/user/sns/preferences/reset", SNSRequest{}).As<OSNotificationSubscriptions>().allOn);
    EXPECT_EQ(invite(), "true");
}

TEST_F(Social, AnInvitationIsInTheLanguageThatItsReceiverNamedLast)
{
    Tell(anna, "sendfriendrequest", bella);
    Tell(bella, "sendfriendrequest", anna);
    const auto invite = [&] {
        anna.Post("secure/user/sendfriendmatch", FriendInvite{bella.lifeId, "JOIN42"});
        // Polling from 0 returns the earlier invitations as well, so the newest one is the last.
        return Poll(0).back().body;
    };
    bella.Post("secure/user/sns/register", SNSRequest{.deviceToken = "phone", .cultureInfo = "de"});
    EXPECT_EQ(invite(), "Anna lädt dich zu einer Partie ein.");
    // The subscription has to be sent along, since an update without one would switch the
    // invitations off.
    bella.Post("secure/user/sns/preferences/update",
               PushNotificationRequest{.cultureInfo = "ja", .subscriptions = {true}});
    EXPECT_EQ(invite(), "Annaさんから対戦のお誘いです。");
    // A launch names a language too, and the latest one counts. There is no French text, so
    // English stands in; the Japanese of the step before is not kept.
    bella.Post("secure/launch", DeviceInfo{.cultureInfo = "fr"});
    EXPECT_EQ(invite(), "Anna invites you to a match.");
}

TEST_F(Social, TheOpeningNewsIsTranslatedWhole)
{
    const auto news = [&](const std::string& language) {
        const Reply reply =
            anna.Send("GET", "/api/tw/secure/user/getplayernotifications", {}, {{"Client-Locale", language}});
        return reply.As<NotificationResponse>().newsList;
    };
    const std::vector<NotificationNews> english = news("en");
    // Without this check an empty list would pass, because the loop below would compare nothing.
    ASSERT_FALSE(english.empty());
    for (const char* language : {"de", "ja"}) {
        const std::vector<NotificationNews> translated = news(language);
        for (std::size_t index = 0; index < english.size(); ++index) {
            // A translated list that is too short makes at() throw, so a missing item fails the
            // test as well.
            EXPECT_NE(translated.at(index).title, english[index].title);
            EXPECT_NE(translated.at(index).deck, english[index].deck);
        }
    }
}

TEST_F(Social, ADeviceGetsTheMessagesOfWhoeverLaunchedOnItLast)
{
    // Both players register the same token, so Bella, the second, takes the device over.
    for (const Device& player : {anna, bella}) {
        player.Post("secure/user/sns/register", SNSRequest{.deviceToken = "phone"});
        Admin({"push", player.Who(), "For " + player.Who()});
    }
    // Anna's message was sent first, yet it is not the first one here: the device now stands for
    // Bella.
    EXPECT_EQ(Poll(0).at(0).body, "For " + bella.Who());
    // The launch hands the device back, and the message that was waiting for Anna appears.
    anna.Launch();
    EXPECT_EQ(Poll(0).at(0).body, "For " + anna.Who());
}

TEST_F(Social, SearchAnswersItsThreeQueriesAndGivesAwayNoKey)
{
    Guest("Annabel (x)");
    const auto byId = [](const std::string& id) { return "env:6 AND exclude:0 AND (playerid:" + id + ")"; };
    // Names match in any case and by their beginning. Escaped brackets stay part of the name, and
    // a percent sign is no wildcard. An ID matches by its first ten characters and not by eleven.
    // For life IDs, unknown ones are skipped and the order of asking does not matter: 2, 99, 1
    // gives Anna, then Bella.
    const std::pair<std::string, std::string> cases[] = {
        {ByName("anna"), "Anna;Annabel (x);"},
        {ByName(R"(Annabel \(x\))"), "Annabel (x);"},
        {ByName(R"(x\) OR \(env\:6)"), ""},
        {ByName("%"), ""},
        {ByName(" "), ""},
        {ByName("Anna", 1), ""},
        {byId(bella.playerId.substr(0, 10)), "Bella;"},
        {byId(bella.playerId.substr(0, 11)), ""},
        {"env:6 AND (lifeid:2 OR lifeid:99 OR lifeid:1)", "Anna;Bella;"},
        {"env:6 AND ()", ""},
        {"env:0 AND (lifeid:1)", ""},
    };
    for (const auto& [query, names] : cases)
        EXPECT_EQ(Found(query), names) << query;
    // The same kind of text without escapes breaks the form of the query, which is refused instead
    // of being read as a wider search.
    EXPECT_EQ(Query(ByName("x) OR (env:6")).status, 400);
    // The whole player ID is the key that a player's request bodies are sealed with, so a hit may
    // show the first ten characters and no more.
    EXPECT_EQ(engine::FromJson<SearchResults>(Query(ByName("Bella")).body).hits.hit.at(0).fields.playerid,
              bella.playerId.substr(0, 10));

    // The new name is found at once. Type 2 moves the player from the searches with exclude 0 to
    // those with exclude 1.
    bella.Post("secure/user/setplayernickname", PlayerNicknameUpdateRequest{"Clara"});
    Admin({"set", "Clara", "--type", "2"});
    EXPECT_EQ(Found(ByName("Clara")), "");
    EXPECT_EQ(Found(ByName("Clara", 1)), "Clara;");
}

TEST_F(Social, LeaderboardsRankThisWeeksWins)
{
    // The boards count by the week, so the matches must not straddle the change from one to the
    // next.
    WaitForMondayMorning(anna);
    const auto board = [](const Device& device, const std::string& name) {
        return device.Get("secure/leaderboard/" + name).As<LeaderboardResponse>();
    };
    // Anna wins twice and Bella once, and Bella's second place adds nothing. Twelve others with
    // one win each make 14 rows.
    for (const Device& winner : {bella, anna, anna})
        Play(winner, {.placement = 1});
    Play(bella, {.placement = 2});
    Device last;
    for (int other = 0; other < 12; ++other)
        Play(last = Guest("Other"), {.placement = 1});

    const std::vector<LeaderboardRow> rows = board(bella, "global").leaderboardRows;
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(std::tuple(rows[0].nickname, rows[0].rank, rows[0].totalWins), std::tuple("Anna", 1, 2));
    EXPECT_EQ(std::tuple(rows[1].nickname, rows[1].rank, rows[1].totalWins), std::tuple("Bella", 2, 1));
    // Equal wins share a rank: Bella and the twelve others all have one win, so the last of the 14
    // rows is still second.
    EXPECT_EQ(rows[13].rank, 2);

    // The player who asks stands at the end of this board, below ten others.
    const LeaderboardResponse rivals = board(last, "rival");
    EXPECT_EQ(rivals.leaderboardRows.size(), 11u);
    EXPECT_EQ(rivals.leaderboardRows.back().lifeId, rivals.myLifeId);
    EXPECT_EQ(rivals.endAt.DayOfWeek(), 1);

    Wait(kDaysPerWeek * kSecondsPerDay);
    EXPECT_TRUE(board(anna, "global").leaderboardRows.empty());
}

TEST_F(Social, CriticalNewsComesOnceAndTheMailboxClearsItsBadge)
{
    const auto mailbox = [&] { return anna.Get("secure/user/getplayernotifications").As<NotificationResponse>(); };
    // Opens the mailbox once to clear what the opening news put on the badge, so that the 3 below
    // counts just the three items added here.
    mailbox();
    ASSERT_TRUE(engine::WriteFileAtomically(folder.path / "poster.png", "picture bytes"));
    Admin({"news", "First", "text", "--critical"});
    Admin({"news", "Second", "text", "--critical"});
    Admin({"news", "Third", "text", "--picture", folder.path / "poster.png"});

    // This answer carries no critical news and must not use it up either: the next profile still
    // has both items.
    EXPECT_TRUE(anna.Get("secure/user/claim/idleaward").As<PlayerResponse>().criticalPopUpNews.empty());
    const PlayerResponse launched = anna.Profile();
    ASSERT_EQ(launched.criticalPopUpNews.size(), 2u);
    EXPECT_EQ(launched.criticalPopUpNews[0].title, "First");
    // The badge counts ordinary news too, so it shows three while two items pop up.
    EXPECT_EQ(launched.notificationIndicator, 3);
    EXPECT_TRUE(anna.Profile().criticalPopUpNews.empty());
    // What Anna has seen is remembered for her alone; Bella still gets both.
    EXPECT_EQ(bella.Get("secure/play/start").As<PlayerResponse>().criticalPopUpNews.size(), 2u);

    const NotificationNews newest = mailbox().newsList.at(0);
    EXPECT_EQ(newest.title, "Third");
    // The picture's address is a full one, so the server's part is cut off to leave the path that
    // Send takes.
    EXPECT_EQ(Stranger().Send("GET", newest.s3File.substr(anna.url.size())).body, "picture bytes");
    EXPECT_EQ(anna.Profile().notificationIndicator, 0);
}

TEST_F(Social, ANewsItemLinksToAPageByItsPathOrGivesThePageAsHTMLText)
{
    const std::string page = R"(<h1>Fireworks</h1><p>Tonight at nine, behind the big wheel.</p>)";
    // The three forms of a link fare differently: a page given as text and a full address come
    // through unchanged, while a path gets the server's address and a slash in front.
    Admin({"news", "Fireworks", "text", "--link", page});
    Admin({"news", "Tips", "text", "--link", "tw/tips/"});
    Admin({"news", "Ducks", "text", "--link", "https://ducks.example/"});

    // Newest first, after the opening news.
    const std::vector<NotificationNews> news =
        anna.Get("secure/user/getplayernotifications").As<NotificationResponse>().newsList;
    ASSERT_GE(news.size(), 3u);
    EXPECT_EQ(news[0].targetUrl, "https://ducks.example/");
    EXPECT_EQ(news[1].targetUrl, anna.url + "/tw/tips/");
    EXPECT_EQ(news[2].targetUrl, page);
}

} // namespace
} // namespace backend

/*
 * Runs a LobbyService in-process against a hand-driven clock and checks whom it admits, whom it
 * refuses and when it gives up seats and lobbies. The service learns who has reached the relay by
 * calling back into the fixture, which answers from a set that the tests edit. With the plain
 * fixture that answer is yes for everyone; the derived one makes seats and hosts depend on the
 * set. Deadlines pass when a test advances the clock, and the service acts on them at the sweep
 * that follows or at the next request.
 */
#include "backend/lobby/LobbyService.h"

#include <gtest/gtest.h>

#include <future>
#include <set>

namespace backend {
namespace {

using namespace engine;

class Lobbies : public ::testing::Test {
protected:
    static OnlineCaller As(std::string playerId, std::string address = "127.0.0.1")
    {
        return {std::move(playerId), "localhost", std::move(address)};
    }

    // The lobby has four seats, the host's included. "b" is stored under index N1, where quick
    // join filters look for it, while "s" has no index. "s" starts at "0", so that an update to
    // "1" counts as a match start.
    Lobby Open(const char* host, bool isPrivate, const char* bracket = "1")
    {
        return service.Create(As(host), {"n", 4, isPrivate, {{"b", {bracket, LobbyIndex::N1}}, {"s", {"0"}}}});
    }

    // An empty result means that the request went through. Other exceptions than OnlineRefusal are
    // not caught here and fail the test.
    template <class F>
    static std::optional<OnlineReason> RefusalOf(F request)
    {
        try {
            request();
            return std::nullopt;
        } catch (const OnlineRefusal& refusal) {
            return refusal.reason;
        }
    }

    /// Time passes, and the service's timer looks at the lobbies.
    void Later(double seconds)
    {
        // The clock moves first, so that the sweep judges the lobbies by the new time. There is
        // one sweep per call: a jump over two deadlines is seen once, at its end, which is why
        // tests about order call this twice.
        clock.Advance(seconds);
        service.Sweep();
    }

    ManualClock clock;
    int matchStarts = 0;
    /// Unless it is set, everyone counts as having reached the relay at once.
    bool checksArrivals = false;
    /// Join code and player of each arrival at the relay.
    std::set<std::pair<std::string, std::string>> arrivals;
    // Declared last because its callbacks read the members above: it is built after them and
    // destroyed before them, which matters once its timer runs.
    LobbyService service{clock, [this](const Lobby&) { ++matchStarts; },
                         [this](const std::string& joinCode, const std::string& playerId) {
                             return !checksArrivals || arrivals.contains({joinCode, playerId});
                         }};
};

/// A lobby whose host has reached the relay, under its join code "relay of HOST".
class ArrivedLobbies : public Lobbies {
protected:
    // The service is already built when this body runs, but its callback reads the flag at each
    // call, so setting it here still takes effect.
    ArrivedLobbies() { checksArrivals = true; }

    // The arrival is noted before the lobby is created, so the host counts as present from the
    // service's first look. Lobbies of one host share a relay code, since the code is made from
    // the host's name alone.
    Lobby Hosted(const std::string& host, const std::string& address = "127.0.0.1")
    {
        const std::string relayCode = "relay of " + host;
        arrivals.insert({relayCode, host});
        return service.Create(As(host, address), {"n", 4, false, {{"j", {relayCode}}, {"b", {"1", LobbyIndex::N1}}}});
    }

    // Changes just the set; the service notices when it next asks. The lobby must have been
    // created with a "j" entry, or at() throws.
    void Arrives(const Lobby& lobby, const std::string& playerId)
    {
        arrivals.insert({lobby.data.at("j").value, playerId});
    }

    void Leaves(const Lobby& lobby, const std::string& playerId)
    {
        arrivals.erase({lobby.data.at("j").value, playerId});
    }

    // Matches what Hosted stores under "b", so it fits every public lobby made by that helper.
    const QuickJoinRequest anyLobby{{{"1", LobbyIndex::N1}}};
};

TEST_F(ArrivedLobbies, EachPlayerAndEachAddressHostsAFewLobbiesOnly)
{
    for (std::size_t lobby = 0; lobby < LobbyService::kLobbiesPerPlayer; ++lobby)
        Hosted("greedy");
    EXPECT_EQ(RefusalOf([&] { Hosted("greedy"); }), OnlineReason::TooManyRequests);
    // The same player from another address is still refused, so the count follows the player and
    // not just the address.
    EXPECT_EQ(RefusalOf([&] { Hosted("greedy", "10.0.0.9"); }), OnlineReason::TooManyRequests);

    // Each lobby here has a new host name, so no player's own limit is reached and the refusal
    // below must come from the address.
    for (std::size_t lobby = 0; lobby < LobbyService::kLobbiesPerAddress; ++lobby)
        Hosted(fmt::format("made-up {}", lobby), "10.0.0.2");
    EXPECT_EQ(RefusalOf([&] { Hosted("one more", "10.0.0.2"); }), OnlineReason::TooManyRequests);
    // One machine with a whole network of its own counts once.
    const std::string network = "2001:db8:5:6:";
    // The addresses differ from the fifth group on, as in 2001:db8:5:6:0::1 and 2001:db8:5:6:1::1.
    // Both reduce to 2001:0db8:0005:0006::/64, so they use up one share, and so does the address
    // refused below.
    for (std::size_t lobby = 0; lobby < LobbyService::kLobbiesPerAddress; ++lobby)
        Hosted(fmt::format("v6 {}", lobby), AddressShareOf(fmt::format("{}{}::1", network, lobby)));
    EXPECT_EQ(RefusalOf([&] { Hosted("v6 more", AddressShareOf(network + "ffff:1:2:3")); }),
              OnlineReason::TooManyRequests);

    const Lobby honest = Hosted("honest", "10.0.0.3");
    // Earlier lobbies also match and have free seats, yet the guest must land in the honest
    // host's.
    EXPECT_EQ(service.QuickJoin(As("guest", "10.0.0.4"), anyLobby).id, honest.id);
}

TEST_F(ArrivedLobbies, TheAddressShareOfAnAddress)
{
    // IPv4 stays as it is, and its IPv6-mapped form gives the same share. Other IPv6 addresses
    // keep their first four groups, padded and in lower case: 2001:db8::1 and 2001:DB8:0:0:aaaa::2
    // fall together, while a fourth group of 1 makes another share. Empty stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"192.0.2.7", "192.0.2.7"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"2001:db8::1", "2001:0db8:0000:0000::/64"},
        {"2001:DB8:0:0:aaaa::2", "2001:0db8:0000:0000::/64"},
        {"2001:db8:0:1::1", "2001:0db8:0000:0001::/64"},
        {"", ""},
    };
    for (const auto& [address, share] : cases)
        EXPECT_EQ(AddressShareOf(address), share) << address;
}

TEST_F(ArrivedLobbies, SeatsThatNobodyComesToAreGivenUpAndSoAreLobbiesWhoseHostNeverCame)
{
    const Lobby lobby = Hosted("host");
    for (const char* stranger : {"s1", "s2", "s3"})
        EXPECT_EQ(service.QuickJoin(As(stranger, fmt::format("10.1.0.{}", stranger[1])), anyLobby).id, lobby.id);
    EXPECT_EQ(RefusalOf([&] { service.QuickJoin(As("honest"), anyLobby); }), OnlineReason::NoOpenLobbies);
    Arrives(lobby, "s3");
    // The two steps bracket the deadline: one second before it the four seats are still held, one
    // second after it s1 and s2 have lost theirs and s3, who arrived, has not.
    Later(LobbyService::kArrivalSeconds - 1);
    EXPECT_EQ(service.Get(As("host"), {lobby.id}).playerIds.size(), 4);
    Later(2);
    EXPECT_EQ(service.QuickJoin(As("honest"), anyLobby).playerIds, (std::vector<std::string>{"host", "s3", "honest"}));
    Arrives(lobby, "honest");
    // Renews the lobby before time moves on again, so that the next check is about seats and not
    // about expiry.
    service.Heartbeat(As("host"), {lobby.id});
    Later(LobbyService::kArrivalSeconds + 1);
    EXPECT_EQ(service.Get(As("host"), {lobby.id}).playerIds.size(), 3) << "who came keeps the seat";

    // Neither host has arrived yet, as Create is called without Hosted. One arrives a second
    // before the deadline and the sweep comes a second after it, so just the other lobby is gone.
    const Lobby absent = service.Create(As("absent"), {"n", 4, false, {{"j", {"relay of absent"}}}});
    const Lobby late = service.Create(As("late"), {"n", 4, false, {{"j", {"relay of late"}}}});
    Later(LobbyService::kHostArrivalSeconds - 1);
    arrivals.insert({"relay of late", "late"});
    Later(2);
    EXPECT_EQ(RefusalOf([&] { service.Get(As("absent"), {absent.id}); }), OnlineReason::LobbyNotFound);
    EXPECT_EQ(service.Get(As("late"), {late.id}).id, late.id);
}

TEST_F(ArrivedLobbies, QuickJoinPassesOverALobbyUntilItsHostHasReachedTheRelay)
{
    const Lobby older = Hosted("older");
    const Lobby slow =
        service.Create(As("slow"), {"n", 4, false, {{"j", {"relay of slow"}}, {"b", {"1", LobbyIndex::N1}}}});
    EXPECT_EQ(service.QuickJoin(As("first", "10.8.0.1"), anyLobby).id, older.id);
    // No sweep runs between this arrival and the next quick join, so the service has to ask about
    // the host during the join itself. The older lobby still has two free seats, so landing in the
    // slow one shows that the fresh answer counted.
    arrivals.insert({"relay of slow", "slow"});
    EXPECT_EQ(service.QuickJoin(As("second", "10.8.0.2"), anyLobby).id, slow.id) << "with no wait for the timer";
}

TEST_F(ArrivedLobbies, BeforeItsMatchAPublicLobbysMemberWhoLeavesTheRelayGivesUpTheSeatUnlessItComesBack)
{
    const Lobby lobby = Hosted("host");
    for (const char* member : {"stays", "leaves", "returns"}) {
        // The addresses need only differ, and the first letter is enough for that: 10.4.0.s,
        // 10.4.0.l and 10.4.0.r.
        service.QuickJoin(As(member, fmt::format("10.4.0.{}", member[0])), anyLobby);
        Arrives(lobby, member);
    }
    // This sweep sees the three members on the relay, so that a later absence means they left and
    // not that they never came.
    Later(LobbyService::kArrivalCheckSeconds);
    EXPECT_EQ(service.Get(As("host"), {lobby.id}).playerIds.size(), 4);
    Leaves(lobby, "leaves");
    Leaves(lobby, "returns");
    Later(LobbyService::kArrivalCheckSeconds);
    EXPECT_EQ(service.Get(As("host"), {lobby.id}).playerIds.size(), 4) << "one who has just left may come back";
    // By the second of these steps kReturnSeconds + 1 have passed since the sweep that found both
    // members gone. One came back a second before the limit and keeps its seat; the other loses
    // it.
    Later(LobbyService::kReturnSeconds - 1);
    Arrives(lobby, "returns");
    Later(2);
    EXPECT_EQ(service.Get(As("host"), {lobby.id}).playerIds, (std::vector<std::string>{"host", "stays", "returns"}));

    // Friends come and go between their matches.
    const std::string code = "relay of friend";
    arrivals.insert({code, "friend"});
    const Lobby friends = service.Create(As("friend", "10.5.0.1"), {"n", 4, true, {{"j", {code}}}});
    service.JoinByCode(As("pal", "10.5.0.2"), {friends.code});
    arrivals.insert({code, "pal"});
    // The sweep sees the pal on the relay before it goes. Its absence then outlasts
    // kArrivalSeconds, and still the private lobby keeps the seat.
    Later(LobbyService::kArrivalCheckSeconds);
    arrivals.erase({code, "pal"});
    Later(LobbyService::kArrivalSeconds + 1);
    EXPECT_EQ(service.Get(As("friend"), {friends.id}).playerIds, (std::vector<std::string>{"friend", "pal"}));
}

TEST_F(ArrivedLobbies, TheRelayIsToldWhomALobbyHoldsEachTimeThatChanges)
{
    std::vector<std::vector<std::string>> told;
    // Registered before the lobby exists, so that its creation is told as well: the first list
    // holds the host alone. An arrival changes no membership and adds no entry; the last entry
    // comes from the sweep that drops the player who never came.
    service.OnMembersChanged([&](const Lobby& lobby) { told.push_back(lobby.playerIds); });
    const Lobby lobby = Hosted("host");
    service.QuickJoin(As("comes", "10.6.0.1"), anyLobby);
    service.QuickJoin(As("never comes", "10.6.0.2"), anyLobby);
    Arrives(lobby, "comes");
    Later(LobbyService::kArrivalSeconds + 1);
    const std::vector<std::vector<std::string>> members = {
        {"host"}, {"host", "comes"}, {"host", "comes", "never comes"}, {"host", "comes"}};
    EXPECT_EQ(told, members);
}

TEST_F(ArrivedLobbies, ItsTimerGivesUpASeatThatNobodyCameToWhileNobodyAsksAnything)
{
    Hosted("host");
    service.QuickJoin(As("absent", "10.7.0.1"), anyLobby);
    // The callback runs on the service's timer and the service outlives this test body, so the
    // promise is shared with the callback and not left on the stack.
    const auto left = std::make_shared<std::promise<std::vector<std::string>>>();
    // Registered after the join on purpose: a promise can be set once, and being told of the join
    // as well would make the second set_value throw.
    service.OnMembersChanged([left](const Lobby& lobby) { left->set_value(lobby.playerIds); });
    // The clock is moved before the timer starts, so the seat is already overdue at the timer's
    // first look. The ten seconds below are real time and just cap the wait.
    clock.Advance(LobbyService::kArrivalSeconds + 1);
    service.Start();
    std::future<std::vector<std::string>> members = left->get_future();
    ASSERT_EQ(members.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(members.get(), std::vector<std::string>{"host"});
}

TEST_F(ArrivedLobbies, EachPlayerAndEachAddressHoldsAFewUnusedSeatsOnly)
{
    std::vector<Lobby> lobbies;
    // Three free seats a lobby, enough for the address's share and one more.
    for (std::size_t host = 0; host < LobbyService::kUnusedSeatsPerAddress / 3 + 2; ++host)
        lobbies.push_back(Hosted(fmt::format("host {}", host), fmt::format("10.2.{}.{}", host / 200, host % 200)));
    std::vector<Lobby> hoarded;
    for (std::size_t seat = 0; seat < LobbyService::kUnusedSeatsPerPlayer; ++seat)
        hoarded.push_back(service.QuickJoin(As("hoarder", "10.3.0.1"), anyLobby));
    EXPECT_EQ(RefusalOf([&] { service.QuickJoin(As("hoarder", "10.3.0.1"), anyLobby); }),
              OnlineReason::TooManyRequests);
    // The count starts at kUnusedSeatsPerPlayer because the hoarder's seats already weigh on this
    // address. Each alias takes a single seat, so the next refusal is the address's and not a
    // player's. Joining by code meets the same limit.
    for (std::size_t seat = LobbyService::kUnusedSeatsPerPlayer; seat < LobbyService::kUnusedSeatsPerAddress; ++seat)
        service.QuickJoin(As(fmt::format("alias {}", seat), "10.3.0.1"), anyLobby);
    EXPECT_EQ(RefusalOf([&] { service.QuickJoin(As("alias more", "10.3.0.1"), anyLobby); }),
              OnlineReason::TooManyRequests);
    EXPECT_EQ(RefusalOf([&] { service.JoinByCode(As("alias more", "10.3.0.1"), {lobbies[0].code}); }),
              OnlineReason::TooManyRequests);
    service.QuickJoin(As("honest", "10.3.0.2"), anyLobby);

    // A seat that has been used counts no longer.
    Arrives(hoarded[0], "hoarder");
    // The sweep sees the hoarder on the relay in one lobby, which frees one place in both its own
    // share and the address's. If either were still full, the join below would throw and fail the
    // test.
    Later(LobbyService::kArrivalCheckSeconds);
    service.QuickJoin(As("hoarder", "10.3.0.1"), anyLobby);
}

TEST_F(Lobbies, CodesThatFindNoLobbyAreLimitedForEachPlayerAndAddress)
{
    const Lobby lobby = Open("host", true);
    // Codes are made by the service, so the wrong one is chosen to differ from the real one
    // whatever that is.
    const std::string wrong = lobby.code == "BBBBBB" ? "CCCCCC" : "BBBBBB";
    const auto refusal = [&](const OnlineCaller& caller, const std::string& code) {
        return RefusalOf([&] { service.JoinByCode(caller, {code}); });
    };
    for (int guess = 0; guess < int(LobbyService::kMissesPerPlayer); ++guess)
        EXPECT_EQ(refusal(As("guesser", "10.0.0.1"), wrong), OnlineReason::LobbyNotFound);
    EXPECT_EQ(refusal(As("guesser", "10.0.0.1"), lobby.code), OnlineReason::TooManyRequests) << "even a right guess";
    // Coming from another address does not help: the misses stay with the player.
    EXPECT_EQ(refusal(As("guesser", "10.0.0.2"), lobby.code), OnlineReason::TooManyRequests);

    // The guesser's misses count against its address too, so this many are left there. The right
    // guess that was refused above must not have counted, or the last alias would be turned away
    // early.
    const int left = int(LobbyService::kMissesPerAddress - LobbyService::kMissesPerPlayer);
    for (int guess = 0; guess < left; ++guess)
        EXPECT_EQ(refusal(As(fmt::format("alias {}", guess), "10.0.0.1"), wrong), OnlineReason::LobbyNotFound);
    EXPECT_EQ(refusal(As("alias more", "10.0.0.1"), lobby.code), OnlineReason::TooManyRequests);
    EXPECT_EQ(refusal(As("friend", "10.0.0.3"), lobby.code), std::nullopt);
    EXPECT_EQ(refusal(As("friend", "10.0.0.3"), lobby.code), std::nullopt) << "a member may come again";

    // One such span forgives exactly one miss: the next wrong code is looked up again, and the one
    // after it is refused unseen.
    clock.Advance(LobbyService::kSecondsPerPlayerMiss);
    EXPECT_EQ(refusal(As("guesser", "10.0.0.2"), wrong), OnlineReason::LobbyNotFound);
    EXPECT_EQ(refusal(As("guesser", "10.0.0.2"), wrong), OnlineReason::TooManyRequests);
}

TEST_F(Lobbies, QuickJoinFillsAPublicLobbyThatMatchesEveryFilter)
{
    const Lobby wanted = Open("host", false, "7");
    Open("private", true, "7");
    Open("other", false, "8");
    const QuickJoinRequest bracket7{{{"7", LobbyIndex::N1}}};

    // The lobby does hold "0" under "s", but without an index, so a filter on N2 does not find it.
    // The filters have to match together, and the right "b" alone is not enough.
    const QuickJoinRequest unindexed{{{"7", LobbyIndex::N1}, {"0", LobbyIndex::N2}}};
    EXPECT_EQ(RefusalOf([&] { service.QuickJoin(As("a"), unindexed); }), OnlineReason::NoOpenLobbies);
    EXPECT_EQ(RefusalOf([&] { service.QuickJoin(As("host"), bracket7); }), OnlineReason::NoOpenLobbies);
    // Three joins fill the seats beside the host's, so the fourth player finds nothing: the
    // private lobby and the one with "8" are passed over.
    for (const char* player : {"a", "b", "c"})
        EXPECT_EQ(service.QuickJoin(As(player), bracket7).id, wanted.id);
    EXPECT_EQ(RefusalOf([&] { service.QuickJoin(As("d"), bracket7); }), OnlineReason::NoOpenLobbies);

    const Lobby newer = Open("newer", false, "7");
    // The second member lists lobbies to pass over. The newer one is excluded and the wanted one
    // is full, so nothing is left until the same player asks without the exclusion.
    const QuickJoinRequest elsewhere{{{"7", LobbyIndex::N1}}, {newer.id}};
    EXPECT_EQ(RefusalOf([&] { service.QuickJoin(As("turned away"), elsewhere); }), OnlineReason::NoOpenLobbies);
    EXPECT_EQ(service.QuickJoin(As("turned away"), bracket7).id, newer.id);
}

TEST_F(Lobbies, JoiningByCodeSaysWhyItFails)
{
    const Lobby lobby = Open("host", true);
    // A leading space and lower case letters must not matter when a code is typed.
    std::string typed = " " + lobby.code;
    std::ranges::transform(typed, typed.begin(), [](char letter) { return char(std::tolower(letter)); });
    // The cases run in order on one lobby, so seats add up: host, a, b and c fill it and d is
    // refused. The second join by a must take no second seat, or c would find the lobby full.
    const struct {
        const char* player;
        std::string code;
        std::optional<OnlineReason> refusal;
    } cases[] = {
        {"a", "BCD", OnlineReason::ValidationError},
        {"a", "AEIOU!", OnlineReason::InvalidJoinCode},
        {"a", lobby.code == "BBBBBB" ? "CCCCCC" : "BBBBBB", OnlineReason::LobbyNotFound},
        {"host", lobby.code, OnlineReason::AlreadyHost},
        {"a", typed, {}},
        {"a", lobby.code, {}},
        {"b", lobby.code, {}},
        {"c", lobby.code, {}},
        {"d", lobby.code, OnlineReason::LobbyFull},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RefusalOf([&] { service.JoinByCode(As(c.player), {c.code}); }), c.refusal) << c.player << c.code;
}

TEST_F(Lobbies, OnlyTheHostRulesAndOnlyMembersSeeAPrivateLobby)
{
    const Lobby lobby = Open("host", true);
    service.JoinByCode(As("a"), {lobby.code});
    service.JoinByCode(As("b"), {lobby.code});
    // The refusals must leave the lobby untouched: b is still a member afterwards, although one of
    // these requests tried to remove it.
    const std::function<void()> forbidden[] = {
        [&] {
            service.Update(As("a"), {lobby.id, false, {}});
        },
        [&] { service.Heartbeat(As("a"), {lobby.id}); },
        [&] { service.Delete(As("a"), {lobby.id}); },
        [&] {
            service.RemovePlayer(As("a"), {lobby.id, "b"});
        },
        [&] {
            service.RemovePlayer(As("a"), {lobby.id, "host"});
        },
        [&] { service.Get(As("stranger"), {lobby.id}); },
        [&] { service.Reconnect(As("stranger"), {lobby.id}); },
    };
    for (const auto& request : forbidden)
        EXPECT_EQ(RefusalOf(request), OnlineReason::Forbidden);

    service.RemovePlayer(As("a"), {lobby.id, "a"});
    // Removing a member who has already left is no error.
    service.RemovePlayer(As("host"), {lobby.id, "a"});
    EXPECT_EQ(service.Reconnect(As("b"), {lobby.id}).playerIds, (std::vector<std::string>{"host", "b"}));
    EXPECT_EQ(service.Joined(As("b"), {}), std::vector{lobby.id});
    // When the host removes itself the lobby ends for the others too, so b is in none afterwards.
    service.RemovePlayer(As("host"), {lobby.id, "host"});
    EXPECT_TRUE(service.Joined(As("b"), {}).empty());
}

TEST_F(Lobbies, AnUpdateMergesAdvancesTheTimeAndCountsEachMatchStartOnce)
{
    Lobby last = Open("host", true, "3");
    // The clock stands still in this loop, yet lastUpdated must grow with each update. A match
    // start is a change of "s" to "1": from the initial "0" the values 1, 1, 0, 1 give two, as the
    // repeated "1" is no change.
    for (const char* state : {"1", "1", "0", "1"}) {
        const Lobby updated = service.Update(As("host"), {last.id, {}, {{"s", {state, LobbyIndex::N2}}}});
        EXPECT_GT(updated.lastUpdated, last.lastUpdated);
        last = updated;
    }
    EXPECT_EQ(matchStarts, 2);
    EXPECT_EQ(last.data.at("b").value, "3");
    EXPECT_TRUE(last.isPrivate);

    // The request would also make the lobby public. As its data is refused, that part must not be
    // applied either: an update takes effect whole or not at all.
    const UpdateLobbyRequest invalid{last.id, false, {{"b", {"three", LobbyIndex::N1}}}};
    EXPECT_EQ(RefusalOf([&] { service.Update(As("host"), invalid); }), OnlineReason::ValidationError);
    EXPECT_TRUE(service.Get(As("host"), {last.id}).isPrivate);
}

TEST_F(Lobbies, ALobbyWithoutHeartbeatsExpires)
{
    const Lobby kept = Open("host", false);
    const Lobby abandoned = Open("gone", false);
    // Four steps of 15 seconds leave the abandoned lobby 60 seconds without a heartbeat. The kept
    // one never waits longer than 15; had it expired, its next heartbeat would be refused and the
    // test would fail.
    for (int beat = 0; beat < 4; ++beat) {
        Later(15);
        service.Heartbeat(As("host"), {kept.id});
    }
    EXPECT_EQ(RefusalOf([&] { service.Get(As("gone"), {abandoned.id}); }), OnlineReason::LobbyNotFound);
}

TEST_F(ArrivedLobbies, ALobbyThatLapsesIsToldWithItsHostAndRelayCodeButNotOneThatItsHostEnds)
{
    std::vector<std::string> lapsed;
    service.OnLobbyLapsed(
        [&](const std::string& host, const std::string& code) { lapsed.push_back(host + ": " + code); });
    const Lobby deleted = Hosted("ann");
    const Lobby left = Hosted("bob");
    Hosted("cat");
    service.Create(As("dan"), {"n", 4, false, {{"j", {"relay of dan"}}}});
    service.Delete(As("ann"), {deleted.id});
    service.RemovePlayer(As("bob"), {left.id, "bob"});
    // Two steps, so that the order is fixed: dan never reached the relay and lapses first, while
    // cat arrived and lapses later for want of heartbeats. The lobbies that ann deleted and bob
    // left are not told.
    Later(LobbyService::kHostArrivalSeconds + 1);
    Later(LobbyService::kExpirySeconds);
    EXPECT_EQ(lapsed, (std::vector<std::string>{"dan: relay of dan", "cat: relay of cat"}));
}

} // namespace
} // namespace backend

/*
 * Tests creating, finding, joining, reopening and leaving lobbies against a lobby service and a
 * relay that run inside the test. Authenticate points the game at the local server and has to come
 * before other lobby calls. The game's requests travel by HTTP, while friends and guests call the
 * services directly and then connect through the relay. Eventually lets real time pass for network
 * traffic, and PassSeconds moves the game's clock for timeouts and polling.
 */
#include "game/online/session/LobbyManager.h"
#include "backend/lobby/LobbyService.h"
#include "backend/relay/RelayService.h"
#include "engine/net/HttpClient.h"
#include "engine/net/online/OnlineServices.h"
#include "engine/net/transport/LossyLink.h"
#include "engine/net/transport/RelayTransport.h"
#include "game/app/PrefManager.h"
#include "game/online/OnlineTest.h"
#include "game/online/services/NetworkEmoteManager.h"
#include "protocol/Settings.h"

#include <thread>

namespace game {
namespace {

using enum LobbyManager::LobbyResult;

/// The real lobby service and relay, over loopback. The game reaches them by HTTP, the other players directly.
class OnlineLobbies : public OnlineTest {
protected:
    OnlineLobbies()
    {
        // Routes are added before the server starts. Port 0 lets the system choose a free port, so
        // the address is known only from what Start returns.
        service.AddRoutes(server);
        relay.AddRoutes(server);
        relay.Start("127.0.0.1", 0);
        mAddress = server.Start("127.0.0.1", 0) + "/online/";
    }

    ~OnlineLobbies() override
    {
        // The simulated conditions are shared state and would otherwise carry over into the next
        // test. The server is stopped while the service and relay behind its routes still exist,
        // since members are destroyed only after this body.
        LinkConditions::Simulated().reset();
        server.Stop();
    }

    static void UseServices(std::string address)
    {
        // The current settings are copied and one address is changed, which keeps the rest as they
        // were.
        Settings settings = Settings::Current();
        settings.servers.online = std::move(address);
        Settings::Install(settings);
    }

    void Authenticate()
    {
        UseServices(mAddress);
        Await(ZRNetworkSceneManager::Authenticate());
    }

    /// The game's clock stands still meanwhile.
    bool Eventually(const std::function<bool()>& condition)
    {
        const SystemClock wall;
        // The limit is 60 s of real time. The condition is called once more after the loop, so one
        // that consumes messages must remember that it has already succeeded.
        while (!condition() && wall.RealSeconds() < 60) {
            world.Step();
            for (RawPeer& peer : peers)
                peer.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    template <class T>
    T Await(Task<T> task)
    {
        // Steps the world until the task is done. A failure inside the task surfaces from Result,
        // which is why tests wrap the whole Await in EXPECT_THROW.
        Eventually([&] { return task.IsDone(); });
        return task.Result();
    }

    void PassSeconds(int seconds)
    {
        // Time goes forward one second at a time, and the requests in flight are finished before
        // the next, so the game's clock cannot run ahead of the answers.
        for (; seconds > 0; --seconds) {
            clock.Advance(1);
            world.Step();
            Eventually([this] { return world.Get<HttpClient>().InFlight() == 0; });
        }
    }

    static backend::OnlineCaller As(std::string playerId) { return {std::move(playerId), "127.0.0.1"}; }
    static backend::OnlineCaller Me() { return As(ZRNetworkSceneManager::GetPlayerId()); }
    // Reads the lobby as the service holds it, not the game's own copy.
    Lobby Held() { return service.Get(Me(), {lobbies->mLastLobbyId}); }

    /// Another player's lobby of bracket 3, whose host has yet to reach the relay with `friendsTicket`. Each has
    /// a host of its own, since a player hosts only a few.
    Lobby FriendOpens(bool isPrivate, const LobbyData& differences = {})
    {
        const backend::OnlineCaller host = As(fmt::format("friend{}", ++friends));
        friendsTicket = relay.Allocate(host, {4});
        // Inserting does not overwrite keys that are present, so the differences win over the
        // defaults: a caller that passes another "v" gets a lobby of that version with everything
        // else usual.
        LobbyData data = differences;
        data.insert({{"j", {relay.JoinCode(host, {friendsTicket.allocationId})}},
                     {"b", {"3", LobbyIndex::N1}},
                     {"s", {"0", LobbyIndex::N2}},
                     {"e", {"6", LobbyIndex::N5}},
                     {"v", {LobbyManager::GetVersion(), LobbyIndex::S5}}});
        return service.Create(host, {"n", 4, isPrivate, data});
    }

    RawPeer& GuestJoins(int lifeId)
    {
        const backend::OnlineCaller guest = As(fmt::format("guest{}", lifeId));
        // A guest takes the same way as a player: the lobby's code leads to the lobby, and the
        // relay code in its "j" entry leads to the host.
        const Lobby lobby = service.JoinByCode(guest, {lobbies->GetLobbyJoinCode()});
        return peers.emplace_back(MakeRelayTransport(relay.Join(guest, {lobby.data.at("j").value})),
                                  std::to_string(lifeId));
    }

    void GuestsSitDown(std::initializer_list<int> lifeIds)
    {
        for (const int lifeId : lifeIds) {
            // Guests are seated one at a time, each waiting for its welcome before it sends its
            // record and for the list to grow before the next begins. This fixes the seat numbers
            // as 2, 3 and so on.
            const int seated = online->mPlayerInfos.Count();
            RawPeer& guest = GuestJoins(lifeId);
            ASSERT_TRUE(Eventually([&] { return guest.welcomed; }));
            const std::string name = fmt::format("guest{}", lifeId);
            guest.Call("ZRNetworkSceneManager", kAddPlayerInfo,
                       NetworkPlayerInfo{.mName = name, .mServicesPlayerId = name});
            ASSERT_TRUE(Eventually([&] { return online->mPlayerInfos.Count() > seated; }));
        }
    }

    backend::HttpServer server;
    // The lobby service shares the game's clock, so PassSeconds ages its lobbies too, while the
    // relay runs on real time.
    backend::LobbyService service{clock, [](const Lobby&) {}};
    SystemClock relayClock;
    /// The game account that each online player signed in with, where the services know it.
    std::map<std::string, std::int64_t> accounts;
    // A player without an entry has no known account. Guests are welcomed that way under the life
    // id they present, while a player with an entry must present that very number.
    backend::RelayService relay{relayClock, {}, [this](const std::string& playerId) {
                                    const auto found = accounts.find(playerId);
                                    return found == accounts.end() ? std::nullopt : std::optional(found->second);
                                }};
    RelayTicket friendsTicket;
    int friends = 0;
    Ref<LobbyManager> lobbies = LobbyManager::Instance();

private:
    std::string mAddress;
};

TEST_F(OnlineLobbies, AFailedSignInCanBeTriedAgainAndTheIdIsStable)
{
    // Nothing is expected to answer on port 1, so the sign-in fails at the connection.
    UseServices("http://127.0.0.1:1/");
    EXPECT_THROW(Await(ZRNetworkSceneManager::Authenticate()), OnlineError);
    EXPECT_EQ(ZRNetworkSceneManager::GetPlayerId(), "");
    Authenticate();
    const std::string id = ZRNetworkSceneManager::GetPlayerId();
    // The id must fit the fixed-size text that carries it in player records without being cut.
    EXPECT_EQ(FixedText(id).Text(), id);

    const std::string address = Settings::Current().servers.online;
    OnlineServices& services = OnlineServices::Get();
    // The id follows the secret: one that is too short is refused, a new one gives another player,
    // and the one stored on the device brings the first id back.
    EXPECT_THROW(Await(services.SignInAnonymously(address, "short")), OnlineError);
    Await(services.SignInAnonymously(address, OnlineServices::NewSecret()));
    EXPECT_NE(services.PlayerId(), id);
    Await(services.SignInAnonymously(address, PrefManager::GetDeviceString(PrefManager::pref_onlineServicesSecret)));
    EXPECT_EQ(services.PlayerId(), id);

    server.Stop();
    EXPECT_EQ(Await(lobbies->QuickJoinLobby(3)), ErrorConnection);
}

TEST_F(OnlineLobbies, GuestsReachTheHostThroughTheRelayWhichOutlivesTheLobby)
{
    Authenticate();
    ASSERT_EQ(Await(lobbies->CreateLobby(true)), Success);
    // The lobby must still accept guests by code after 70 seconds without any.
    PassSeconds(70);
    GuestsSitDown({11, 12});
    EXPECT_EQ(Seats(), "1:host 2:guest11 3:guest12");

    // The ticket is genuine except for its key, so this shows that knowing the relay code and the
    // allocation is not enough to get in.
    RelayTicket guessed = relay.Join(As("stranger"), {Held().data.at("j").value});
    guessed.key = "guessed";
    RawPeer& stranger = peers.emplace_back(MakeRelayTransport(guessed), "13");
    EXPECT_TRUE(Eventually([&] { return stranger.lost; }));
    EXPECT_FALSE(stranger.welcomed);

    // Dropping the peer closes guest 11's connection. The host must also take it out of the lobby,
    // which leaves two members, and guest 12 keeps seat 3 and becomes peers[0].
    peers.pop_front();
    EXPECT_TRUE(Eventually([&] { return Held().playerIds.size() == 2; }));
    EXPECT_EQ(Seats(), "1:host 3:guest12");

    Await(lobbies->ShutdownLobby());
    EXPECT_TRUE(service.Joined(As("guest12"), {}).empty());
    NetworkEmoteManager::Instance()->DoEmoteNetworked({BFM_Enums::CosmeticType::Emote, 1});
    // TakeCalls empties what it returns and Eventually asks once more at the end, so the first
    // success is kept in heard.
    EXPECT_TRUE(Eventually([&, heard = false]() mutable { return heard |= !peers[0].TakeCalls(3297603128).empty(); }));

    ZRNetworkSceneManager::EndSession();
    EXPECT_TRUE(Eventually([&] { return peers[0].lost; }));
}

TEST_F(OnlineLobbies, ASeatBelongsToThePlayerWhoseTicketTheRelaySawWhateverTheRecordClaims)
{
    Authenticate();
    ASSERT_EQ(Await(lobbies->CreateLobby(true)), Success);
    GuestsSitDown({11});
    const std::string relayCode = Held().data.at("j").value;

    // A stranger who has the code, signed in as itself, claims another account than its own and gets no seat.
    accounts["stranger"] = 12;
    RawPeer& liar = peers.emplace_back(MakeRelayTransport(relay.Join(As("stranger"), {relayCode})), "15");
    EXPECT_TRUE(Eventually([&] { return liar.lost; }));
    EXPECT_FALSE(liar.welcomed);

    // Under its own account, it claims to be guest 11 with the services.
    RawPeer& stranger = peers.emplace_back(MakeRelayTransport(relay.Join(As("stranger"), {relayCode})), "12");
    ASSERT_TRUE(Eventually([&] { return stranger.welcomed; }));
    stranger.Call("ZRNetworkSceneManager", kAddPlayerInfo,
                  NetworkPlayerInfo{.mName = "guest11", .mServicesPlayerId = "guest11"});
    ASSERT_TRUE(Eventually([&] { return online->mPlayerInfos.Count() == 3; }));
    // The record said guest11, but the host keeps the id that came with the relay ticket.
    EXPECT_EQ(online->mPlayerInfos[2].mServicesPlayerId.Text(), "stranger");

    // Nor does one player of the services take two seats.
    RawPeer& again = peers.emplace_back(MakeRelayTransport(relay.Join(As("guest11"), {relayCode})), "13");
    EXPECT_TRUE(Eventually([&] { return again.lost; }));
    EXPECT_FALSE(again.welcomed);
}

TEST_F(OnlineLobbies, ABadNetworkLosesAndReordersNothing)
{
    // Set before the lobby is created, so the link is bad from the first packet: a fifth lost, a
    // tenth doubled, and delays uneven enough to swap packets.
    LinkConditions::Simulated() = {.lossChance = 0.2f, .delayMs = 5, .jitterMs = 20, .duplicateChance = 0.1f};
    Authenticate();
    ASSERT_EQ(Await(lobbies->CreateLobby(true)), Success);
    GuestsSitDown({11});

    std::vector<std::string> sent;
    std::vector<std::string> received;
    EXPECT_TRUE(Eventually([&] {
        // One numbered emote is sent per round, 100 in all. The number is part of the payload, so
        // comparing the two lists shows a lost, doubled or swapped call.
        if (const auto next = std::uint8_t(sent.size()); next < 100) {
            NetworkEmoteManager::Instance()->DoEmoteNetworked({BFM_Enums::CosmeticType::Emote, next});
            sent.push_back(ToWire(next, kHostClientId));
        }
        std::ranges::move(peers[0].TakeCalls(3297603128), std::back_inserter(received));
        return received.size() >= 100;
    }));
    EXPECT_EQ(received, sent);
}

TEST_F(OnlineLobbies, QuickJoinFindsOnlyItsBracketAndVersionAndPresentsTheLifeId)
{
    Authenticate();
    // Each of these lobbies differs from what a search in bracket 3 accepts in one entry: version,
    // "s" or bracket. The last is found in bracket 4, but its relay code leads nowhere.
    FriendOpens(false, {{"v", {"0.1 old", LobbyIndex::S5}}});
    FriendOpens(false, {{"s", {"1", LobbyIndex::N2}}});
    FriendOpens(false, {{"b", {"4", LobbyIndex::N1}}, {"j", {"dead"}}});
    for (const int bracket : {3, 4}) {
        EXPECT_EQ(Await(lobbies->QuickJoinLobby(bracket)), ErrorUnspecificed);
        EXPECT_FALSE(lobbies->HasLobby());
    }
    EXPECT_TRUE(service.Joined(Me(), {}).empty()) << "the lobby whose relay cannot be joined is left";
    Await(lobbies->ShutdownLobby(true));
    EXPECT_TRUE(service.Joined(Me(), {}).empty());

    const Lobby open = FriendOpens(false);
    EXPECT_EQ(Await(lobbies->QuickJoinLobby(3)), Success);
    EXPECT_EQ(lobbies->mLastLobbyId, open.id);
    // The host connects only after the game has joined, using the ticket that the latest
    // FriendOpens left behind.
    const std::unique_ptr<Transport> host = MakeRelayTransport(friendsTicket);
    ASSERT_TRUE(host->Open());
    std::string vouched;
    std::string heard;
    Eventually([&] {
        // What the relay vouches for is kept apart from what the client says itself: the first
        // must be the services' player id, the second a Hello with life id 7.
        for (const TransportEvent& event : host->Poll())
            (event.kind == TransportEvent::Kind::PeerVouched ? vouched : heard) += event.bytes;
        return !heard.empty();
    });
    EXPECT_EQ(vouched, ZRNetworkSceneManager::GetPlayerId());
    EXPECT_EQ(heard, ToWire(ToWire(peer::ToHost(peer::Hello{"7"}))));
}

TEST_F(OnlineLobbies, EachWayOfFailingToJoinByCodeHasItsResultAndLeavesTheLobby)
{
    Authenticate();
    const Lobby full = FriendOpens(true);
    // The host and three guests fill the four places.
    for (const char* guest : {"a", "b", "c"})
        service.JoinByCode(As(guest), {full.code});
    // The order of the checks shows in the mixed cases. A public lobby is refused by code as in
    // progress, and a lobby with "s" at 1 and an old version is also reported as in progress, not
    // as a mismatch.
    const std::pair<std::string, LobbyManager::LobbyResult> cases[] = {
        {"", ErrorLobbyNotFound},
        {"?", ErrorLobbyNotFound},
        {"AAAAAA", ErrorLobbyNotFound},
        {full.code, ErrorGameFull},
        {FriendOpens(false).code, ErrorGameInProgress},
        {FriendOpens(true, {{"s", {"1"}}, {"v", {"0.1 old"}}}).code, ErrorGameInProgress},
        {FriendOpens(true, {{"v", {"0.1 old"}}}).code, ErrorVersionMismatch},
        {FriendOpens(true, {{"e", {"1"}}}).code, ErrorVersionMismatch},
        {FriendOpens(true, {{"j", {"dead"}}}).code, ErrorUnspecificed},
    };
    for (const auto& [code, result] : cases) {
        EXPECT_EQ(Await(lobbies->JoinLobbyWithCode(code)), result) << code;
        EXPECT_FALSE(lobbies->HasLobby());
        EXPECT_TRUE(service.Joined(Me(), {}).empty());
    }
}

TEST_F(OnlineLobbies, ALobbyWhoseNetworkCannotStartIsLeft)
{
    Authenticate();
    const Task<LobbyManager::LobbyResult> creation = lobbies->CreateLobby(false);
    // The session ends before the creation has been waited for, so the lobby has no network to run
    // on. The last check waits because the service may hear of the leaving a little later.
    ZRNetworkSceneManager::EndSession();
    EXPECT_EQ(Await(creation), ErrorUnspecificed);
    EXPECT_FALSE(lobbies->HasLobby());
    EXPECT_TRUE(Eventually([&] { return service.Joined(Me(), {}).empty(); }));
}

TEST_F(OnlineLobbies, AReopenedLobbyHasANewRelayAndCanStillGoPublic)
{
    Authenticate();
    session->playerProfile.playerBracket = 5;
    ASSERT_EQ(Await(lobbies->CreateLobby(true)), Success);
    const std::string firstRelay = Held().data.at("j").value;
    // Marks the lobby as in progress, so that reopening has a state to undo.
    ASSERT_EQ(Await(lobbies->UpdateLobbyState(LobbyManager::LobbyState::InProgress)), Success);

    ASSERT_EQ(Await(lobbies->ReconnectToLobbyWithCode()), Success);
    EXPECT_NE(Held().data.at("j").value, firstRelay);
    GuestsSitDown({11});
    ASSERT_EQ(Await(lobbies->UpdateLobbyToPublic()), Success);
    // A search for bracket 5 with "s" at 0 must find this lobby, which proves that it is both
    // public and open again.
    EXPECT_EQ(service.QuickJoin(As("late"), {{{"5", LobbyIndex::N1}, {"0", LobbyIndex::N2}}}).id, Held().id);
}

TEST_F(OnlineLobbies, AMemberWaitsHalfAMinuteForTheHostToReopen)
{
    Authenticate();
    const Lobby lobby = FriendOpens(true);
    ASSERT_EQ(Await(lobbies->JoinLobbyWithCode(lobby.code)), Success);
    // Changes the "s" entry as the lobby's host would; 0 is open and 1 is in progress.
    const auto setState = [&](const char* state) {
        service.Update(As(lobby.hostId), {lobby.id, {}, {{"s", {state}}}});
    };
    std::vector<bool> answers;
    const Callback<bool> note{lobbies.Get(), [&](bool reopened) { answers.push_back(reopened); }};

    lobbies->WaitForLobbyOpen(note);
    // The lobby is still open from before when the wait begins, and that must not count. After 28
    // s there is no answer yet, and by 32 s the wait has given up with false.
    PassSeconds(4);
    setState("1");
    PassSeconds(24);
    EXPECT_EQ(answers, std::vector<bool>{}) << "open since before the match is not reopened";
    PassSeconds(4);
    EXPECT_EQ(answers, std::vector{false});

    // This wait begins with the lobby in progress, so the change to 0 is a real reopening and
    // answers true within three seconds.
    lobbies->WaitForLobbyOpen(note);
    PassSeconds(1);
    setState("0");
    PassSeconds(3);
    service.Delete(As(lobby.hostId), {lobby.id});
    // With the lobby deleted, the answer is false within a second instead of after the half
    // minute.
    lobbies->WaitForLobbyOpen(note);
    PassSeconds(1);
    EXPECT_EQ(answers, (std::vector{false, true, false}));
}

} // namespace
} // namespace game

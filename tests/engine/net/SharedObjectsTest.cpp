/*
 * Plays a host and two clients in one process, each in a world of its own, joined by an in-memory
 * network and driven by one shared clock. A test acts on one peer, runs some frames so that
 * messages cross, and compares the lines that each peer's components and notices have gathered,
 * which checks order as well as content. The host has client id 0 and joiners count up from 1 in
 * the order they join. The last tests replace a client with a raw peer that can send malformed or
 * forbidden messages.
 */
#include "engine/core/Time.h"
#include "engine/net/messages/FixedText.h"
#include "engine/net/shared/NetworkManager.h"
#include "support/MemoryNetwork.h"
#include "support/RawPeer.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Writes down its spawns, incoming calls and value changes as lines in one list, so that a single
// comparison shows how the different kinds were ordered among each other.
class Noticeboard final : public NetworkComponent {
public:
    static constexpr std::uint32_t kAskId = 1;
    static constexpr std::uint32_t kTellId = 3;

    /// When above 0, the host sets it and tells it from its spawn hook.
    int mOpeningNumber = 0;

    // In the arguments a flag that says whether the text is present stands between the number and
    // the text; the raw peer below builds them by hand.
    ServerCall<int, Present<FixedText>> Ask{this, kAskId, &Noticeboard::OnAsked};
    // Shares its handler with Ask but is accepted from the owner of the object alone.
    ServerCall<int, Present<FixedText>> AskAsOwner{this, 2, &Noticeboard::OnAsked, Caller::Owner};
    ClientCall<int> Tell{this, kTellId, &Noticeboard::OnTold};
    NetworkVariable<int> number{this};
    NetworkList<int> list{this};
    Callback<> whenTold;

    // Empties the list as well, so the next check sees just what came since.
    Lines TakeHeard() { return std::exchange(mHeard, {}); }

private:
    void OnCreate() override
    {
        // Listening starts at creation, before the spawn, so a change reported ahead of the spawn
        // hook would show up as a line before "spawn".
        number.OnChange.Add(this, [this](int from, int to) { Hear(fmt::format("{} to {}", from, to)); });
        list.OnChange.Add(this, [this](const NetworkListEvent<int>& change) {
            // Indexed by the numeric value of the change's kind, so the order must match that
            // enumeration.
            constexpr std::array kKinds{"add", "remove", "value", "clear"};
            Hear(fmt::format("{} {}", kKinds[int(change.kind)], change.value));
        });
    }
    void OnSpawn() override
    {
        // Records the values as they stand when the hook runs, which shows whether they arrived in
        // time.
        Hear(fmt::format("spawn {} [{}]", number.Get(), fmt::join(list, " ")));
        if (IsHost() && mOpeningNumber > 0) {
            Tell(mOpeningNumber);
            list.Add(mOpeningNumber);
        }
    }
    void OnAsked(ClientId sender, int value, const FixedText& text)
    {
        Hear(fmt::format("{} asks {} {}", sender, value, text.Text()));
    }
    void OnTold(int value)
    {
        Hear(fmt::format("told {}", value));
        // Comes after the line is stored, because a test lets this callback shut the network down.
        whenTold();
    }
    void Hear(std::string line) { mHeard.push_back(std::move(line)); }

    Lines mHeard;
};
BOOST_DESCRIBE_STRUCT(Noticeboard, (NetworkComponent), (mOpeningNumber))
REGISTER_COMPONENT(Noticeboard)

class SharedObjects : public WorldTest {
protected:
    // One running program: its own world with a network manager and a noticeboard that exists from
    // the start. Clock and assets are shared with the other peers and must outlive it.
    struct Peer {
        Peer(const Clock& clock, InlineAssets& assets) : world(&clock)
        {
            world.Assets().SetSource(&assets);
            network = Instantiate(world.Assets().LoadTemplate("Network"))->GetComponent<NetworkManager>();
            board = Instantiate(world.Assets().LoadTemplate("Board"))->GetComponent<Noticeboard>();
            network->OnClientConnected.Add(network.Get(), [this](ClientId id) { Note("connected", id); });
            network->OnClientDisconnected.Add(network.Get(), [this](ClientId id) { Note("disconnected", id); });
            network->OnSceneEvent.Add(network.Get(),
                                      [this](NetworkSceneEvent kind, const auto&) { sceneEvent = kind; });
        }

        void Note(const char* what, ClientId id) { notices.push_back(fmt::format("{} {}", what, id)); }

        std::vector<Ref<Noticeboard>> Players() const
        {
            auto players = world.FindComponents<Noticeboard>(Search::IncludeInactive);
            // The board of the scene is a Noticeboard too, so the name tells the player objects
            // apart.
            std::erase_if(players, [](const Noticeboard* found) { return found->Name() != "Player"; });
            return players;
        }

        std::vector<ClientId> PlayerOwners() const
        {
            std::vector<ClientId> owners;
            for (const Noticeboard* player : Players())
                owners.push_back(player->OwnerClientId());
            return owners;
        }

        World world;
        Ref<NetworkManager> network;
        Ref<Noticeboard> board;
        Lines notices;
        std::optional<NetworkSceneEvent> sceneEvent;
    };

    void SetUp() override
    {
        assets.Add("Network", "NetworkManager: {playerTemplate: Player}");
        assets.Add("Board", "Noticeboard: {}");
        assets.Add("Player", "Noticeboard: {}");
        assets.Add("Arena", "children: {First: {Noticeboard: {openingNumber: 7}},"
                            "           Second: {active: false, Noticeboard: {openingNumber: 8}}}");
        // All three worlds exist from here on, but just the host is started; clients come in
        // through Join.
        for (auto* peer : {&host, &ann, &bob})
            *peer = std::make_unique<Peer>(clock, assets);
        host->network->SetApproval([](const ApprovalRequest& request, ApprovalResponse& response) {
            response = {request.payload != "gatecrasher", true};
        });
        host->world.MakeCurrent();
        host->network->SetTransport(wires.Host());
        ASSERT_TRUE(host->network->StartHost());
    }

    // Advances the shared clock once per frame and then runs the given peers in order. A peer left
    // out stands still, which is how a test makes one lag behind.
    void Run(std::initializer_list<Peer*> peers, int frames = 8)
    {
        for (int frame = 0; frame < frames; ++frame) {
            clock.Advance(kFrameSeconds);
            Time::BeginFrame();
            for (Peer* peer : peers)
                peer->world.RunFrame();
        }
    }
    void RunAll() { Run({host.get(), ann.get(), bob.get()}); }

    void Join(Peer& peer, std::string payload = {})
    {
        // The transport has to be there before StartClient, which fails without one, and the
        // payload is what the host's approval looks at.
        peer.network->SetTransport(wires.Client());
        peer.network->SetConnectionPayload(std::move(payload));
        ASSERT_TRUE(peer.network->StartClient());
        RunAll();
    }

    // Gives ann id 1 and bob id 2, on which the tests rely. Just the boards and notices are
    // emptied: player objects keep their "spawn 0 []" line.
    void JoinBoth()
    {
        Join(*ann);
        Join(*bob);
        for (Peer* peer : {host.get(), ann.get(), bob.get()}) {
            peer->board->TakeHeard();
            peer->notices.clear();
        }
    }

    MemoryNetwork wires;
    std::unique_ptr<Peer> host, ann, bob;
};

TEST_F(SharedObjects, AClientHasTheValuesBeforeItsHookAndEveryPlayerObject)
{
    // Set before anyone joins, so ann must find 5 and 9 in her spawn hook and hear no separate
    // changes.
    host->board->number.Set(5);
    host->board->list.Add(9);
    Join(*ann);
    Join(*bob, "gatecrasher");

    EXPECT_EQ(host->board->TakeHeard(), (Lines{"spawn 0 []", "0 to 5", "add 9"}));
    EXPECT_EQ(ann->board->TakeHeard(), (Lines{"spawn 5 [9]"}));
    EXPECT_EQ(ann->PlayerOwners(), (std::vector<ClientId>{0, 1}));
    EXPECT_FALSE(ann->board->IsOwner());
    EXPECT_TRUE(ann->Players()[1]->IsOwner());
    EXPECT_EQ(host->notices, (Lines{"connected 0", "connected 1"}));
    EXPECT_EQ(ann->notices, (Lines{"connected 1"}));

    // A refused client hears of the loss under id 0, the host's, and stops listening.
    EXPECT_EQ(bob->notices, (Lines{"disconnected 0"}));
    EXPECT_FALSE(bob->network->IsListening());
    EXPECT_EQ(host->network->ConnectedClientIds(), (std::vector<ClientId>{0, 1}));
}

TEST_F(SharedObjects, CallsAndChangesKeepTheirOrderAndReachOnlyTheirTargets)
{
    JoinBoth();
    // Neither stopped time nor an inactive object may hold messages back.
    Time::SetScale(0);
    ann->board->Object().SetActive(false);
    Noticeboard& board = *host->board;
    board.Tell(1);
    board.number.Set(2);
    // Setting the same value again is no change, so one "0 to 2" is expected.
    board.number.Set(2);
    board.list.Add(3);
    // Goes to client 2, bob, so "told 4" appears in his list alone, in its place between the two
    // list changes.
    board.Tell.To(std::array<ClientId, 1>{2}, 4);
    board.list.Set(0, 5);
    board.list.RemoveAt(0);
    // The host hears its own changes at once, but its own call "told 1" not until frames run.
    EXPECT_EQ(board.TakeHeard(), (Lines{"0 to 2", "add 3", "value 5", "remove 5"}));
    bob->board->Ask(6, FixedText("please"));
    RunAll();

    EXPECT_EQ(board.TakeHeard(), (Lines{"told 1", "2 asks 6 please"}));
    EXPECT_EQ(ann->board->TakeHeard(), (Lines{"told 1", "0 to 2", "add 3", "value 5", "remove 5"}));
    EXPECT_EQ(bob->board->TakeHeard(), (Lines{"told 1", "0 to 2", "add 3", "told 4", "value 5", "remove 5"}));
}

TEST_F(SharedObjects, AClientCannotWriteOrCallForAnotherOwner)
{
    JoinBoth();
    ann->board->number.Set(3);
    ann->board->Tell(3);
    // Index 1 is ann's player on every peer. Her call gets through, while bob's on the same object
    // is dropped.
    ann->Players()[1]->AskAsOwner(1, FixedText("mine"));
    bob->Players()[1]->AskAsOwner(2, FixedText("not mine"));
    RunAll();

    EXPECT_EQ(ann->board->TakeHeard(), Lines{});
    EXPECT_EQ(host->board->TakeHeard(), Lines{});
    EXPECT_EQ(host->Players()[1]->TakeHeard(), (Lines{"spawn 0 []", "1 asks 1 mine"}));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(SharedObjects, ALeaversObjectIsDestroyedOrPassesToTheHost)
{
    JoinBoth();
    // Index 2 is bob's player, which is to stay when he goes. Ann's has no such mark and is
    // destroyed with her leaving.
    host->Players()[2]->KeepWhenOwnerLeaves();
    ann->network->Shutdown();
    RunAll();
    EXPECT_EQ(bob->PlayerOwners(), (std::vector<ClientId>{0, 2}));
    EXPECT_EQ(ann->PlayerOwners(), std::vector<ClientId>{});
    EXPECT_EQ(ann->notices, Lines{});

    // She comes back as client 3, since id 1 is not given out again. When bob then leaves, his
    // player passes to the host, hence the owners 0, 0 and 3.
    Join(*ann);
    bob->network->Shutdown();
    RunAll();
    EXPECT_EQ(ann->PlayerOwners(), (std::vector<ClientId>{0, 0, 3}));
    EXPECT_EQ(host->PlayerOwners(), (std::vector<ClientId>{0, 0, 3}));
    EXPECT_EQ(host->notices, (Lines{"disconnected 1", "connected 3", "disconnected 2"}));
}

TEST_F(SharedObjects, ASceneLoadsEverywhereAndALeaverDoesNotHoldItUp)
{
    JoinBoth();
    EXPECT_EQ(ann->network->LoadScene("Arena"), SceneLoadStart::NotHost);
    EXPECT_EQ(host->network->LoadScene("Nowhere"), SceneLoadStart::InvalidSceneName);
    EXPECT_EQ(host->network->LoadScene("Arena"), SceneLoadStart::Started);
    // Bob runs no frames here, so the load cannot finish everywhere and a second one is turned
    // away, though ann has already loaded her scene.
    Run({host.get(), ann.get()}, 20);
    EXPECT_EQ(host->network->LoadScene("Arena"), SceneLoadStart::LoadInProgress);
    EXPECT_EQ(ann->sceneEvent, NetworkSceneEvent::LoadedHere);

    // With client 2 cut off, the load waits just for those who remain and completes.
    wires.Cut(2);
    Run({host.get(), ann.get()});
    EXPECT_EQ(host->sceneEvent, NetworkSceneEvent::LoadedEverywhere);
    EXPECT_EQ(ann->sceneEvent, NetworkSceneEvent::LoadedEverywhere);
    const auto heardBy = [&](const char* name) {
        return ann->world.Find(name, Search::IncludeInactive)->GetComponent<Noticeboard>()->TakeHeard();
    };
    // What the host's spawn hook did reaches ann in two ways: the list entry is already there at
    // her spawn, and the call follows it. This holds for the inactive object too.
    EXPECT_EQ(heardBy("First"), (Lines{"spawn 0 [7]", "told 7"}));
    EXPECT_EQ(heardBy("Second"), (Lines{"spawn 0 [8]", "told 8"}));

    host->network->Shutdown();
    RunAll();
    EXPECT_EQ(ann->Players().size(), 2u) << "the results are still on show";
    // Player objects outlast the end of the session and go when ann loads a scene on her own.
    ann->world.LoadScene("Arena");
    RunAll();
    EXPECT_EQ(ann->Players().size(), 0u);
}

TEST_F(SharedObjects, ValuesOutliveTheHostUntilTheNextStart)
{
    JoinBoth();
    host->board->list.Add(4);
    RunAll();
    host->network->Shutdown();
    RunAll();
    EXPECT_EQ(host->notices, Lines{});
    EXPECT_EQ(ann->notices, (Lines{"disconnected 0"}));
    EXPECT_EQ(ann->board->list.Items(), std::vector{4});

    ann->world.MakeCurrent();
    ASSERT_TRUE(ann->network->StartHost());
    // The first line dates from the session before. Starting anew clears the old list before the
    // spawn hook, which therefore sees empty values.
    EXPECT_EQ(ann->board->TakeHeard(), (Lines{"add 4", "clear 0", "spawn 0 []"}));
    EXPECT_TRUE(ann->board->IsOwner());
    // Bob's transport went with the session that ended. A client needs a new one, whereas ann
    // could start as host without.
    EXPECT_FALSE(bob->network->StartClient()) << "it has no transport";
}

TEST_F(SharedObjects, NothingIsDeliveredAfterAShutdownInAHandlerOrToADestroyedComponent)
{
    JoinBoth();
    // The first call shuts the network down from inside its own handler, so the second, already
    // sent, must not be delivered.
    for (Peer* peer : {host.get(), ann.get()})
        peer->board->whenTold = {peer->network.Get(), &NetworkManager::Shutdown};
    // Calls for this board are still to come and will find no component at bob's end.
    bob->world.DestroyNow(bob->board->Object());
    host->board->Tell(1);
    host->board->Tell(2);
    // The host's own handler will shut its network down as well, so the calls are flushed by hand
    // before the frames run.
    host->world.On(FramePhase::Flush).Raise();
    RunAll();

    EXPECT_EQ(host->board->TakeHeard(), (Lines{"told 1"}));
    EXPECT_EQ(ann->board->TakeHeard(), (Lines{"told 1"}));
    EXPECT_EQ(ann->notices, Lines{});
}

TEST_F(SharedObjects, AHostilePeersCallsAreDroppedAndTheOthersPlayOn)
{
    Join(*ann);
    RawPeer hostile(wires.Client(), "");
    // The raw peer belongs to no world and is pumped by hand, in turn with the frames, until its
    // joining is through.
    for (int turn = 0; turn < 3; ++turn) {
        hostile.Pump();
        RunAll();
    }
    host->board->TakeHeard();
    // The number comes from what the host told the peer, so the calls below reach a real
    // component.
    const std::uint16_t board = hostile.components.at("Noticeboard");
    const std::string good = ToWire(1, true, FixedText("hi"));

    // Sends every proper prefix of a good call, from no bytes to one byte short, so that reading
    // stops at each possible place.
    for (std::size_t length = 0; length < good.size(); ++length)
        hostile.Send(peer::Call{board, Noticeboard::kAskId, good.substr(0, length)});
    // These have the right call but wrong arguments, among them a byte too many, an absent text, a
    // flag of 2 that is neither true nor false, and text lengths of -1 and 1 << 30 with nothing
    // behind them.
    for (const std::string& arguments :
         {good + "x", ToWire(1, false), ToWire(1, std::uint8_t(2), FixedText("hi")), ToWire(1, true, -1),
          ToWire(1, true, 1 << 30), ToWire(1, true, 30) + std::string(30, 'x')})
        hostile.Send(peer::Call{board, Noticeboard::kAskId, arguments});
    // From here on the messages themselves are out of place: an unknown call, an unknown
    // component, a call meant for clients, a repeated handshake, a change that is the host's to
    // make, and plain noise.
    hostile.Send(peer::Call{board, 999, good});
    hostile.Send(peer::Call{999, Noticeboard::kAskId, good});
    hostile.Send(peer::Call{board, Noticeboard::kTellId, ToWire(1)});
    hostile.Send(peer::Hello{});
    hostile.Send(peer::Synchronised{});
    hostile.SendPacket(ToWire(ToWire(peer::ToClient(peer::Change{board, 0, ToWire(66)}))));
    hostile.SendPacket("\xff\xff short");
    // A good call at the end shows that the bad ones were dropped one by one, without ending the
    // connection or disturbing ann.
    hostile.Send(peer::Call{board, Noticeboard::kAskId, good});
    ann->board->Ask(2, FixedText("still here"));
    RunAll();

    EXPECT_EQ(host->board->TakeHeard(), (Lines{"2 asks 1 hi", "1 asks 2 still here"}));
    EXPECT_EQ(host->notices, (Lines{"connected 0", "connected 1", "connected 2"}));
    EXPECT_EQ(host->PlayerOwners(), (std::vector<ClientId>{0, 1, 2}));
}

TEST_F(SharedObjects, APeerThatSendsNonsenseWithoutEndCannotFillTheLog)
{
    RawPeer hostile(wires.Client(), "");
    for (int turn = 0; turn < 3; ++turn) {
        hostile.Pump();
        RunAll();
    }
    const std::uint16_t board = hostile.components.at("Noticeboard");
    int told = 0;
    Log::Listen([&told](Severity, std::string_view text) { told += text.starts_with("NetworkManager: dropped"); });
    for (int message = 0; message < 5000; ++message)
        hostile.Send(peer::Call{board, Noticeboard::kAskId, "x"});
    RunAll();
    // The listener refers to the local counter, so it is taken away before the counter goes out of
    // scope.
    Log::Listen({});

    // The first twenty one by one, and then the hundredth and the thousandth.
    EXPECT_EQ(told, 22);
}

TEST_F(SharedObjects, APeerThatWasNotApprovedCallsNothing)
{
    RawPeer refused(wires.Client(), "gatecrasher");
    refused.Pump();
    refused.Send(peer::Synchronised{});
    // Guesses 1 as the component, and the arguments are well formed, so it is the missing approval
    // that must stop the call.
    refused.Send(peer::Call{1, Noticeboard::kAskId, ToWire(1, true, FixedText("hi"))});
    // A second greeting with another payload must not bring a second chance at approval.
    refused.Send(peer::Hello{"somebody else"});
    RunAll();
    // Pumped once more to let the peer notice that the host has ended its connection.
    refused.Pump();

    EXPECT_EQ(host->board->TakeHeard(), (Lines{"spawn 0 []"}));
    EXPECT_EQ(host->network->ConnectedClientIds(), std::vector<ClientId>{0});
    EXPECT_EQ(host->PlayerOwners(), std::vector<ClientId>{0});
    EXPECT_TRUE(refused.lost);
}

} // namespace
} // namespace engine

#include "engine/net/shared/NetworkManager.h"
#include "fuzz/FuzzTarget.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/NoInputTimerManager.h"
#include "game/match/GameStartData.h"
#include "game/match/PlayManager.h"
#include "game/online/records/ShortVector3.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/bots/BotGPT.h"
#include "game/ui/navigation/NavigationManager.h"
#include "support/MemoryNetwork.h"
#include "support/PackedContentTest.h"

namespace fuzz {
namespace {

using namespace engine;
using game::NetworkPlayerInfo;
using game::PlayManager;
using game::ZRNetworkSceneManager;

constexpr std::uint32_t kAddPlayerInfo = 2455021496;
constexpr std::uint32_t kFinishLoading = 7001;
constexpr std::uint32_t kAllPlayersLoaded = 7002;
constexpr std::uint32_t kShoot = 778359600;
constexpr std::uint32_t kTargetKilled = 832493154;
constexpr std::uint32_t kShowEmoji = 1685606678;
constexpr std::uint32_t kReportScore = 7003;
constexpr int kGuestLifeId = 11;
/// A call is handled, and what its handler says is sent, within the frame that it arrives in.
constexpr int kFramesAnInput = 1;
constexpr double kSecondsToBegin = 60;
constexpr int kFramesOfBotPlay = 400;
/// The round's clock stands here.
constexpr std::uint8_t kSecondsLeft = 30;

/// The wires and the matches outlive the other statics, since the end of the process would otherwise tear down a
/// world. Each set of wires is kept, since the ends of an older one may still call on it.
std::vector<std::unique_ptr<MemoryNetwork>>& AllWires()
{
    static auto& wires = *new std::vector<std::unique_ptr<MemoryNetwork>>(1);
    return wires;
}

MemoryNetwork& Wires()
{
    if (!AllWires().back())
        AllWires().back() = std::make_unique<MemoryNetwork>();
    return *AllWires().back();
}

/// Wires on which the next client is client 1 again.
void NewWires()
{
    AllWires().emplace_back();
}

/// Which end of the wires the game's network takes: the host's, or else a client's.
bool gGameHosts = true;

/// Puts the game's network on wires whose other ends this process holds.
class FuzzedWire final : public Component {
    void OnCreate() override
    {
        GetComponent<NetworkManager>()->SetTransport(gGameHosts ? Wires().Host() : Wires().Client());
    }
};
BOOST_DESCRIBE_STRUCT(FuzzedWire, (Component), ())
REGISTER_COMPONENT(FuzzedWire)

/// Client 1, which joins as the game's own client would, and then says whatever the fuzzer wants. It knows each shared
/// component by its class name, and its own seat's as "Player".
class Guest {
public:
    Guest() : mTransport(Wires().Client()) { mTransport->Open(); }

    void SendPacket(std::string bytes) { mTransport->Send(kHostClientId, std::move(bytes)); }
    static std::string Message(const peer::ToHost& message) { return ToWire(ToWire(message)); }
    template <class... Args>
    std::string CallOf(const std::string& typeName, std::uint32_t callId, const Args&... arguments) const
    {
        return Message(peer::Call{components.at(typeName), callId, ToWire(arguments...)});
    }

    void Pump()
    {
        for (const TransportEvent& event : mTransport->Poll()) {
            lost = lost || event.kind == TransportEvent::Kind::Lost;
            if (event.kind == TransportEvent::Kind::Connected) {
                id = event.peer;
                SendPacket(Message(peer::Hello{std::to_string(kGuestLifeId)}));
            }
            for (WireReader reader(event.bytes); !reader.AtEnd();)
                Hear(FromWire<peer::ToClient>(reader.Read<std::string>()));
            if (event.kind == TransportEvent::Kind::Packet)
                heard.push_back(event.bytes);
        }
    }

    ClientId id = kHostClientId;
    /// Every packet from the host, in order.
    std::vector<std::string> heard;
    std::map<std::string, std::uint16_t> components;
    bool lost = false;

private:
    void Hear(const peer::ToClient& message)
    {
        if (const auto* welcome = std::get_if<peer::Welcome>(&message)) {
            Learn(welcome->components);
            SendPacket(Message(peer::Synchronised{}));
        } else if (const auto* spawn = std::get_if<peer::Spawn>(&message)) {
            Learn(spawn->components);
        } else if (const auto* load = std::get_if<peer::LoadScene>(&message)) {
            Learn(load->components);
            SendPacket(Message(peer::SceneLoaded{}));
        }
    }

    void Learn(const std::vector<peer::Snapshot>& snapshots)
    {
        for (const peer::Snapshot& snapshot : snapshots) {
            if (!snapshot.typeName.empty())
                components[snapshot.typeName] = snapshot.component;
            else if (snapshot.owner == id)
                components["Player"] = snapshot.component;
        }
    }

    std::unique_ptr<Transport> mTransport;
};

/// The real game scene, hosted by this process, with the guest in seat 2 and three bots, which hold their fire. It is
/// made once, since a match takes seconds to set up, and it plays one endless round.
class HostedMatch final : public PackedContentTest {
public:
    HostedMatch()
    {
        assets.Add("online/network_manager", "{NetworkManager: {playerTemplate: online/player}, FuzzedWire: {}}");
        Spawn("StandAloneStart: {gameManagerTemplate: /managers/game_manager, levels: [1, 1]}");
        Require(RunUntil([] { return NetworkManager::Instance() && NetworkManager::Instance()->IsListening(); }),
                "the match is hosted");
        guest.emplace();
        Require(RunUntil([this] { return Pumped() && guest->components.contains("ZRNetworkSceneManager"); }),
                "the guest is let in");
        guest->SendPacket(guest->CallOf("ZRNetworkSceneManager", kAddPlayerInfo, NetworkPlayerInfo{.mName = "guest"}));
        Require(RunUntil([this] { return Pumped() && PlayManager::Instance && guest->components.contains("Player"); }),
                "the guest has a seat");
        game::BotGPT::Instance->BlockAIActions = true;
        guest->SendPacket(guest->CallOf("PlayManager", kFinishLoading));
        Require(RunUntil([this] { return Pumped() && Playing(); }, kSecondsToBegin), "the match begins");
        Log::Redirect([](Severity, std::string_view) {});
    }

    bool Playing() const
    {
        const Ref<PlayManager>& match = PlayManager::Instance;
        return match && match->IsEnabled() && match->IsGameInProgress();
    }

    /// The guest's part in a sound match, from which the fuzzer starts.
    FuzzTarget::Seeds Seeds() const
    {
        // A `Present` argument comes behind a flag that says so.
        const game::ShortVector3 aim{Vec3(0, 2, 10)};
        return {guest->CallOf("Player", kShoot, true, aim),
                guest->CallOf("NetworkTargetSyncController", kTargetKilled, std::uint16_t(0), std::uint8_t(2)),
                guest->CallOf("NetworkEmoteManager", kShowEmoji, std::uint8_t(0), ClientId(1)),
                guest->CallOf("PlayManager", kReportScore, std::int32_t(900), std::uint8_t(2)),
                guest->CallOf("PlayManager", kFinishLoading) + Guest::Message(peer::SceneLoaded{})};
    }

    void Hear(std::string bytes)
    {
        guest->SendPacket(std::move(bytes));
        PlayManager::Instance->timeLeftCounter.Set(kSecondsLeft);
        // The host's own player is never idle, or the game would take them home after some minutes.
        if (const Ref<game::NoInputTimerManager> timers = game::NoInputTimerManager::Instance())
            timers->ResetTimer();
        for (int frame = 0; frame < kFramesAnInput; ++frame) {
            Step();
            Pumped();
        }
    }

    std::optional<Guest> guest;

private:
    void TestBody() override {}

    bool Pumped()
    {
        if (guest)
            guest->Pump();
        return true;
    }
};

/// What a real host said to its guest: up to the start of play, and then during it.
struct Recording {
    std::vector<std::string> setUp;
    std::vector<std::string> play;
};

/// A real match recorded from the guest's side, made once per process.
const Recording& HostTalk()
{
    static const Recording recording = [] {
        HostedMatch match;
        Recording made{std::exchange(match.guest->heard, {})};
        for (const std::string& seed : match.Seeds())
            match.Hear(seed);
        // The bots shoot, hit, kill and take power-ups, and the host tells the guest of it.
        game::BotGPT::Instance->BlockAIActions = false;
        for (int frame = 0; frame < kFramesOfBotPlay; ++frame)
            match.Hear({});
        made.play = std::exchange(match.guest->heard, {});
        return made;
    }();
    return recording;
}

/// The real game scene on a client of a host whose part the fuzzer plays. The client joins as a guest of the recorded
/// match, and then hears whatever the fuzzer says in the host's name.
class JoinedMatch final : public PackedContentTest {
public:
    JoinedMatch()
    {
        const Recording& talk = HostTalk();
        // The recording names the guest by its id.
        NewWires();
        gGameHosts = false;
        mHost = Wires().Host();
        mHost->Open();
        assets.Add("online/network_manager", "{NetworkManager: {playerTemplate: online/player}, FuzzedWire: {}}");
        game::NavigationManager::SetNodeDataSpecificKey(game::NodeKey::GameStartData, game::GameStartData{{1, 1}});
        Spawn("StandAloneStart: {gameManagerTemplate: /managers/game_manager, levels: [1, 1]}");
        Require(RunUntil([] { return bool(game::GameManager::Instance()); }), "the game starts");
        // Before the game scene starts, so that it joins a match rather than host one.
        ZRNetworkSceneManager::StartSession();
        Require(NetworkManager::Instance()->StartClient(), "the client starts");
        Require(RunUntil([this] { return Listened() && mClient != kHostClientId && PlayManager::Instance; }),
                "the game scene loads");
        // The host says that all have loaded only once this client has said so too.
        std::vector<std::string> allLoaded;
        std::vector<std::string> before;
        for (const std::string& packet : talk.setUp) {
            for (WireReader reader(packet); !reader.AtEnd();) {
                const std::string message = reader.Read<std::string>();
                const auto heard = FromWire<peer::ToClient>(message);
                const auto* call = std::get_if<peer::Call>(&heard);
                (call && call->id == kAllPlayersLoaded ? allLoaded : before).push_back(ToWire(message));
            }
        }
        for (std::string& message : before)
            Hear(std::move(message));
        // As the navigation says once a scene has loaded with its peers.
        game::CentralDispatch::OnSceneLoadFinished.Raise();
        Require(RunUntil([this] { return Listened() && mLoaded; }, kSecondsToBegin), "the client loads");
        for (std::string& message : allLoaded)
            Hear(std::move(message));
        Require(RunUntil([this] { return Listened() && Playing(); }, kSecondsToBegin), "the match begins");
        Log::Redirect([](Severity, std::string_view) {});
    }

    ~JoinedMatch() override { gGameHosts = true; }

    /// Whatever the host says of the round, it may also take the client out of the match, or end the session.
    static bool Joined()
    {
        return PlayManager::Instance && NetworkManager::Instance() && NetworkManager::Instance()->IsListening();
    }

    static bool Playing()
    {
        const Ref<PlayManager>& match = PlayManager::Instance;
        return match && match->IsEnabled() && match->IsGameInProgress();
    }

    void Hear(std::string bytes)
    {
        mHost->Send(mClient, std::move(bytes));
        if (const Ref<game::NoInputTimerManager> timers = game::NoInputTimerManager::Instance())
            timers->ResetTimer();
        for (int frame = 0; frame < kFramesAnInput; ++frame) {
            Step();
            Listened();
        }
    }

private:
    void TestBody() override {}

    /// Takes the client's id from its first word, and notes when it has loaded.
    bool Listened()
    {
        for (const TransportEvent& event : mHost->Poll()) {
            if (event.kind != TransportEvent::Kind::Packet)
                continue;
            mClient = event.peer;
            for (WireReader reader(event.bytes); !reader.AtEnd();) {
                const auto message = FromWire<peer::ToHost>(reader.Read<std::string>());
                const auto* call = std::get_if<peer::Call>(&message);
                mLoaded = mLoaded || (call && call->id == kFinishLoading);
            }
        }
        return true;
    }

    std::unique_ptr<Transport> mHost;
    ClientId mClient = kHostClientId;
    bool mLoaded = false;
};

/// Should what the guest says end the match all the same, the next input finds a new one.
HostedMatch& Match()
{
    static std::unique_ptr<HostedMatch>& match = *new std::unique_ptr<HostedMatch>;
    if (match && !match->Playing())
        match.reset();
    if (!match)
        match = std::make_unique<HostedMatch>();
    return *match;
}

FuzzTarget::Seeds Seeds()
{
    return Match().Seeds();
}

/// A bad message is dropped and perhaps logged, so only a crash is a finding.
void Read(std::string_view bytes)
{
    Match().Hear(std::string(bytes));
}

const FuzzTarget kMatchMessages("match-messages", &Seeds, &Read, true);

JoinedMatch& Joined()
{
    static std::unique_ptr<JoinedMatch>& match = *new std::unique_ptr<JoinedMatch>;
    if (match && !match->Joined())
        match.reset();
    if (!match)
        match = std::make_unique<JoinedMatch>();
    return *match;
}

/// What the recorded host said, from the welcome on.
FuzzTarget::Seeds SeedsForClients()
{
    FuzzTarget::Seeds seeds = HostTalk().setUp;
    seeds.insert(seeds.end(), HostTalk().play.begin(), HostTalk().play.end());
    return seeds;
}

void ReadOnClient(std::string_view bytes)
{
    Joined().Hear(std::string(bytes));
}

const FuzzTarget kMatchMessagesToClients("match-messages-to-clients", &SeedsForClients, &ReadOnClient, true);

} // namespace
} // namespace fuzz

#include "engine/net/shared/NetworkManager.h"
#include "fuzz/FuzzTarget.h"
#include "game/app/NoInputTimerManager.h"
#include "game/match/PlayManager.h"
#include "game/online/records/ShortVector3.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/playfield/bots/BotGPT.h"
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
constexpr std::uint32_t kShoot = 778359600;
constexpr std::uint32_t kTargetKilled = 832493154;
constexpr std::uint32_t kShowEmoji = 1685606678;
constexpr std::uint32_t kReportScore = 7003;
constexpr int kGuestLifeId = 11;
/// A call is handled, and what its handler says is sent, within the frame that it arrives in.
constexpr int kFramesAnInput = 1;
constexpr double kSecondsToBegin = 60;
/// The round's clock stands here.
constexpr std::uint8_t kSecondsLeft = 30;

/// The wires and the match outlive the other statics, since the end of the process would otherwise tear down a world.
MemoryNetwork& Wires()
{
    static MemoryNetwork& wires = *new MemoryNetwork;
    return wires;
}

/// Puts the host of the match on wires whose other ends this process holds.
class FuzzedWire final : public Component {
    void OnCreate() override { GetComponent<NetworkManager>()->SetTransport(Wires().Host()); }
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
        }
    }

    ClientId id = kHostClientId;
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

} // namespace
} // namespace fuzz

#include "engine/core/Time.h"
#include "engine/net/shared/NetworkManager.h"
#include "fuzz/FuzzTarget.h"
#include "game/online/records/NetworkPlayerInfo.h"
#include "game/online/records/ShortVector3.h"
#include "support/MemoryNetwork.h"
#include "support/WorldTest.h"

namespace fuzz {
namespace {

using namespace engine;
using game::NetworkPlayerInfo;
using game::ShortVector3;

constexpr int kFramesToSettle = 4;
constexpr double kFrameSeconds = 0.025;

/// Shares every kind of thing that a match does.
class Sampler final : public NetworkComponent {
public:
    ServerCall<NetworkPlayerInfo, Present<ShortVector3>, bool> Ask{this, 1, &Sampler::OnAsked};
    ClientCall<ClientId, Present<std::vector<int>>> Tell{this, 2, &Sampler::OnTold};
    NetworkVariable<std::int32_t> number{this};
    NetworkList<NetworkPlayerInfo> players{this};

private:
    void OnAsked(ClientId, const NetworkPlayerInfo& player, const ShortVector3&, bool) { players.Add(player); }
    void OnTold(ClientId, const std::vector<int>&) {}
};
BOOST_DESCRIBE_STRUCT(Sampler, (NetworkComponent), ())
REGISTER_COMPONENT(Sampler)

/// One end of a session, whose other end says whatever the fuzzer wants.
struct Peer {
    explicit Peer(std::unique_ptr<Transport> transport)
    {
        static InlineAssets assets = [] {
            InlineAssets made;
            made.Add("Network", "NetworkManager: {playerTemplate: Sampler}");
            made.Add("Sampler", "Sampler: {}");
            return made;
        }();
        world.Assets().SetSource(&assets);
        network = Instantiate(world.Assets().LoadTemplate("Network"))->GetComponent<NetworkManager>();
        sampler = Instantiate(world.Assets().LoadTemplate("Sampler"))->GetComponent<Sampler>();
        network->SetTransport(std::move(transport));
    }

    void Settle()
    {
        for (int frame = 0; frame < kFramesToSettle; ++frame) {
            clock.Advance(kFrameSeconds);
            Time::BeginFrame();
            world.RunFrame();
        }
    }

    ManualClock clock{DateTime{}};
    World world{&clock};
    Ref<NetworkManager> network;
    Ref<Sampler> sampler;
};

std::string FromClient(const peer::ToHost& message)
{
    return ToWire(ToWire(message));
}

/// What a sound client says, and all that a sound host says to it.
FuzzTarget::Seeds Seeds()
{
    const std::string greeting = FromClient(peer::Hello{"ann"}) + FromClient(peer::Synchronised{}) +
                                 FromClient(peer::Call{1, 1, ToWire(NetworkPlayerInfo{}, true, ShortVector3{}, true)});
    MemoryNetwork wires;
    Peer host(wires.Host());
    host.network->StartHost();
    const std::unique_ptr<Transport> client = wires.Client();
    client->Open();
    client->Send(kHostClientId, greeting);
    host.Settle();
    host.sampler->number.Set(5);
    host.sampler->players.Add({});
    host.sampler->players.RemoveAt(0);
    host.sampler->Tell(1, std::vector{3, 4});
    host.network->SpawnPlayerObject(1);
    host.network->LoadScene("Sampler");
    host.Settle();

    std::string answers;
    for (const TransportEvent& event : client->Poll())
        answers += event.bytes;
    return {greeting + FromClient(peer::SceneLoaded{}), answers};
}

/// A bad message is dropped and perhaps logged, so only a crash is a finding.
void Read(std::string_view bytes)
{
    Log::Redirect([](Severity, std::string_view) {});
    for (const bool asHost : {true, false}) {
        MemoryNetwork wires;
        Peer peer(asHost ? wires.Host() : wires.Client());
        const std::unique_ptr<Transport> other = asHost ? wires.Client() : wires.Host();
        other->Open();
        Require(asHost ? peer.network->StartHost() : peer.network->StartClient(), "the session starts");
        other->Send(asHost ? kHostClientId : 1, std::string(bytes));
        peer.Settle();
    }
}

const FuzzTarget kMatchMessages("match-messages", &Seeds, &Read);

} // namespace
} // namespace fuzz

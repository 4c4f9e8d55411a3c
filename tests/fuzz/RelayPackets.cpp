#include "backend/relay/Allocations.h"
#include "fuzz/FuzzTarget.h"

namespace fuzz {
namespace {

using namespace engine;
using backend::Allocations;

/// Connections 0 to 2 are a host and its clients, 3 hosts another match, and 4 has shown no ticket.
constexpr int kOtherHost = 3;
constexpr int kConnections = 5;

struct Wires final : Allocations::Network {
    void Send(Allocations::Connection to, const FromRelay& message) override
    {
        Require(open.contains(to), "nothing is sent on a closed connection");
        // With 0 as the host, data may go from 0 to 2 or from 1 to 0, but not from 1 to 2, nor to
        // or from 3 and 4.
        if (std::holds_alternative<RelayData>(message))
            Require(sender < kOtherHost && to < kOtherHost && (sender == 0 || to == 0), "data stays on its own way");
    }
    void Close(Allocations::Connection connection) override { open.erase(connection); }

    std::set<Allocations::Connection> open;
    // Has to be set before each packet is handed over, since Send judges the route by it.
    Allocations::Connection sender = 0;
};

// The message is wrapped twice so that it can be read back as one string behind the connection's
// byte.
std::string Packet(std::uint8_t connection, const ToRelay& message)
{
    return ToWire(connection, ToWire(message));
}

FuzzTarget::Seeds Seeds()
{
    return {Packet(0, RelayData{1, "down"}) + Packet(1, RelayData{0, "up"}) + Packet(0, RelayDropPeer{2}),
            Packet(4, RelayBind{"allocation", "key"}) + ToWire(std::uint8_t(1), std::string()),
            ToWire(FromRelay(RelayPeerLeft{1}))};
}

/// The input is a run of connections, each with a packet; an empty packet hangs up.
void Read(std::string_view bytes)
{
    ManualClock clock(DateTime{});
    Wires wires;
    Allocations relay(clock, wires);
    // All have to be open before the relay hears of them, or its first answer would break the
    // promise in Send.
    for (int connection = 0; connection < kConnections; ++connection)
        wires.open.insert(connection);
    relay.OnConnected(kConnections - 1, 0);
    const auto bind = [&](int connection, const RelayTicket& ticket) {
        const relay_link::Seal seal = relay_link::SealOf(ticket.key);
        relay.OnConnected(connection, seal.tag);
        relay.OnPacket(connection, ToWire(ToRelay(RelayBind{ticket.allocationId, relay_link::BindProof(seal)})));
        return ticket.allocationId;
    };
    const auto as = [](const char* name) { return backend::OnlineCaller{name, "relay", name}; };
    // The inner call runs first, so the host is bound before its join code is asked for.
    const std::string code = relay.JoinCode(as("ann"), bind(0, relay.Create(as("ann"), 3)));
    bind(1, relay.Join(as("bob"), code));
    bind(2, relay.Join(as("cat"), code));
    bind(kOtherHost, relay.Create(as("dan"), 3));

    std::vector<std::pair<int, std::string>> packets;
    try {
        // A cut-off input still counts: the packets read before the error are kept and played.
        for (WireReader reader(bytes); !reader.AtEnd();) {
            // Any byte names a connection, so 7 stands for connection 2.
            const int connection = reader.Read<std::uint8_t>() % kConnections;
            packets.emplace_back(connection, reader.Read<std::string>());
        }
    } catch (const DataError&) {
    }
    for (const auto& [connection, packet] : packets) {
        wires.sender = connection;
        // The connection is closed before the relay is told, so a farewell sent to it would be
        // caught. A second hang-up erases nothing and is ignored.
        if (packet.empty() && wires.open.erase(connection) > 0)
            relay.OnDisconnected(connection);
        else if (wires.open.contains(connection))
            relay.OnPacket(connection, packet);
    }
    clock.Advance(Allocations::kHostPatienceSeconds + 1);
    relay.DropOverdue();

    try {
        Require(ToWire(FromWire<FromRelay>(bytes)) == bytes, "what a peer accepts has one form");
    } catch (const DataError&) {
    }
}

const FuzzTarget kRelay("relay-packets", &Seeds, &Read);

} // namespace
} // namespace fuzz

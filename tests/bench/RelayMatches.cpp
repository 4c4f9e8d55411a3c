#include "backend/relay/RelayService.h"
#include "bench/Benchmark.h"
#include "engine/net/messages/RelayLink.h"

#include <deque>
#include <future>

namespace tools {
namespace {

using namespace engine;
using WallClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kSeats = 4;
constexpr int kLoadThreads = 2;
/// With its acknowledgement and headers a message takes 100 bytes, so these make 2,000 bytes a second for a client.
constexpr int kMessagesEachSecond = 20;
constexpr std::size_t kMessageBytes = 16;
/// A client sends one message in three, and the host sends it the others.
constexpr int kClientsShare = 3;
constexpr auto kPlayTime = 3s;
constexpr auto kPatience = 10s;
constexpr double kLongestDelayMs = 5;
constexpr std::size_t kMostMatches = 256;
constexpr std::size_t kMostSeats = kMostMatches * kSeats;

/// Some matches on one socket. Each message carries the moment at which it was due.
class Matches {
public:
    Matches(backend::RelayService& relay, int count) : mSocket(relay_link::Open(nullptr, count * kSeats))
    {
        static int players = 0;
        for (int match = 0; match < count; ++match) {
            const auto next = [] { return backend::OnlineCaller{std::to_string(++players), "127.0.0.1", "127.0.0.1"}; };
            const backend::OnlineCaller host = next();
            const RelayTicket hostTicket = relay.Allocate(host, {kSeats});
            const std::string code = relay.JoinCode(host, {hostTicket.allocationId});
            Connect(hostTicket);
            for (int seat = 1; seat < kSeats; ++seat)
                Connect(relay.Join(next(), {code}));
        }
        ServeUntil([this] { return mBound == mTickets.size(); });
    }

    /// The milliseconds from sender to addressee, which include the waiting at both ends.
    std::vector<double> Play()
    {
        const std::size_t matches = mTickets.size() / kSeats;
        const auto interval = std::chrono::nanoseconds(1s) / (matches * (kSeats - 1) * kMessagesEachSecond);
        const std::size_t total = kPlayTime / interval;
        const WallClock::time_point start = WallClock::now();
        std::size_t sent = 0;
        ServeUntil([&] {
            for (; sent < total && start + sent * interval <= WallClock::now(); ++sent) {
                const std::size_t turn = sent / matches;
                SendOne(sent % matches, 1 + turn % (kSeats - 1), turn / (kSeats - 1) % kClientsShare == 0,
                        start + sent * interval);
            }
            return mDelaysMs.size() == total;
        });
        return mDelaysMs;
    }

private:
    void Connect(const RelayTicket& ticket)
    {
        ENetAddress address{.host = 0, .port = ticket.port};
        enet_address_set_host_ip(&address, ticket.address.c_str());
        const relay_link::Seal& seal = mSeals.emplace_back(relay_link::SealOf(ticket.key));
        mHolds.emplace_back(seal);
        if (!relay_link::Connect(*mSocket, address, seal))
            throw std::runtime_error("cannot connect to the relay");
        mTickets.push_back(ticket);
    }

    void SendOne(std::size_t match, std::size_t client, bool toHost, WallClock::time_point due)
    {
        std::string bytes = ToWire(std::int64_t(due.time_since_epoch().count()));
        bytes.resize(kMessageBytes);
        relay_link::Send(mSocket->peers[match * kSeats + (toHost ? client : 0)],
                         ToWire(ToRelay(RelayData{RelayPeerId(toHost ? 0 : client), std::move(bytes)})));
    }

    void Receive(const FromRelay& message)
    {
        if (const auto* data = std::get_if<RelayData>(&message)) {
            const WallClock::duration due(FromWire<std::int64_t>(data->bytes.substr(0, sizeof(std::int64_t))));
            mDelaysMs.push_back((WallClock::now().time_since_epoch() - due) / 1.0ms);
        } else {
            mBound += std::holds_alternative<RelayBound>(message);
        }
    }

    void ServeUntil(const std::function<bool()>& done)
    {
        for (const auto deadline = WallClock::now() + kPatience; !done(); std::this_thread::sleep_for(100us)) {
            if (WallClock::now() > deadline)
                throw std::runtime_error("the relay did not deliver");
            for (ENetEvent event; enet_host_service(mSocket.get(), &event, 0) > 0;) {
                const std::size_t peer = event.peer->incomingPeerID;
                if (event.type == ENET_EVENT_TYPE_CONNECT)
                    relay_link::Send(*event.peer, ToWire(ToRelay(RelayBind{mTickets[peer].allocationId,
                                                                           relay_link::BindProof(mSeals[peer])})));
                else if (event.type == ENET_EVENT_TYPE_RECEIVE)
                    Receive(FromWire<FromRelay>(relay_link::TakeBytes(event)));
            }
        }
    }

    std::vector<relay_link::Seal> mSeals;
    std::deque<relay_link::SealHold> mHolds;
    relay_link::Socket mSocket;
    std::vector<RelayTicket> mTickets;
    std::size_t mBound = 0;
    std::vector<double> mDelaysMs;
};

double DelayAt99thPercentile(int matches)
{
    const SystemClock clock;
    // The shares of one player and one address do not count here: every match comes from this machine.
    backend::RelayService relay(clock, {.allocationsPerAddress = kMostMatches,
                                        .unusedTicketsPerAddress = kMostSeats,
                                        .halfOpenPerAddress = int(kMostSeats)});
    relay.Start("127.0.0.1", 0);
    std::deque<Matches> loads;
    for (int i = 0; i < kLoadThreads; ++i)
        loads.emplace_back(relay, matches / kLoadThreads);

    std::vector<std::future<std::vector<double>>> playing;
    for (Matches& load : loads)
        playing.push_back(std::async(std::launch::async, &Matches::Play, &load));
    std::vector<double> delays;
    for (auto& each : playing)
        std::ranges::copy(each.get(), std::back_inserter(delays));
    std::ranges::sort(delays);
    return delays[delays.size() * 99 / 100];
}

/// From the most that the relay has room for downwards, the first load that it carries in time.
double RelayMatches()
{
    for (const int matches : {256, 200, 150, 100, 50}) {
        if (DelayAt99thPercentile(matches) < kLongestDelayMs)
            return matches;
    }
    return 0;
}
REGISTER_BENCHMARK("relay_matches", RelayMatches)

double FullRelayDelay()
{
    return DelayAt99thPercentile(256);
}
REGISTER_BENCHMARK("relay_full_p99_ms", FullRelayDelay)

} // namespace
} // namespace tools

#include "backend/Backend.h"
#include "backend/economy/MatchStarts.h"
#include "backend/storage/Database.h"
#include "bench/Benchmark.h"
#include "engine/net/messages/OnlineMessages.h"
#include "protocol/ScratchFolder.h"
#include "protocol/ZREncryption.h"
#include "protocol/records/Account.h"
#include "protocol/records/Report.h"

#include <httplib.h>

#include <future>

namespace tools {
namespace {

using namespace protocol;

constexpr int kClients = 32;
constexpr int kMatches = 50;

struct Seat {
    PlayerLoginResponse login;
    std::string onlineId;
};

/// A guest, signed in to the online services with its token as the game does, so that it can hold seats.
Seat SignUp(const std::string& url)
{
    httplib::Client client(url);
    const std::string body = ZREncryption::NewEncrypt(engine::ToJson(PlayerLoginRequest{}), "");
    const auto signUp = client.Post("/api/tw/base/user/playasdefault", body, "application/json");
    if (!signUp || signUp->status != 200)
        throw std::runtime_error("the sign-up failed");
    Seat seat{engine::FromJson<PlayerLoginResponse>(ZREncryption::NewDecrypt(signUp->body))};
    const httplib::Headers headers = {{"Authorization", "Bearer the online secret of " + seat.login.playerId},
                                      {"Authentication", seat.login.authToken}};
    const auto signIn = client.Post("/online/auth/anonymous", headers, "{}", "application/json");
    if (!signIn || signIn->status != 200)
        throw std::runtime_error("the online sign-in failed");
    seat.onlineId = engine::FromJson<engine::OnlineIdentity>(signIn->body).playerId;
    return seat;
}

/// Launches and reports each match. Returns how many requests that took.
int PlayEveryMatch(const std::string& url, const PlayerLoginResponse& login)
{
    httplib::Client client(url);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    int requests = 0;
    const auto post = [&](const std::string& path, const auto& request) {
        const std::string body = ZREncryption::NewEncrypt(engine::ToJson(request), login.playerId);
        const auto answer =
            client.Post("/api/tw/" + path, {{"Authentication", login.authToken}}, body, "application/json");
        if (!answer || answer->status != 200)
            throw std::runtime_error(path + " failed");
        ++requests;
        return answer->body;
    };
    for (int match = 0; match < kMatches; ++match) {
        post("secure/launch", DeviceInfo{});
        post("secure/play/report", ReportRequest{.score = 900, .placement = 1, .lobbyId = std::to_string(match)});
    }
    return requests;
}

/// Every report is of a new match in which the player held a seat, so each is paid and stored. The players are
/// scripts, faster than real time, so their matches need not last.
double BackendRequests()
{
    const ScratchFolder folder;
    backend::BackendOptions options = backend::BackendOptions::Defaults();
    options.data = folder.path;
    options.port = 0;
    options.fastGames = true;
    const backend::Backend server(options);
    std::vector<Seat> seats;
    for (int i = 0; i < kClients; ++i)
        seats.push_back(SignUp(server.Url()));
    backend::Database database(options.DatabaseFile());
    for (int match = 0; match < kMatches; ++match) {
        std::vector<std::string> onlineIds;
        for (const Seat& seat : seats)
            onlineIds.push_back(seat.onlineId);
        backend::RecordMatchStart(database, std::to_string(match), onlineIds);
    }

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::future<int>> clients;
    for (const Seat& seat : seats)
        clients.push_back(std::async(std::launch::async, PlayEveryMatch, server.Url(), seat.login));
    int requests = 0;
    for (std::future<int>& client : clients)
        requests += client.get();
    return requests / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
REGISTER_BENCHMARK("backend_requests_per_s", BackendRequests)

} // namespace
} // namespace tools

#include "backend/Backend.h"
#include "backend/economy/MatchStarts.h"
#include "backend/storage/Database.h"
#include "bench/Benchmark.h"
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

/// Signs in as a guest, then launches and reports each match. Returns how many requests that took.
int PlayEveryMatch(const std::string& url)
{
    httplib::Client client(url);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    PlayerLoginResponse login;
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

    login = engine::FromJson<PlayerLoginResponse>(
        ZREncryption::NewDecrypt(post("base/user/playasdefault", PlayerLoginRequest{})));
    for (int match = 0; match < kMatches; ++match) {
        post("secure/launch", DeviceInfo{});
        post("secure/play/report", ReportRequest{.score = 900, .placement = 1, .lobbyId = std::to_string(match)});
    }
    return requests;
}

/// Every report is of a new match, so each is paid and stored.
double BackendRequests()
{
    const ScratchFolder folder;
    backend::BackendOptions options = backend::BackendOptions::Defaults();
    options.data = folder.path;
    options.port = 0;
    backend::Database database(options.DatabaseFile());
    for (int match = 0; match < kMatches; ++match)
        backend::RecordMatchStart(database, std::to_string(match));
    const backend::Backend server(options);

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::future<int>> clients;
    for (int i = 0; i < kClients; ++i)
        clients.push_back(std::async(std::launch::async, PlayEveryMatch, server.Url()));
    int requests = 0;
    for (std::future<int>& client : clients)
        requests += client.get();
    return requests / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
REGISTER_BENCHMARK("backend_requests_per_s", BackendRequests)

} // namespace
} // namespace tools

/*
 * Runs a small HTTP server on loopback and points the game's global settings at it for the length
 * of one test. Requests are answered from a map that ServeRaw and ServeJson fill, and are recorded
 * until Exchange hands them over. The handler and the test share the map and the record, so both
 * are touched only under the mutex. SignIn has to come before ServeJson, which encrypts with the
 * current player's id.
 */
#include "game/server/SessionTest.h"

#include "engine/core/Files.h"
#include "game/app/BF_Logger.h"
#include "game/app/ServerTimeManager.h"
#include "protocol/Settings.h"
#include "protocol/ZREncryption.h"
#include "support/LoopbackServer.h"

#include <mutex>

namespace game {

struct SessionTest::Server {
    Server()
    {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            const std::string path = request.matches[1];
            requests.push_back({request.method, path, {request.headers.begin(), request.headers.end()}, request.body});
            const auto found = answers.find(path);
            std::tie(response.status, response.body) = found != answers.end() ? found->second : Answer{404, ""};
        };
        http.Get("/(?:api/tw/)?(.*)", handle);
        http.Post("/(?:api/tw/)?(.*)", handle);
    }

    using Answer = std::pair<int, std::string>;

    // Read when the server is built, before the SessionTest constructor installs the loopback
    // address, so that the destructor can put the old settings back.
    const Settings formerSettings = Settings::Current();
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
    // Declared last and so destroyed first, while the mutex, map and list that its handler uses
    // still exist.
    LoopbackServer http;
};

SessionTest::SessionTest() : mServer(std::make_unique<Server>())
{
    Settings settings = Settings::Current();
    settings.UseServer(mServer->http.Url());
    Settings::Install(settings);
    // A server time equal to the local time makes the drift zero, whatever an earlier test has
    // left behind.
    ServerTimeManager::UpdateClientSideDrift(Time::Utc());
    assets.Add("locales", "{type: LocaleList, locales: [{code: en, name: English}]}");
    session = world.CreateObject("GameManager")->AddComponent<GameManager>();
}

SessionTest::~SessionTest()
{
    // The manager goes while the server and its settings are still in place. The reference is
    // empty if a test has already destroyed it.
    if (session)
        world.DestroyNow(session->Object());
    ServerTimeManager::UpdateClientSideDrift(Time::Utc());
    Settings::Install(mServer->formerSettings);
}

void SessionTest::SignIn(const std::string& playerId)
{
    session->authMgr->debugTestPlayer(PlayerAuth{playerId, 7, "guest-token", AuthStatus::AUTH_GUEST,
                                                 std::vector{AuthProvider{AuthServer::AUTH_GUEST}}});
}

void SessionTest::ServeRaw(const std::string& path, int status, std::string body)
{
    const std::lock_guard lock(mServer->mutex);
    mServer->answers[path] = {status, std::move(body)};
}

void SessionTest::ServeJson(const std::string& path, const std::string& json)
{
    const std::string& key = AuthManager::currentPlayerAuth().playerId;
    ServeRaw(path, 200, ZREncryption::TryEncrypt(json, key, ZREncryption::DefaultKey::Current, true).value());
}

std::vector<SessionTest::Request> SessionTest::Exchange()
{
    // The lock is taken only after delivery, because the handler needs the mutex to answer.
    DeliverHttpAnswers(world);
    const std::lock_guard lock(mServer->mutex);
    return std::exchange(mServer->requests, {});
}

std::string SessionTest::LogText()
{
    // The name is fetched before the logger is ended, and the file is read only after that.
    const std::filesystem::path file = BF_Logger::LogFileName();
    BF_Logger::Dispose();
    return ReadFile(file).value();
}

} // namespace game

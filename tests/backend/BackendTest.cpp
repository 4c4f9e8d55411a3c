/*
 * Runs a real backend on a folder of its own for each test, and plays the devices that talk to it
 * over HTTP. A device carries the player ID and token from its last sign-in: the token goes out
 * with each request, and the ID is the key that opens the reply. The match helpers need devices
 * that have signed in.
 */
#include "backend/BackendTest.h"

#include "backend/CommandLine.h"
#include "backend/storage/Calendar.h"
#include "backend/storage/Database.h"
#include "engine/core/Files.h"

#include <httplib.h>

#include <ranges>

namespace backend {

std::string Reply::Decrypted() const
{
    // Refusals come unencrypted, so they are reported with status and body instead of being
    // decrypted.
    if (status != 200)
        throw std::runtime_error(fmt::format("the answer was {} {}", status, body));
    return ZREncryption::TryDecrypt(body, key, ZREncryption::DefaultKey::Current, true).value();
}

Reply Device::Send(const std::string& method, const std::string& path, const std::string& body,
                   std::map<std::string, std::string> headers) const
{
    constexpr time_t kPatienceSeconds = 60;
    httplib::Client client(url);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(kPatienceSeconds);
    // Paths come with their queries already encoded and must go out unchanged.
    client.set_url_encode(false);

    // `emplace` leaves a header alone that the caller has set.
    headers.emplace("Authentication", token);
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.body = body;
    request.headers = {headers.begin(), headers.end()};
    const httplib::Result result = client.send(request);
    // A failed connection or a timeout gives an empty reply and does not throw.
    return result ? Reply{result->status, result->body, playerId} : Reply{};
}

PlayerLoginResponse Device::SignIn(const std::string& way, const PlayerLoginRequest& request)
{
    const auto answer = Post("base/user/" + way, request).As<PlayerLoginResponse>();
    // Token and player ID belong together, as replies to the one are decrypted with the other.
    playerId = answer.playerId;
    token = answer.authToken;
    lifeId = answer.lifeId;
    return answer;
}

Reply Device::Online(std::string_view path, const std::string& json) const
{
    const std::string secret = "the online secret of " + playerId;
    return Send(
        "POST", fmt::format("/online/{}", path), json,
        {{"Authorization", "Bearer " + secret}, {"Content-Type", "application/json"}, {"Authentication", token}});
}

bool Device::Owns(CosmeticId id) const
{
    const auto list = Get("secure/user/cosmetic/list").As<PlayerClothingResponse>();
    return std::ranges::any_of(list.cosmeticDetailResponse, [&](const ClothingDetailResponse& item) {
        return item.owned && CosmeticId{item.cosmeticType, item.bitPos} == id;
    });
}

BackendTest::BackendTest()
    : options{.data = folder.path / "data",
              .assets = engine::ProgramFolder() / "content",
              .content = folder.path / "content"},
      economy(Economy::Load(options.assets)),
      backend(std::in_place, options)
{}

Device BackendTest::Guest(const std::string& nickname) const
{
    Device device = Stranger();
    device.SignIn("playasdefault", {nickname});
    return device;
}

void BackendTest::Restart()
{
    // Keeps the port of the running server, so the URLs that devices hold stay valid. The old
    // server has to be gone before the new one takes over its port and data.
    options.port = std::stoi(backend->Url().substr(backend->Url().rfind(':') + 1));
    backend.reset();
    backend.emplace(options);
}

std::string BackendTest::Admin(std::vector<std::string> arguments) const
{
    arguments.insert(arguments.begin(),
                     {"admin", "--data", options.data.string(), "--assets", options.assets.string()});
    std::ostringstream out;
    std::ostringstream errors;
    if (RunCommandLine(arguments, out, errors) != 0)
        throw std::runtime_error(errors.str());
    return out.str();
}

void BackendTest::WaitForMondayMorning(const Device& device) const
{
    const std::int64_t now = device.Profile().serverTime.UnixSeconds();
    // Goes to 01:00 on the Monday of next week, even when today is Monday. From Wednesday noon
    // that is 4 days and 13 hours.
    Wait((MondayOf(DayOf(now)) + kDaysPerWeek) * kSecondsPerDay + kSecondsPerHour - now);
}

std::string BackendTest::StartMatch(const std::vector<Device>& seats) const
{
    // Every seat signs in before the first one opens the lobby, whose code the others need to
    // join.
    for (const Device& seat : seats) {
        if (seat.Online(engine::SignInRequest::kPath, "{}").status != 200)
            throw std::runtime_error("the online services refused a sign-in");
    }
    const engine::Lobby lobby = seats.front().Online(engine::CreateLobbyRequest{"n", 4, false, {}});
    for (const Device& seat : seats | std::views::drop(1))
        seat.Online(engine::JoinLobbyByCodeRequest{lobby.code});
    seats.front().Online(engine::UpdateLobbyRequest{lobby.id, {}, {{"s", {"1"}}}});
    return lobby.id;
}

void BackendTest::RestartMatch(const Device& host, const std::string& lobbyId) const
{
    // Going back to 0 first makes the 1 a change again.
    for (const char* state : {"0", "1"})
        host.Online(engine::UpdateLobbyRequest{lobbyId, {}, {{"s", {state}}}});
}

ReportResponse BackendTest::Play(const Device& device, ReportRequest report) const
{
    report.lobbyId = StartMatch({device});
    // Lets the shortest match that the rules allow go by before reporting.
    Wait(economy.rules.shortestMatchSeconds);
    const Reply reply = device.Post("secure/play/report", report);
    // Comes before the reply is unpacked, so a reply that cannot be read leaves no lobby behind.
    device.Online(engine::DeleteLobbyRequest{report.lobbyId});
    return reply.As<ReportResponse>();
}

} // namespace backend

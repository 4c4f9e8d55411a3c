/*
 * Builds the backend's services into one object and opens its port once they are ready. Defaults
 * works out the folders and the port, Services creates the shared economy, database and HTTP
 * server and attaches endpoints, pages, filters and callbacks to them, and Backend then starts the
 * server and keeps the URL it returns. The lobbies reach the relay through callbacks joined here.
 * Construction follows the order in which Services declares its members, and they end in reverse
 * once its destructor has stopped the server.
 */
#include "backend/Backend.h"

#include "backend/accounts/Accounts.h"
#include "backend/accounts/MailLinks.h"
#include "backend/accounts/Profile.h"
#include "backend/admin/ForcedAnswers.h"
#include "backend/content/ContentHost.h"
#include "backend/economy/Challenges.h"
#include "backend/economy/Cosmetics.h"
#include "backend/economy/Deals.h"
#include "backend/economy/FreeCoins.h"
#include "backend/economy/MatchStarts.h"
#include "backend/economy/Matches.h"
#include "backend/economy/Packs.h"
#include "backend/economy/SeasonPass.h"
#include "backend/economy/Store.h"
#include "backend/economy/Tasks.h"
#include "backend/http/AccessLog.h"
#include "backend/lobby/LobbyService.h"
#include "backend/relay/RelayService.h"
#include "backend/social/Friends.h"
#include "backend/social/Leaderboards.h"
#include "backend/social/News.h"
#include "backend/social/PlayerPages.h"
#include "backend/social/Pushes.h"
#include "backend/social/Search.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "protocol/Settings.h"

#include <algorithm>

namespace backend {

namespace {

/// Also closes a folder that an earlier version left open to every local user.
const BackendOptions& WithPrivateData(const BackendOptions& options)
{
    std::filesystem::create_directories(options.data);
    // Replacing sets the mode to exactly 0700, where adding would keep the bits of group and
    // others. Only the folder itself changes, not what it holds.
    std::filesystem::permissions(options.data, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    return options;
}

Economy LoadEconomy(const BackendOptions& options)
{
    Economy economy = Economy::Load(options.assets);
    // Set while the economy is still a local, because Services holds it as const.
    if (options.fastGames)
        economy.rules.shortestMatchSeconds = 0;
    return economy;
}

} // namespace

struct Backend::Services {
    // The data folder is prepared within the first member's initializer, since the database file
    // lies in it and comes next. The lambdas reach members through this, which works because the
    // database is built before the relay and the relay before the lobbies.
    explicit Services(const BackendOptions& options)
        : economy(LoadEconomy(WithPrivateData(options))),
          database(options.DatabaseFile()),
          server(options.certificate, options.key, {.perAddress = options.connectionsPerAddress}),
          api(server, database, economy, options.data),
          pushes(server, database),
          relay(wallClock, {}, [this](const std::string& playerId) { return AccountOfOnlineId(database, playerId); }),
          lobbies(
              wallClock,
              [this](const engine::Lobby& lobby) { RecordMatchStart(database, lobby.id, SeatsAtStart(lobby)); },
              [this](const std::string& joinCode, const std::string& playerId) {
                  return relay.IsBound(joinCode, playerId);
              })
    {
        // The braced list needs one common type, so a function with another signature does not fit
        // here and is called on its own, as those below are.
        for (const auto addEndpoints :
             {AddAccountEndpoints, AddProfileEndpoints, AddTaskEndpoints, AddFreeCoinEndpoints, AddMatchEndpoints,
              AddCosmeticEndpoints, AddStoreEndpoints, AddPackEndpoints, AddDealEndpoints, AddChallengeEndpoints,
              AddSeasonPassEndpoints, AddFriendEndpoints, AddLeaderboardEndpoints, AddPlayerPageEndpoints,
              AddNewsEndpoints, AddPushEndpoints})
            addEndpoints(api);
        AddMailLinkPages(server, database, economy);
        AddSearchService(server, database);
        AddContentHost(server, database, economy,
                       {options.content, options.assets / "web" / "pages", options.UploadsFolder()});
        lobbies.AddRoutes(server);
        lobbies.OnLobbyLapsed(
            [this](const std::string& hostId, const std::string& joinCode) { relay.EndHostedBy(hostId, joinCode); });
        lobbies.OnMembersChanged([this](const engine::Lobby& lobby) {
            // A lobby without this entry has no code to pass on, so the relay is left alone.
            if (const auto code = lobby.data.find("j"); code != lobby.data.end())
                relay.HoldOnly(code->second.value, lobby.hostId, lobby.playerIds);
        });
        lobbies.Start();
        relay.AddRoutes(server);
        // This is the port asked for, not the one bound: the server starts later, so a 0 arrives
        // here as 0.
        relay.Start(options.host, std::uint16_t(options.port));

        // The server does not listen until Services is complete, so the filters are in place
        // before its first request.
        server.AddFilter(OnlineAccountFilter(database));
        server.AddFilter(ForcedAnswerFilter(database));
        server.AddFilter(AccessLogFilter(options.data / "access.log"));
        PublishOpeningNews(database, economy);
    }

    /// Who holds a seat as a lobby's match starts: its members, and whoever its host's relay has let in, whom the host
    /// may have seated although the lobby holds them no longer.
    std::vector<std::string> SeatsAtStart(const engine::Lobby& lobby)
    {
        // Members come first and nothing removes repeats: members A and B with B and C bound give
        // A, B, B, C.
        std::vector<std::string> seats = lobby.playerIds;
        if (const auto code = lobby.data.find("j"); code != lobby.data.end())
            std::ranges::copy(relay.BoundUnder(code->second.value, lobby.hostId), std::back_inserter(seats));
        return seats;
    }

    /// Handlers refer to every other member, so they end first.
    ~Services()
    {
        pushes.Close();
        server.Stop();
    }

    const Economy economy;
    Database database;
    HttpServer server;
    Api api;
    PushService pushes;
    // Declared ahead of the relay and the lobbies, which are both constructed with it.
    engine::SystemClock wallClock;
    RelayService relay;
    /// Its timer asks the relay, so it ends first.
    LobbyService lobbies;
};

BackendOptions BackendOptions::Defaults()
{
    const auto variable = [](const char* name) {
        return std::filesystem::path(std::getenv(name) ? std::getenv(name) : "");
    };
    // An empty variable counts as unset. Without HOME as well, the path becomes relative to the
    // working directory.
    const std::filesystem::path dataHome =
        variable("XDG_DATA_HOME").empty() ? variable("HOME") / ".local/share" : variable("XDG_DATA_HOME");

    const std::string& root = protocol::Settings::Current().servers.root;
    const std::string port = engine::Split(root.substr(root.rfind(':') + 1), '/').front();
    return {
        .data = dataHome / "tumblewick" / "backend",
        .assets = engine::ProgramFolder() / "content",
        .content = engine::ProgramFolder() / "content",
        .port = static_cast<int>(engine::ParseInteger(port).value_or(0)),
    };
}

// mServices is declared before mUrl, so the server exists when it is started here. If starting
// throws, the finished Services is still destroyed through its own destructor.
Backend::Backend(const BackendOptions& options)
    : mServices(std::make_unique<Services>(options)), mUrl(mServices->server.Start(options.host, options.port))
{}

// Defined here because unique_ptr can delete Services only where that type is complete.
Backend::~Backend() = default;

} // namespace backend

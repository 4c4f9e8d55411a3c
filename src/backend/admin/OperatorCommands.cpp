/*
 * Registers the operator's commands and runs the chosen one against the database. The constructor
 * gives each command its options, which write into storage held by mArguments, and a callback that
 * reads this storage later. Parsing fills the storage first; then the callback opens the database,
 * runs the action in one transaction and commits. Commands on players add a layer that looks the
 * players up, hands each to the action and saves it. The object has to live until parsing is over,
 * since the callbacks hold references into it.
 */
#include "backend/admin/OperatorCommands.h"

#include "backend/accounts/ClientConfiguration.h"
#include "backend/accounts/Secrets.h"
#include "backend/admin/ForcedAnswers.h"
#include "backend/content/Manifest.h"
#include "backend/economy/PriceList.h"
#include "backend/economy/Wallet.h"
#include "backend/social/News.h"
#include "backend/social/Pushes.h"
#include "engine/core/Files.h"
#include "protocol/records/Player.h"

#include <CLI/CLI.hpp>

namespace backend {
namespace {

// Finds the players that an operator's word stands for. Anything but "all" must match exactly one
// row: if "12" is one player's life id and another's nickname, both rows match and the command is
// refused rather than guess. With "all", an empty table gives an empty list and no error.
std::vector<Player> PlayersNamed(Transaction& db, const std::string& who)
{
    // ?1 is the word and ?2 the length of a public id, so a player id matches in full or by its
    // public beginning.
    const auto lifeIds = db.All<std::int64_t>(
        "SELECT lifeId FROM players WHERE ?1 = 'all' OR CAST(lifeId AS TEXT) = ?1 OR nickname = ?1 OR email = ?1 "
        "OR ?1 IN (playerId, substr(playerId, 1, ?2))",
        who, Player::kPublicIdLength);
    if (who.empty() || (who != "all" && lifeIds.size() != 1))
        throw std::runtime_error(fmt::format("'{}' names {} player", who, lifeIds.empty() ? "no" : "more than one"));

    std::vector<Player> players;
    // The ids were read in this same transaction, so each lookup is expected to find its player;
    // value() throws if one does not.
    for (const std::int64_t lifeId : lifeIds)
        players.push_back(FindPlayer(db, lifeId).value());
    return players;
}

/// Lets an enumeration be given by its enumerators' names or numbers.
template <class Enum>
CLI::CheckedTransformer Named()
{
    std::vector<std::pair<std::string, std::int64_t>> names;
    for (const auto& [name, number] : engine::kEnumerators<Enum>)
        names.emplace_back(name, number);
    // The transformer swaps a name for its number before the text is converted to the option's
    // type, and rejects input that is neither a known name nor a known number.
    return CLI::CheckedTransformer(names, CLI::ignore_case);
}

/// Copies a picture to where the backend serves it, and gives its path there.
std::string Upload(const std::filesystem::path& picture, const BackendOptions& options)
{
    // The random name keeps two pictures with the same file name apart, and the extension is kept
    // because ContentHost chooses the content type by it.
    const std::string name = RandomHex(8) + picture.extension().string();
    create_directories(options.UploadsFolder());
    copy_file(picture, options.UploadsFolder() / name);
    // The path has no leading slash, as Call::Address puts the server's root straight in front of
    // it.
    return "uploads/" + name;
}

// Reads the whole manifest, lets the caller change part of it and writes it all back in the
// caller's transaction, so that a command for one field keeps the others.
void EditManifest(Transaction& db, const std::function<void(protocol::ActiveFolderContainer&)>& edit)
{
    protocol::ActiveFolderContainer manifest = ManifestOf(db);
    edit(manifest);
    SetManifest(db, manifest);
}

} // namespace

OperatorCommands::OperatorCommands(CLI::App& admin, const BackendOptions& options, std::ostream& out)
    : mAdmin(admin), mOptions(options), mOut(out)
{
    // Exactly one command has to be named, so "admin" alone is a parse error.
    admin.require_subcommand(1);
    AddPlayerCommands();
    AddPlayerSettings();
    AddMessageCommands();
    AddManifestCommands();
    AddTuningCommands();
    AddRehearsalCommands();
}

// The database is opened inside the callback, so registering the commands or printing their help
// does not touch the file. An action reports failure by throwing, which skips the commit.
CLI::App& OperatorCommands::Add(const std::string& name, const std::string& help,
                                std::function<void(Transaction&)> action)
{
    return *mAdmin.add_subcommand(name, help)->callback([this, action = std::move(action)] {
        Database database(mOptions.DatabaseFile());
        Transaction db(database);
        action(db);
        db.Commit();
    });
}

// All the players named share one transaction: if the action throws for the third of them, the
// first two are not committed either. The "who" option is added here, before the caller adds its
// own, and that makes it the first positional argument.
CLI::App& OperatorCommands::AddForPlayers(const std::string& name, const std::string& help,
                                          std::function<void(Transaction&, Player&)> action)
{
    auto& who = Argument<std::string>();
    // who is still empty when this lambda is made. It is captured by reference to be read after
    // parsing.
    CLI::App& command = Add(name, help, [&who, action = std::move(action)](Transaction& db) {
        for (Player& player : PlayersNamed(db, who)) {
            action(db, player);
            SavePlayer(db, player);
        }
    });
    command.add_option("who", who, "A life id, player id, nickname or e-mail address, or 'all'")->required();
    return command;
}

void OperatorCommands::AddPlayerCommands()
{
    AddForPlayers("show", "Print players, one JSON object a line", [this](Transaction&, Player& player) {
        // The player passed in is saved after the action, so the id and hash are changed on a
        // copy. Clearing the hash on the original would wipe the stored password.
        Player shown = player;
        shown.playerId = player.PublicId();
        shown.passwordHash.clear();
        mOut << engine::ToJson(shown) << '\n';
    });
    // Admit looks at this flag on each call to the game's routes, so a token handed out earlier
    // does not get a banned player in.
    AddForPlayers("ban", "Shut a player out", [](Transaction&, Player& player) { player.banned = true; });
    AddForPlayers("unban", "Let a player back in", [](Transaction&, Player& player) { player.banned = false; });

    // The lambdas below capture by reference and run after this function has returned. That works
    // because the name refers to an object in mArguments; a plain local would be gone by then.
    auto& cosmetic = Argument<CosmeticId>();
    CLI::App& give = AddForPlayers("give", "Give a player a cosmetic", [&](Transaction& db, Player& player) {
        // The catalogue is checked before the grant, so an unknown type and position end the
        // command with nothing given.
        if (!Economy::Load(mOptions.assets).cosmetics.contains(cosmetic))
            throw std::runtime_error("no catalogue has that cosmetic");
        Grant(db, player, {.cosmetics = {cosmetic}});
    });
    give.add_option("type", cosmetic.cosmeticType)->transform(Named<BFM_Enums::CosmeticType>())->required();
    give.add_option("bit-position", cosmetic.bitPos)->required();

    auto& game = Argument<BFM_Enums::GameID>();
    AddForPlayers("other-game", "Note that a player's account is also used in another game",
                  [&](Transaction& db, Player& player) {
                      // OR IGNORE passes over a row that would break a uniqueness rule of the
                      // table, instead of failing the command for every player named.
                      db.Run("INSERT OR IGNORE INTO otherGames VALUES (?, ?)", player.lifeId, game);
                  })
        .add_option("game", game)
        ->transform(Named<BFM_Enums::GameID>())
        ->required();

    Add("feedback", "Print the players' ratings, one JSON object a line", [this](Transaction& db) {
        // SQLite does the escaping, so a line break inside a player's text comes out as \n and
        // each rating stays on one line.
        for (const std::string& line : db.All<std::string>("SELECT json_object('lifeId', lifeId, 'rating', rating, "
                                                           "'feedback', feedback) FROM feedback ORDER BY at"))
            mOut << line << '\n';
    });
}

// Options are parsed before the players are known, so each one given adds a change to a list, and
// the command applies the list to each player. With "--coins 50 --gems 5" the list holds two
// changes; options left out add none and their fields keep their values.
void OperatorCommands::AddPlayerSettings()
{
    using Change = std::function<void(Transaction&, Player&)>;
    auto& changes = Argument<std::vector<Change>>();
    CLI::App& set =
        AddForPlayers("set", "Change a player's type, flags or wallet", [&](Transaction& db, Player& player) {
            for (const Change& change : changes)
                change(db, player);
        });
    // Makes an option for one field of Player, with the value type deduced from the member
    // pointer. It returns the option so that a check or transform can be chained on.
    const auto option = [&]<class T>(const char* name, T Player::*field, const char* help) {
        const auto note = [&changes, field](const T& value) {
            // The value is captured by copy because the parser's reference to it ends with this
            // call, while the change runs later.
            changes.push_back([=](Transaction&, Player& player) { player.*field = value; });
        };
        return set.add_option_function<T>(name, note, help);
    };
    option("--type", &Player::playerType, "0 player, 1 tester, 2 feature tester, 3 admin")->check(CLI::Range(0, 3));
    option("--coins", &Player::sc, "The new balance")->check(CLI::NonNegativeNumber);
    option("--gems", &Player::hc, "The new balance")->check(CLI::NonNegativeNumber);
    option("--stars", &Player::stars, "The new balance")->check(CLI::NonNegativeNumber);
    option("--nickname-status", &Player::nicknameStatus, "Whether the nickname may change")
        ->transform(Named<BFM_Enums::NicknameStatus>());
    option("--force-ads", &Player::forceAds, "true or false");
    option("--force-iap-confirm", &Player::forceIAPConfirm, "true: have the game drop its pending purchases, once");
    option("--send-log", &Player::sendRemoteLog, "true: ask for the log files, once");
    set.add_option_function<std::int32_t>(
        "--remote-log-seconds",
        [&changes](std::int32_t seconds) {
            // The end is counted from the backend's clock, which the "clock" command can move, and
            // is worked out when the change is applied. With 600 it lies ten minutes after
            // db.Now().
            changes.push_back([=](Transaction& db, Player& player) { player.remoteLogEndAt = db.Now() + seconds; });
        },
        "Have the game post its log lines for so long");
}

void OperatorCommands::AddMessageCommands()
{
    auto& item = Argument<NewsItem>();
    CLI::App& news = Add("news", "Publish a news item", [&](Transaction& db) {
        // Only a path to an existing local file is uploaded and replaced by its served path. Other
        // text, such as an address or nothing, is published as typed.
        if (std::filesystem::is_regular_file(item.picture))
            item.picture = Upload(item.picture, mOptions);
        PublishNews(db, item);
    });
    news.add_option("title", item.title)->required();
    news.add_option("text", item.text)->required();
    news.add_option("--picture", item.picture, "A PNG or JPEG file, or an address such as web/pictures/welcome.png");
    news.add_option("--link", item.link, "An address with more to read, or that page as HTML text");
    news.add_flag("--external", item.openExternal, "Open the link in the browser");
    news.add_flag("--critical", item.critical, "Also show it at once, one time to each player");
    Add("clear-news", "Withdraw all news", [](Transaction& db) { db.Run("DELETE FROM news"); });

    auto& message = Argument<protocol::PushMessage>();
    // These defaults have to be set before parsing, which overwrites them when --title or --type
    // is given.
    message = {.type = "GenericMessage", .title = "Tumblewick"};
    CLI::App& push = AddForPlayers("push", "Send a push message", [&](Transaction& db, Player& player) {
        // A player with pushes off is reported and passed over, so that one of them does not stop
        // a push to all.
        if (!SendPush(db, player, message))
            mOut << "player " << player.lifeId << " has switched pushes off\n";
    });
    push.add_option("text", message.body)->required();
    push.add_option("--title", message.title);
    push.add_option("--type", message.type, "GenericMessage, Promotional or FriendContestActivity");
    push.add_option("--join-code", message.joinCode, "The lobby of an invitation");
}

void OperatorCommands::AddManifestCommands()
{
    auto& startsIn = Argument<std::int32_t>();
    auto& lasts = Argument<std::int32_t>();
    // With "3600 --in 600" at time 1000000, the window runs from 1000599 to 1004199. Without --in
    // the start is one second in the past, so the window has already begun. A length of 0 or less
    // clears both ends.
    CLI::App& maintenance = Add("maintenance", "Announce a maintenance window", [&](Transaction& db) {
        // The game compares the window with its own clock before it knows the server's.
        const std::int64_t start = std::time(nullptr) + startsIn - 1;
        EditManifest(db, [&](auto& manifest) {
            manifest.maintStart = lasts > 0 ? start : 0;
            manifest.maintEnd = lasts > 0 ? start + lasts : 0;
        });
    });
    maintenance.add_option("seconds", lasts, "How long it lasts; 0 calls it off")->required();
    maintenance.add_option("--in", startsIn, "Seconds until it starts");

    // The next two commands share this storage, which works because a command line runs only one
    // of them.
    auto& version = Argument<float>();
    Add("kill-switch", "Refuse app versions below this one; 0 allows all",
        [&](Transaction& db) { EditManifest(db, [&](auto& manifest) { manifest.oldestAllowedVersion = version; }); })
        .add_option("version", version)
        ->required();
    Add("newest-version", "Announce the app version that the store has",
        [&](Transaction& db) {
            EditManifest(db,
                         [&](auto& manifest) { manifest.targetVersionAndroid = manifest.targetVersionIOS = version; });
        })
        .add_option("version", version)
        ->required();

    auto& ranges = Argument<std::vector<std::tuple<float, float, std::string>>>();
    Add("folders", "Say which content folder each range of app versions uses",
        [&](Transaction& db) {
            EditManifest(db, [&](auto& manifest) {
                // The new ranges replace the old list entirely, so a range that is to stay must be
                // given again.
                manifest.activeFolders.clear();
                // Each three words form one range: "1.0 1.9 A 2.0 2.9 B" gives two. ContentHost
                // serves a folder only while it is in this list.
                for (const auto& [first, last, folder] : ranges)
                    manifest.activeFolders.push_back({first, last, folder});
            });
        })
        .add_option("ranges", ranges, "FIRST LAST FOLDER, for each range")
        ->required();
}

void OperatorCommands::AddTuningCommands()
{
    auto& change = Argument<PriceChange>();
    CLI::App& price = Add("price", "Change a price; with no option, restore it", [&](Transaction& db) {
        // The price is looked up in the assets first, so that a mistyped type, sequence or id is
        // refused before a change is stored for it.
        if (!FindPrice(Economy::Load(mOptions.assets).prices, change))
            throw std::runtime_error("the price list has no such price");
        ChangePrice(db, change);
    });
    price.add_option("type", change.productType)->transform(Named<BFM_Enums::ProductType>())->required();
    price.add_option("sequence", change.productSeq)->required();
    price.add_option("price-id", change.productPriceId)->required();
    price.add_option("--coins", change.sc)->check(CLI::NonNegativeNumber);
    price.add_option("--gems", change.hc)->check(CLI::NonNegativeNumber);
    price.add_option("--cents", change.cash)->check(CLI::NonNegativeNumber);
    price.add_flag("--withdraw", change.withdrawn, "Take it off sale");

    // Both are taken as text, so a number such as 30 is passed on as its characters.
    auto& key = Argument<std::string>();
    auto& value = Argument<std::string>();
    CLI::App& config = Add("config", "Override a value of the client configuration",
                           [&](Transaction& db) { OverrideClientConfig(db, key, value); });
    config.add_option("key", key, "Such as TW_clientMatchmakingTimer")->required();
    config.add_option("value", value)->required();
}

void OperatorCommands::AddRehearsalCommands()
{
    // The argument is optional and starts at 0, so "clock" alone serves to print the time. Now()
    // is read after the move and gives the new time.
    auto& seconds = Argument<std::int32_t>();
    Add("clock", "Move the backend's clock on, and print its time", [&](Transaction& db) {
        db.MoveClock(seconds);
        mOut << protocol::UnixTime::FromSeconds(db.Now()).ToIso() << '\n';
    }).add_option("seconds", seconds);

    // Shared by "force" and "unforce", of which one runs at a time.
    auto& forced = Argument<ForcedAnswer>();
    CLI::App& force = Add("force", "Answer a path with a status", [&](Transaction& db) { ForceAnswer(db, forced); });
    force
        .add_option("path", forced.path, "The end of the path, such as secure/launch, or any piece of it followed by *")
        ->required();
    force.add_option("status", forced.status)->check(CLI::Range(200, 999))->required();
    // The check applies to a typed value only. Leaving the option out keeps times at 0, which
    // holds until lifted.
    force.add_option("--times", forced.times, "Only so often")->check(CLI::PositiveNumber);
    force.add_flag("--after-handling", forced.afterHandling, "Carry the request out first, as when an answer is lost");
    // The path is compared with the stored text and not matched as a pattern, so "launch*" is
    // lifted by typing "launch*" again. Left out, it stays empty and lifts all.
    Add("unforce", "Answer a path, or all paths, normally again", [&](Transaction& db) {
        LiftForcedAnswer(db, forced.path);
    }).add_option("path", forced.path);
}

} // namespace backend

/*
 * Loads and saves player rows. The saving statement is built from the described fields of Player,
 * so that list and the table's columns have to agree. Loading brings the daily and weekly counts
 * up to date in memory only; they reach the table with the next SavePlayer.
 */
#include "backend/accounts/Player.h"

#include "backend/accounts/Secrets.h"
#include "backend/storage/Calendar.h"
#include "backend/storage/Database.h"

namespace backend {
namespace {

constexpr std::size_t kPlayerIdBytes = 12;

std::string UpdateStatement()
{
    std::vector<std::string> assignments;
    // Each placeholder carries its field's position. lifeId is ?1, so without the two ids the list
    // starts at "nickname = ?3".
    engine::ForEachField<Player>(
        [&](const char* name, auto) { assignments.push_back(fmt::format("{} = ?{}", name, assignments.size() + 1)); });
    // Assigning the two ids, even unchanged, would make SQLite check every table that refers to a player.
    return fmt::format("UPDATE players SET {} WHERE lifeId = ?1",
                       fmt::join(assignments.begin() + 2, assignments.end(), ", "));
}

void BeginDay(Player& player, std::int64_t today)
{
    if (today <= player.day)
        return;
    // If this week's Monday is day 98, a player last counted on day 97 loses the weekly count,
    // while one from day 99 keeps it.
    if (MondayOf(today) > player.day)
        player.fullDaysThisWeek = 0;
    player.day = today;
    player.tasksToday = 0;
    player.starsToday = 0;
    player.adsToday = 0;
}

} // namespace

Player InsertPlayer(Transaction& db)
{
    Player player{.playerId = RandomHex(kPlayerIdBytes), .idleSince = db.Now(), .day = DayOf(db.Now())};
    // The database chooses lifeId, so the row has to exist before SavePlayer can fill in the rest.
    player.lifeId =
        db.One<std::int64_t>("INSERT INTO players (playerId) VALUES (?) RETURNING lifeId", player.playerId).value();
    SavePlayer(db, player);
    return player;
}

std::optional<Player> FindPlayer(Transaction& db, std::int64_t lifeId)
{
    auto player = db.One<Player>("SELECT * FROM players WHERE lifeId = ?", lifeId);
    if (player)
        BeginDay(*player, DayOf(db.Now()));
    return player;
}

std::optional<Player> FindPlayerByEmail(Transaction& db, const std::string& email)
{
    // Guests have an empty e-mail, so an empty search must find nobody.
    const auto lifeId = db.One<std::int64_t>("SELECT lifeId FROM players WHERE email = ? AND email != ''", email);
    return lifeId ? FindPlayer(db, *lifeId) : std::nullopt;
}

void SavePlayer(Transaction& db, const Player& player)
{
    static const std::string update = UpdateStatement();
    db.RunWithFields(update, player);
}

} // namespace backend

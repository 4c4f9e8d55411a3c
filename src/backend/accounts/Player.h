#pragma once

#include "protocol/BFM_Enums.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

class Transaction;

/// A row of the players table. Times are Unix seconds.
struct Player {
    /// A player id's first 16 characters are that player's cipher key, so others only ever see this many.
    static constexpr std::size_t kPublicIdLength = 10;

    std::int64_t lifeId = 0;
    std::string playerId;
    /// Empty while an e-mail account that came from another game has never signed in to this one.
    std::string nickname;
    protocol::BFM_Enums::NicknameStatus nicknameStatus = protocol::BFM_Enums::NicknameStatus::PLAYER_CHANGE_FOR_FREE;

    /// Empty for a guest.
    std::string email;
    std::string passwordHash;
    bool emailVerified = false;

    std::int64_t sc = 0;
    std::int64_t hc = 0;
    std::int64_t stars = 0;
    /// Percent off the next pack.
    std::int32_t packDiscount = 0;

    std::int32_t skin = 0;
    std::int32_t outfit = 0;
    std::int32_t title = 0;
    std::int32_t banner = 0;
    std::int32_t portal = 0;
    std::int32_t blaster = 0;

    std::int32_t playerType = 0;
    bool banned = false;
    bool forceAds = false;
    bool forceIAPConfirm = false;
    bool sendRemoteLog = false;
    std::int64_t remoteLogEndAt = 0;
    bool providedFeedback = false;
    bool pushesOn = true;
    /// The language that the player's game named last.
    std::string pushLanguage;

    std::int64_t idleSince = 0;
    /// The id of the newest news item at the last visit to the mailbox.
    std::int64_t lastNewsRead = 0;

    /// The day that the counts below belong to.
    std::int64_t day = 0;
    /// One bit for each finished task category.
    std::int32_t tasksToday = 0;
    std::int32_t starsToday = 0;
    std::int32_t adsToday = 0;
    std::int32_t fullDaysThisWeek = 0;

    bool IsGuest() const { return email.empty(); }
    std::string PublicId() const { return playerId.substr(0, kPublicIdLength); }
    bool operator==(const Player&) const = default;
};
BOOST_DESCRIBE_STRUCT(Player, (),
                      (lifeId, playerId, nickname, nicknameStatus, email, passwordHash, emailVerified, sc, hc, stars,
                       packDiscount, skin, outfit, title, banner, portal, blaster, playerType, banned, forceAds,
                       forceIAPConfirm, sendRemoteLog, remoteLogEndAt, providedFeedback, pushesOn, pushLanguage,
                       idleSince, lastNewsRead, day, tasksToday, starsToday, adsToday, fullDaysThisWeek))

/// Adds a row with new ids and nothing else.
Player InsertPlayer(Transaction& db);

/// The daily and weekly counts come reset when their day or week has passed.
std::optional<Player> FindPlayer(Transaction& db, std::int64_t lifeId);
std::optional<Player> FindPlayerByEmail(Transaction& db, const std::string& email);

void SavePlayer(Transaction& db, const Player& player);

} // namespace backend

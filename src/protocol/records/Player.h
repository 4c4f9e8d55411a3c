/*
 * Holds the player's profile, which other answers embed by value, plus small records for emote
 * slots, nickname changes and feedback. The player's type is a rank: the checks compare it with
 * greater-than, so each type also passes the checks of those below it. Nullable members tell "not
 * sent" apart from "sent but empty".
 */
#pragma once

#include "engine/core/Reflect.h"
#include "protocol/BFM_Enums.h"
#include "protocol/UnixTime.h"
#include "protocol/records/News.h"
#include "protocol/records/Tasks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace protocol {

/// One emote slot: an emoji, an emote or nothing.
struct PlayerEmoteData {
    // The bitPos of an empty slot. A default-constructed slot has 0 instead, so emptiness must be
    // set explicitly.
    static constexpr std::int32_t EMPTY_BITPOS = -1;

    BFM_Enums::CosmeticType cosmeticType = BFM_Enums::CosmeticType::Skin;
    std::int32_t bitPos = 0;

    // Compares both members, so two empty slots with different cosmetic types are unequal.
    bool operator==(const PlayerEmoteData&) const = default;
};
BOOST_DESCRIBE_STRUCT(PlayerEmoteData, (), (cosmeticType, bitPos))

/// The player's profile, which most answers carry.
struct PlayerResponse {
    // The numeric order of these four carries meaning. A type placed between two others would pass
    // every check that the types under it pass.
    static constexpr std::int32_t PLAYER_TYPE_NORMAL = 0;
    static constexpr std::int32_t PLAYER_TYPE_TESTER = 1;
    static constexpr std::int32_t PLAYER_TYPE_NEW_FEATURE = 2;
    static constexpr std::int32_t PLAYER_TYPE_ADMIN = 3;
    static constexpr std::int32_t sMinNicknameChars = 4;
    static constexpr std::int32_t sMaxNicknameChars = 15;

    /// Soft currency: coins.
    std::int64_t sc = 0;
    /// Hard currency: gems.
    std::int64_t hc = 0;
    std::int64_t stars = 0;
    UnixTime serverTime;
    bool accountVerified = false;
    /// Unread mailbox items.
    std::int32_t notificationIndicator = 0;
    UnixTime remoteLogEndAt;
    bool sendRemoteLog = false;
    bool forceIAPConfirm = false;
    std::vector<NotificationNews> criticalPopUpNews;
    std::int32_t playerTypeId = 0;
    bool providedFeedback = false;
    bool forceAds = false;
    std::int32_t playerBracket = 0;
    /// When absent, the previous profile's list still holds.
    engine::Nullable<std::vector<std::int32_t>> fallbackBrackets;
    std::vector<PlayerEmoteData> emotes;
    std::string playerName;
    std::int32_t skin = 0;
    std::int32_t outfit = 0;
    std::int32_t title = 0;
    std::int32_t banner = 0;
    std::int32_t portal = 0;
    std::int32_t blaster = 0;
    UnixTime idleStartTime;
    UnixTime idleMaxEndTime;
    std::int32_t nextIdleScAward = 0;
    std::int32_t nextAdScAward = 0;
    BFM_Enums::NicknameStatus nicknameStatus = BFM_Enums::NicknameStatus::PLAYER_CHANGE_FOR_FREE;
    // Null means the answer brought no task state, which differs from a TaskResponse with nothing
    // finished.
    engine::Nullable<TaskResponse> tasks;

    // True for types 1, 2 and 3, so feature testers and admins count as testers too.
    bool PlayerIsATester() const { return playerTypeId > PLAYER_TYPE_NORMAL; }
    // True for types 2 and 3. Unlike the overload with a flag, it ignores the configuration: type
    // 2 gives true here, but false there when the flag is false.
    bool PlayerIsNewFeatureTester() const { return playerTypeId > PLAYER_TYPE_TESTER; }
    /// Admins always are; feature testers only when the configuration says so.
    bool PlayerIsNewFeatureTester(bool aConfigBool) const
    {
        return PlayerIsAdmin() || (aConfigBool && PlayerIsNewFeatureTester());
    }
    // Passes everything above 2, not just 3.
    bool PlayerIsAdmin() const { return playerTypeId > PLAYER_TYPE_NEW_FEATURE; }
    std::string PlayerType() const
    {
        // The checks overlap, so the highest rank has to be tested first. An admin, type 3, also
        // passes the other two and would be named "TESTER" if the order were turned round.
        if (PlayerIsAdmin())
            return "ADMIN";
        if (PlayerIsNewFeatureTester())
            return "FEATURE TESTER";
        return PlayerIsATester() ? "TESTER" : "PLAYER";
    }
};
BOOST_DESCRIBE_STRUCT(PlayerResponse, (),
                      (sc, hc, stars, serverTime, accountVerified, notificationIndicator, remoteLogEndAt, sendRemoteLog,
                       forceIAPConfirm, criticalPopUpNews, playerTypeId, providedFeedback, forceAds, playerBracket,
                       fallbackBrackets, emotes, playerName, skin, outfit, title, banner, portal, blaster,
                       idleStartTime, idleMaxEndTime, nextIdleScAward, nextAdScAward, nicknameStatus, tasks))

/// The agreed price is 0 and 0 for a free change.
struct PlayerNicknameUpdateRequest {
    std::string nickname;
    std::int32_t agreedSc = 0;
    std::int32_t agreedHc = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerNicknameUpdateRequest, (), (nickname, agreedSc, agreedHc))

struct FeedbackRequest {
    /// One to five stars, or -1 for "never ask again".
    std::int32_t rating = 0;
    std::string feedback;
};
BOOST_DESCRIBE_STRUCT(FeedbackRequest, (), (rating, feedback))

} // namespace protocol

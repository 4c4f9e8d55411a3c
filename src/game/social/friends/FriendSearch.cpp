/*
 * Tries the id shape first and falls back to the trimmed nickname, so a nickname of ten plain
 * letters comes out as an id search.
 */
#include "game/social/friends/FriendSearch.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "protocol/records/Player.h"

namespace game {

std::optional<PlayerSearchRequest> SearchRequestFor(std::string_view typed)
{
    constexpr std::size_t kIdLength = 10;
    if (MatchesPattern(typed, "[* ]*[A-Za-z0-9]{10}[* ]*")) {
        // For "*AB12CD34EF*" the id starts at index 1 and the closing asterisk is cut off.
        const std::string_view id = typed.substr(typed.find_first_not_of("* "), kIdLength);
        return PlayerSearchRequest{std::string(id), FriendSearchType::PLAYER_ID};
    }
    const std::string_view nickname = Trim(typed);
    if (int(Utf8::Utf16Length(nickname)) < PlayerResponse::sMinNicknameChars)
        return std::nullopt;
    return PlayerSearchRequest{std::string(nickname), FriendSearchType::NICKNAME};
}

} // namespace game

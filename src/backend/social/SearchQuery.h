#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

/// One of the three queries that the game sends to the search service:
///
///     (env:6 AND exclude:0 AND nickname:Bo) OR (env:6 AND exclude:0 AND nickname:Bo*)
///     env:6 AND exclude:0 AND (playerid:0123456789)
///     env:6 AND (lifeid:5 OR lifeid:7)
///
/// In a text, a backslash takes the next character literally.
struct SearchQuery {
    enum class Field { Nickname, PlayerId, LifeIds };

    Field field = Field::Nickname;
    std::int64_t environment = 0;
    /// Testers of new features find only each other.
    bool featureTesters = false;
    std::string text;
    std::vector<std::int64_t> lifeIds;

    /// Nothing for any other query.
    static std::optional<SearchQuery> Parse(std::string_view query);
};

} // namespace backend

/*
 * Mirrors the nesting of a search answer: the results sit in hits.hit, each with an id and its
 * fields.
 */
#pragma once

#include "engine/core/Reflect.h"
#include "protocol/records/Friends.h"

#include <cstdint>
#include <string>
#include <vector>

namespace protocol {

struct SearchResultHitFields {
    /// Only the first ten characters of the id.
    std::string playerid;
    std::int64_t lifeid = 0;
    std::string environment;
    std::string nickname;
    std::int32_t banner = 0;
    std::int32_t title = 0;

    // Filled by position, so the order must be PlayerLoadout's. Banner and title are both 32-bit
    // integers, and swapping them would still compile.
    PlayerLoadout getLoadout() const { return {banner, title, nickname}; }
};
BOOST_DESCRIBE_STRUCT(SearchResultHitFields, (), (playerid, lifeid, environment, nickname, banner, title))

struct SearchResultHit {
    std::string id;
    SearchResultHitFields fields;
};
BOOST_DESCRIBE_STRUCT(SearchResultHit, (), (id, fields))

struct SearchResultSummary {
    // As a double, a whole count stays exact up to 2 to the power of 53.
    double found = 0.0;
    double start = 0.0;
    std::vector<SearchResultHit> hit;
};
BOOST_DESCRIBE_STRUCT(SearchResultSummary, (), (found, start, hit))

/// The search service's answer, in plain JSON.
struct SearchResults {
    SearchResultSummary hits;
};
BOOST_DESCRIBE_STRUCT(SearchResults, (), (hits))

} // namespace protocol

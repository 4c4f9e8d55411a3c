/*
 * Parses search queries by matching them whole against three fixed shapes. Each shape function
 * gets its own Reader and takes the expected pieces off the front in order, stopping at the first
 * that is missing. A shape counts only if nothing is left at the end, so a query with anything
 * extra is refused.
 */
#include "backend/social/SearchQuery.h"

#include <charconv>

namespace backend {
namespace {

/// Takes pieces off the front of a query. Each operation says whether its piece was there.
class Reader {
public:
    explicit Reader(std::string_view query) : mRest(query) {}

    bool Word(std::string_view word)
    {
        const bool found = mRest.starts_with(word);
        if (found)
            mRest.remove_prefix(word.size());
        return found;
    }

    bool Number(std::int64_t& number)
    {
        // Without digits nothing is removed. A number too large for the type is taken off the
        // front but still reported as an error.
        const auto [end, error] = std::from_chars(mRest.data(), mRest.data() + mRest.size(), number);
        mRest.remove_prefix(end - mRest.data());
        return error == std::errc();
    }

    /// Up to the first character of query syntax that is not escaped.
    bool Text(std::string& text)
    {
        constexpr std::string_view kSyntax = "()*:";
        while (!mRest.empty() && kSyntax.find(mRest.front()) == std::string_view::npos) {
            // Removes the backslash, so that the line below takes the next character even if it is
            // syntax: Bo\*x reads as Bo*x. A backslash with nothing after it fails.
            if (Word("\\") && mRest.empty())
                return false;
            text += mRest.front();
            mRest.remove_prefix(1);
        }
        return true;
    }

    bool Scope(SearchQuery& query)
    {
        std::int64_t exclude = 0;
        const bool found =
            Word("env:") && Number(query.environment) && Word(" AND exclude:") && Number(exclude) && Word(" AND ");
        // Set even when the scope was not read in full; the callers then drop the query.
        query.featureTesters = exclude != 0;
        return found;
    }

    bool End() const { return mRest.empty(); }

private:
    std::string_view mRest;
};

std::optional<SearchQuery> ByNickname(Reader in)
{
    SearchQuery exact;
    SearchQuery prefix;
    const bool read = in.Word("(") && in.Scope(exact) && in.Word("nickname:") && in.Text(exact.text) &&
                      in.Word(") OR (") && in.Scope(prefix) && in.Word("nickname:") && in.Text(prefix.text) &&
                      in.Word("*)") && in.End();
    // Both halves must name the same text. The prefix half is returned, since a prefix search
    // finds the exact name as well.
    return read && exact.text == prefix.text ? std::optional(prefix) : std::nullopt;
}

std::optional<SearchQuery> ByPlayerId(Reader in)
{
    SearchQuery query{SearchQuery::Field::PlayerId};
    const bool read = in.Scope(query) && in.Word("(playerid:") && in.Text(query.text) && in.Word(")") && in.End();
    return read ? std::optional(query) : std::nullopt;
}

std::optional<SearchQuery> ByLifeIds(Reader in)
{
    SearchQuery query{SearchQuery::Field::LifeIds};
    if (!in.Word("env:") || !in.Number(query.environment) || !in.Word(" AND ("))
        return std::nullopt;
    // The list grows before its number is read, so only the first id is expected without OR.
    // "lifeid:5 OR lifeid:7" gives 5 and 7, and empty brackets give an empty list.
    while (in.Word(query.lifeIds.empty() ? "lifeid:" : " OR lifeid:")) {
        if (!in.Number(query.lifeIds.emplace_back()))
            return std::nullopt;
    }
    return in.Word(")") && in.End() ? std::optional(query) : std::nullopt;
}

} // namespace

std::optional<SearchQuery> SearchQuery::Parse(std::string_view query)
{
    // The Reader is passed by value, so a shape that fails half way leaves the next one the whole
    // query.
    for (const auto shape : {ByNickname, ByPlayerId, ByLifeIds}) {
        if (std::optional<SearchQuery> parsed = shape(Reader(query)))
            return parsed;
    }
    return std::nullopt;
}

} // namespace backend

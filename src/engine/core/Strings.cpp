/*
 * Text helpers over UTF-8 strings. Letter case, ordering and patterns go through ICU, while
 * searching and splitting work on plain bytes. Number parsing ignores the culture and builds on
 * `Trim`, which returns a view into its argument, so that text must outlive the result.
 */
#include "engine/core/Strings.h"

#include "engine/core/Icu.h"
#include "engine/core/Utf8.h"

#include <charconv>

#include <unicode/coll.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>

namespace engine {
namespace {

/// In the matcher's own steps, each about a millisecond.
constexpr int kLongestMatch = 200;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // `std::from_chars` takes a minus but no plus, so a plus is dropped first. "+-5" keeps its
    // plus and so fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12a" stops at the "a" and gives nothing, as does a number
    // out of range.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace

std::string ToUpper(std::string_view text, const Culture& culture)
{
    return Icu::ToUtf8(Icu::From(text).toUpper(Icu::LocaleOf(culture)));
}

std::string ToLower(std::string_view text, const Culture& culture)
{
    return Icu::ToUtf8(Icu::From(text).toLower(Icu::LocaleOf(culture)));
}

int CompareTexts(std::string_view left, std::string_view right, const Culture& culture)
{
    UErrorCode status = U_ZERO_ERROR;
    // Collators are kept per thread and culture code, so they are made once and need no lock. When
    // none can be made, the texts compare by their bytes.
    thread_local std::map<std::string, std::unique_ptr<icu::Collator>> collators;
    std::unique_ptr<icu::Collator>& collator = collators[culture.code];
    if (!collator)
        collator.reset(icu::Collator::createInstance(Icu::LocaleOf(culture), status));
    return collator ? collator->compare(Icu::From(left), Icu::From(right), status) : left.compare(right);
}

std::string_view Trim(std::string_view text)
{
    std::size_t first = std::string_view::npos;
    std::size_t end = 0;
    // `first` and `end` are byte offsets around the characters that are not white space: " a "
    // gives 1 and 2. With none, `end` stays 0 and the result is empty.
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (!u_isUWhiteSpace(UChar32(Utf8::Next(text, offset)))) {
            first = std::min(first, start);
            end = offset;
        }
    }
    return end == 0 ? text.substr(0, 0) : text.substr(first, end - first);
}

bool IsBlank(std::string_view text)
{
    return Trim(text).empty();
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // The search goes on behind the replaced part, so a `from` inside `to` is not replaced again.
    // An empty `from` leaves the text as it is.
    for (std::size_t found = text.find(from); !from.empty() && found != text.npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator)
            pieces.emplace_back();
        else
            pieces.back() += letter;
    }
    return pieces;
}

std::optional<std::int64_t> ParseInteger(std::string_view text)
{
    return ParseNumber<std::int64_t>(text);
}

std::optional<double> ParseReal(std::string_view text)
{
    const std::optional<double> number = ParseNumber<double>(text);
    // `std::from_chars` also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

bool MatchesPattern(std::string_view text, std::string_view pattern, LetterCase letterCase)
{
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to this string without copying it, so it needs a name and must outlive
    // the match.
    const icu::UnicodeString input = Icu::From(text);
    icu::RegexMatcher matcher(Icu::From(pattern), letterCase == LetterCase::Ignored ? UREGEX_CASE_INSENSITIVE : 0,
                              status);
    if (U_FAILURE(status))
        throw std::invalid_argument(fmt::format("'{}' is no regular expression", pattern));
    matcher.setTimeLimit(kLongestMatch, status);
    // Running out of time sets `status` to a failure, which counts as no match.
    return matcher.reset(input).matches(status) && U_SUCCESS(status);
}

} // namespace engine

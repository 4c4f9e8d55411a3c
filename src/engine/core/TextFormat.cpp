/*
 * Fills the numbered places of a pattern. `FormatList` copies the text and hands what stands
 * between braces to `FillPlace`, which parses index, width and format and lets the argument write
 * itself. A place that cannot be filled is kept as text.
 */
#include "engine/core/TextFormat.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

// Limits the padding that a pattern can ask for; a place with a larger width stays unfilled.
constexpr std::int64_t kWidestPlace = 1000;

/// Fills in "index", "index,width", and either with ":format". Nothing when the place is not of that form.
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArgument> arguments,
                                     const Culture& culture)
{
    const std::size_t colon = place.find(':');
    const std::string_view format = colon == place.npos ? "" : place.substr(colon + 1);
    place = place.substr(0, colon);
    const std::size_t comma = place.find(',');
    const std::optional<std::int64_t> index = ParseInteger(place.substr(0, comma));
    const std::optional<std::int64_t> width = comma == place.npos ? 0 : ParseInteger(place.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -kWidestPlace ||
        *width > kWidestPlace)
        return std::nullopt;

    const std::string text = arguments[std::size_t(*index)].ToText(format, culture);
    // A negative width aligns to the left: "ab" is "   ab" at 5 and "ab   " at -5. Longer text is
    // not cut.
    const std::string padding(std::max<std::int64_t>(0, std::abs(*width) - std::int64_t(Utf8::Length(text))), ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FormatList(const Culture& culture, std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // This step and the loop's own pass over both braces.
            text += pattern[i++];
            continue;
        }
        const std::size_t close = rest.starts_with('{') ? rest.find('}') : rest.npos;
        const auto filled =
            close != rest.npos ? FillPlace(rest.substr(1, close - 1), arguments, culture) : std::nullopt;
        if (filled) {
            text += *filled;
            // Stops on the closing brace, which the loop then steps over.
            i += close;
        } else {
            // Copies just this one character, so a later place still counts: "{x {0}" with 5 gives
            // "{x 5".
            text += pattern[i];
        }
    }
    return text;
}

} // namespace engine

#pragma once

#include "engine/core/Culture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

std::string ToUpper(std::string_view text, const Culture& culture = Culture::Current());
std::string ToLower(std::string_view text, const Culture& culture = Culture::Current());
/// Below, at or above zero, in the order of the culture's dictionaries.
int CompareTexts(std::string_view left, std::string_view right, const Culture& culture = Culture::Current());

/// Without the white space, of any script, at its ends.
std::string_view Trim(std::string_view text);
/// Empty, or all white space.
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces: "" gives one, "a," gives two.
std::vector<std::string> Split(std::string_view text, char separator);

/// A whole number with an optional sign and white space around it.
std::optional<std::int64_t> ParseInteger(std::string_view text);
/// A finite number with a decimal point, in every culture.
std::optional<double> ParseReal(std::string_view text);

enum class LetterCase { Exact, Ignored };

/// Whether the whole text matches a regular expression. A text that takes too long to decide does not.
bool MatchesPattern(std::string_view text, std::string_view pattern, LetterCase letterCase = LetterCase::Exact);

} // namespace engine

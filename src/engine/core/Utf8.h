#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 everywhere. A byte that belongs to no character reads as U+FFFD.
namespace engine::Utf8 {

/// The character at `offset`, which moves past it. The offset must be inside the text.
char32_t Next(std::string_view text, std::size_t& offset);
/// Where the character before `offset` starts; 0 at the start.
std::size_t Previous(std::string_view text, std::size_t offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
bool IsValid(std::string_view text);

/// In characters.
std::size_t Length(std::string_view text);
/// In UTF-16 units, in which the limits on nicknames and passwords are stated: an emoji counts twice.
std::size_t Utf16Length(std::string_view text);
/// The first characters, or all when there are fewer.
std::string_view Left(std::string_view text, std::size_t characters);

} // namespace engine::Utf8

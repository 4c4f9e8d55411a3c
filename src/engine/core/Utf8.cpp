/*
 * Walks UTF-8 text one character at a time with ICU's macros. Decode, Length, Utf16Length and Left
 * all step with Next, so they agree on how broken bytes count. IsValid uses NextOrFault instead,
 * because Next has already turned a fault into U+FFFD, which a text may also hold rightfully.
 */
#include "engine/core/Utf8.h"

#include <unicode/utf8.h>

namespace engine::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Negative for bytes that are no character.
UChar32 NextOrFault(std::string_view text, std::size_t& offset)
{
    UChar32 character = 0;
    U8_NEXT(text.data(), offset, text.size(), character);
    return character;
}

} // namespace

char32_t Next(std::string_view text, std::size_t& offset)
{
    const UChar32 character = NextOrFault(text, offset);
    return character < 0 ? kReplacement : char32_t(character);
}

std::size_t Previous(std::string_view text, std::size_t offset)
{
    auto position = std::int32_t(std::min(offset, text.size()));
    // U8_BACK_1 moves back before it reads a byte, so at 0 it would read in front of the text.
    if (position > 0)
        U8_BACK_1(reinterpret_cast<const std::uint8_t*>(text.data()), 0, position);
    return std::size_t(position);
}

void Append(std::string& text, char32_t character)
{
    // Neither kind of value has a UTF-8 form, and the unsafe macro below does no checking of its
    // own.
    if (character > 0x10FFFF || U_IS_SURROGATE(character))
        character = kReplacement;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

std::u32string Decode(std::string_view text)
{
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();)
        characters += Next(text, offset);
    return characters;
}

std::string Encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        Append(text, character);
    return text;
}

bool IsValid(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        if (NextOrFault(text, offset) < 0)
            return false;
    }
    return true;
}

std::size_t Length(std::string_view text)
{
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length)
        Next(text, offset);
    return length;
}

std::size_t Utf16Length(std::string_view text)
{
    std::size_t length = 0;
    // Above 0xFFFF UTF-16 needs a surrogate pair: "a" followed by U+1F600 gives 1 + 2 = 3.
    for (std::size_t offset = 0; offset < text.size();)
        length += Next(text, offset) > 0xFFFF ? 2 : 1;
    return length;
}

std::string_view Left(std::string_view text, std::size_t characters)
{
    std::size_t offset = 0;
    for (; characters > 0 && offset < text.size(); --characters)
        Next(text, offset);
    // The cut falls between characters. The result points into the caller's text and must not
    // outlive it.
    return text.substr(0, offset);
}

} // namespace engine::Utf8

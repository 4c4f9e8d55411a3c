#pragma once

#include "engine/core/Culture.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

/// For this folder's source files only: nothing else sees the library.
namespace engine::Icu {

inline icu::UnicodeString From(std::string_view text)
{
    return icu::UnicodeString::fromUTF8({text.data(), std::int32_t(text.size())});
}

inline std::string ToUtf8(const icu::UnicodeString& text)
{
    std::string bytes;
    return text.toUTF8String(bytes);
}

inline icu::Locale LocaleOf(const Culture& culture)
{
    return culture.code.empty() ? icu::Locale::getEnglish() : icu::Locale(culture.code.c_str());
}

} // namespace engine::Icu

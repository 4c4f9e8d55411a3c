#pragma once

#include "engine/core/Culture.h"
#include "engine/core/Reflect.h"

#include <span>
#include <variant>

namespace engine {

/// A text, flag ("True", "False"), number, enumerator (its name), date or span to be put into a pattern.
class FormatArgument {
public:
    FormatArgument(std::string text) : mValue(std::move(text)) {}
    FormatArgument(std::string_view text) : mValue(std::string(text)) {}
    FormatArgument(const char* text) : mValue(std::string(text)) {}
    template <Category Of>
    FormatArgument(const Mentioned<Of>& name) : mValue(std::string(name))
    {}
    FormatArgument(bool flag) : mValue(std::string(flag ? "True" : "False")) {}
    FormatArgument(char letter) : mValue(std::string(1, letter)) {}
    template <std::integral T>
    FormatArgument(T number)
        : mValue(Integer{std::cmp_less(number, 0) ? 0 - std::uint64_t(number) : std::uint64_t(number),
                         std::cmp_less(number, 0), sizeof number})
    {}
    FormatArgument(float number) : mValue(number) {}
    FormatArgument(double number) : mValue(number) {}
    template <DescribedEnum E>
    FormatArgument(E value) : mValue(NameOf(value))
    {}
    FormatArgument(DateTime time) : mValue(time) {}
    FormatArgument(TimeSpan span) : mValue(span) {}
    /// Nothing gives an empty text.
    template <class T>
    FormatArgument(const std::optional<T>& value) : FormatArgument(value ? FormatArgument(*value) : FormatArgument(""))
    {}

    std::string ToText(std::string_view format, const Culture& culture) const;

private:
    struct Integer {
        std::uint64_t magnitude;
        bool negative;
        std::size_t bytes;
    };

    std::variant<std::string, Integer, float, double, DateTime, TimeSpan> mValue;
};

/// One value as text. Halves round away from zero.
///
/// Numbers take "N0" (grouped), "F2", "D3", "P2", "C", "X" in either case, or a picture such as "00", "0.##" or "#,#"
/// (which gives nothing for zero). Dates take what `FormatDate` does; spans take "d", "hh", "mm", "ss" and "fff".
inline std::string ToText(const FormatArgument& value, std::string_view format = {},
                          const Culture& culture = Culture::Current())
{
    return value.ToText(format, culture);
}

/// Takes a picture such as "yyyyMMdd-HH:mm" or "ddd d MMM h:mm tt", or one letter for a form of the culture: "d" and
/// "D" (date), "t" and "T" (time), "g", "G", "f" and "F" (both), "M" (month and day), "s" and "o" (ISO 8601).
std::string FormatDate(DateTime time, std::string_view format, const Culture& culture = Culture::Current());

/// With no format, "1.02:03:04"; the days are left out when there are none.
std::string FormatSpan(TimeSpan span, std::string_view format);

/// Fills "{0}", "{1:00}" and "{2,8:F1}"; "{{" is a brace. A place that has no argument stays as it is written.
std::string FormatList(const Culture& culture, std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... args)
{
    const std::array<FormatArgument, sizeof...(Args)> arguments{FormatArgument(args)...};
    return FormatList(culture, pattern, arguments);
}

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    return Format(Culture::Current(), pattern, args...);
}

} // namespace engine

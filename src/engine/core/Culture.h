#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

/// How a language and region write numbers and dates. Safe on any thread.
struct Culture {
    /// "de", "en-US"; empty for the invariant culture.
    std::string code;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    /// In these two, "#" stands for the number.
    std::string percentPattern = "# %";
    std::string currencyPattern = "¤#";
    int currencyDecimals = 2;

    std::array<std::string, 12> months;
    std::array<std::string, 12> shortMonths;
    /// From Sunday.
    std::array<std::string, 7> days;
    std::array<std::string, 7> shortDays;
    std::array<std::string, 2> halvesOfDay{"AM", "PM"};
    /// Date formats, as `FormatDate` takes them.
    std::string shortDate = "MM/dd/yyyy";
    std::string longDate = "dddd, dd MMMM yyyy";
    std::string monthAndDay = "MMMM dd";
    std::string shortTime = "HH:mm";
    std::string longTime = "HH:mm:ss";

    /// For files, logs and the wire: the same on every machine.
    static const Culture& Invariant();
    static const Culture& Named(std::string_view code);
    /// The invariant culture until another is set. Selecting a locale in `Localization` sets it.
    static const Culture& Current();
    static void SetCurrent(std::string_view code);
    /// The desktop's language and region, such as "de-AT".
    static std::string SystemCode();
};

} // namespace engine

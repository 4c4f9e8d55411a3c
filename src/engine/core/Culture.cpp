/*
 * Builds cultures from ICU's locale data and keeps them until the program ends. MakeCulture finds
 * the locale, then fills in names, date formats and number formats, turning ICU's patterns into
 * the ones that FormatDate takes. Named stores each result in a map under a lock, and SetCurrent
 * publishes a pointer into that map, which Current reads without the lock.
 */
#include "engine/core/Culture.h"

#include "engine/core/Icu.h"
#include "engine/core/Strings.h"

#include <atomic>
#include <mutex>

#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/numfmt.h>

namespace engine {
namespace {

// Null until SetCurrent runs. It points into the map in Named, whose entries are never erased or
// moved.
std::atomic<const Culture*> sCurrent = nullptr;

void Require(UErrorCode status)
{
    if (U_FAILURE(status))
        throw std::runtime_error(fmt::format("the locale data cannot be read: {}", u_errorName(status)));
}

// The target's size decides how many names are read, so the source must hold at least N.
template <std::size_t N>
void CopyNames(const icu::UnicodeString* names, std::array<std::string, N>& into)
{
    std::transform(names, names + N, into.begin(), &Icu::ToUtf8);
}

void ReadNames(const icu::Locale& locale, Culture& culture)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(locale, status);
    Require(status);
    std::int32_t count = 0;
    CopyNames(symbols.getMonths(count), culture.months);
    CopyNames(symbols.getShortMonths(count), culture.shortMonths);
    // The library numbers the days from 1.
    CopyNames(symbols.getWeekdays(count) + 1, culture.days);
    CopyNames(symbols.getShortWeekdays(count) + 1, culture.shortDays);
    CopyNames(symbols.getAmPmStrings(count), culture.halvesOfDay);
}

/// The library writes "EEEE" for the day's name, "a" for the half of the day and "y" for the whole year.
std::string AsDateFormat(std::string_view pattern)
{
    std::string format;
    bool quoted = false;
    for (const char letter : pattern) {
        // An opening quote sets the flag before the test and a closing one clears it, so quoted
        // words pass unchanged, even with an E, a or y in them. Outside quotes each E becomes one
        // d: "EEEE, MMMM d, y" gives "dddd, MMMM d, yyyy".
        quoted ^= letter == '\'';
        if (quoted || !Contains("Eay", {&letter, 1}))
            format += letter;
        else
            format += letter == 'E' ? "d" : letter == 'a' ? "tt" : "yyyy";
    }
    // Its narrow no-break space is missing from most fonts.
    return ReplaceAll(format, "\u202f", " ");
}

void ReadDateFormats(const icu::Locale& locale, Culture& culture)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    Require(status);
    const auto best = [&](std::string_view fields) {
        return AsDateFormat(Icu::ToUtf8(generator->getBestPattern(Icu::From(fields), status)));
    };
    // English asks for single digits, as in 5/1/2024; other languages ask for two-digit months and
    // days.
    culture.shortDate = best(culture.code.starts_with("en") ? "yMd" : "yMMdd");
    culture.longDate = best("yMMMMEEEEd");
    culture.monthAndDay = best("MMMMd");
    // The j asks for the hour style that the locale prefers, such as "h:mm a", which becomes "h:mm
    // tt".
    culture.shortTime = best("jm");
    culture.longTime = best("jms");
}

/// What the format puts around a number, with "#" in the number's place.
std::string PatternOf(icu::NumberFormat& format)
{
    // Formatting 0 without decimals leaves a single digit to replace: "$0" becomes "$#".
    format.setMaximumFractionDigits(0);
    icu::UnicodeString zero;
    return ReplaceAll(Icu::ToUtf8(format.format(0, zero)), "0", "#");
}

void ReadNumberFormats(icu::Locale locale, Culture& culture)
{
    UErrorCode status = U_ZERO_ERROR;
    // A currency goes with a region, which a bare language lacks.
    locale.addLikelySubtags(status);
    const icu::DecimalFormatSymbols symbols(locale, status);
    const std::unique_ptr<icu::NumberFormat> percent(icu::NumberFormat::createPercentInstance(locale, status));
    const std::unique_ptr<icu::NumberFormat> currency(icu::NumberFormat::createCurrencyInstance(locale, status));
    Require(status);
    culture.decimalSeparator = Icu::ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    culture.groupSeparator = Icu::ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    // Must be read before PatternOf, which sets the same formatter's fraction digits to 0.
    culture.currencyDecimals = currency->getMaximumFractionDigits();
    culture.percentPattern = PatternOf(*percent);
    culture.currencyPattern = PatternOf(*currency);
}

Culture MakeCulture(std::string_view code)
{
    Culture culture{std::string(code)};
    const icu::Locale locale = Icu::LocaleOf(culture);
    ReadNames(locale, culture);
    // The invariant culture takes only its names from the English locale and keeps the formats
    // that Culture declares.
    if (!code.empty()) {
        ReadDateFormats(locale, culture);
        ReadNumberFormats(locale, culture);
    }
    return culture;
}

} // namespace

const Culture& Culture::Invariant()
{
    static const Culture invariant = MakeCulture("");
    return invariant;
}

const Culture& Culture::Named(std::string_view code)
{
    static std::mutex mutex;
    static std::map<std::string, Culture, std::less<>> known;
    const std::scoped_lock lock(mutex);
    const auto found = known.find(code);
    // The lock is held while a culture is made, so no code is built twice. If that throws, nothing
    // is stored and the next call tries again.
    return found != known.end() ? found->second : known.emplace(code, MakeCulture(code)).first->second;
}

const Culture& Culture::Current()
{
    const Culture* current = sCurrent;
    return current ? *current : Invariant();
}

void Culture::SetCurrent(std::string_view code)
{
    // If Named throws, the store is not reached and the old culture stays.
    sCurrent = &Named(code);
}

std::string Culture::SystemCode()
{
    const icu::Locale& locale = icu::Locale::getDefault();
    const std::string language = locale.getLanguage();
    if (language.size() < 2)
        return "en-US";
    // Without a country the language stands alone, as "de".
    return *locale.getCountry() ? language + '-' + locale.getCountry() : language;
}

} // namespace engine

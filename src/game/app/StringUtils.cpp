/*
 * Looks up localized text, formats money and elapsed time, and tidies strings. UIString passes its
 * values to UIStringList, so the lookup and its fallback are decided in one place.
 */
#include "game/app/StringUtils.h"

#include "engine/content/Localization.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/device/Display.h"
#include "game/app/ServerTimeManager.h"

namespace game {

std::string StringUtils::UIStringList(std::string_view key, std::span<const FormatArgument> values,
                                      std::string_view overrideLocaleIdCode)
{
    Localization& localization = World::Current().Get<Localization>();
    const std::string* text =
        overrideLocaleIdCode.empty() ? localization.Find(key) : localization.Find(key, overrideLocaleIdCode);
    // An unknown key comes back as it is, without its values, so a missing text shows up on screen
    // as its key.
    return text ? FormatList(Culture::Current(), *text, values) : std::string(key);
}

std::string StringUtils::doubleToCurrency(double valIn, bool valInPennies, double exchange_rate, bool localize,
                                          bool twoDecimals)
{
    // With pennies, 500 at a rate of 1 becomes 5, written "$5.00" in US English, or "$5" without
    // decimals.
    const double amount = valIn * exchange_rate / (valInPennies ? 100 : 1);
    return ToText(amount, twoDecimals ? "C" : "C0", localize ? Culture::Current() : Culture::Named(ENGLISH_US_LOCALE));
}

std::string StringUtils::CleanUpReceipt(std::string_view receipt)
{
    // Backslashes go first: an escaped quote after a brace would not match the next pattern until
    // its backslash is gone. They are removed everywhere, also inside values.
    return ReplaceAll(ReplaceAll(ReplaceAll(receipt, "\\", ""), "}\"", "}"), "\"{", "{");
}

std::string StringUtils::UppercaseWords(std::string_view text)
{
    std::vector<std::string> words = Split(text, ' ');
    for (std::string& word : words) {
        // The first character may take several bytes in UTF-8, so its size in bytes decides how
        // much is replaced.
        const std::string_view first = Utf8::Left(word, 1);
        word.replace(0, first.size(), ToUpper(first));
    }
    return fmt::to_string(fmt::join(words, " "));
}

void StringUtils::CopyToClipboard(const std::string& text)
{
    Display::Get().SetClipboard(text);
}

std::string StringUtils::DateToMinAgo(DateTime utc)
{
    // The cast drops part minutes: 119 seconds count as 1. Less than a minute, or a time in the
    // future, falls to the "moments" text.
    const auto minutes = std::int64_t((ServerTimeManager::GetTimestamp() - utc).TotalMinutes());
    if (minutes <= 0)
        return UIString("TimeAgoMoments");
    return UIString(minutes == 1 ? "TimeAgoOneMinute" : "TimeAgoMinutes", minutes);
}

} // namespace game

/*
 * Turns a `FormatArgument` into text. Numbers become a `Decimal`, a string of digits on each side
 * of the point, so that moving the point and rounding work on decimal digits rather than on binary
 * fractions. `FormatDecimal` picks a `Layout` from a standard letter or a picture, and `Lay`
 * rounds, pads, groups and surrounds the digits. Texts come back unchanged, whatever the format,
 * and dates and spans go to their own functions.
 */
#include "engine/core/TextFormat.h"

#include "engine/core/Strings.h"

namespace engine {
namespace {

/// The significant digits that a float and a double are good for. Working with just these rounds 2.675 as it reads.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// A larger count, as in "N100", is not read as a standard format.
constexpr int kMostDecimals = 99;

/// A number as the digits before and after its point, without zeros at either end.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;

    // Takes the digits from scientific notation and moves the point by its exponent. The float
    // 2.675 is stored slightly lower, but seven digits give "2.675000e+00", hence "2" and "675",
    // which rounds to 2.68.
    static Decimal Of(double number, int significantDigits)
    {
        const std::string scientific = fmt::format("{:.{}e}", std::abs(number), significantDigits - 1);
        const std::size_t e = scientific.find('e');
        Decimal decimal{number < 0, scientific.substr(0, 1), scientific.substr(2, e - 2)};
        decimal.MovePoint(std::stoi(scientific.substr(e + 1)));
        return decimal;
    }

    // Zeros on both sides give the point room to move either way. For 1.25 and 2 places the digits
    // are "0012500" and the point lands at 5, giving "00125" and "00", so 125.
    void MovePoint(int places)
    {
        const std::string zeros(std::size_t(std::abs(places)), '0');
        const std::string digits = zeros + whole + fraction + zeros;
        const auto point = std::size_t(std::ssize(zeros) + std::ssize(whole) + places);
        whole = digits.substr(0, point);
        fraction = digits.substr(point);
        DropZeros();
    }

    void Round(std::size_t decimals)
    {
        if (fraction.size() <= decimals)
            return;
        // The extra zero in front takes the last carry and stops the loop below: 9.99 to one
        // decimal is "099", becomes "100" and splits into "10" and "0".
        std::string digits = '0' + whole + fraction.substr(0, decimals);
        if (fraction[decimals] >= '5') {
            auto digit = digits.rbegin();
            for (; *digit == '9'; ++digit)
                *digit = '0';
            ++*digit;
        }
        whole = digits.substr(0, digits.size() - decimals);
        fraction = digits.substr(digits.size() - decimals);
        DropZeros();
    }

    // When nothing is left the number is zero and loses its sign, so -0.001 with two decimals
    // shows as "0.00".
    void DropZeros()
    {
        whole.erase(0, whole.find_first_not_of('0'));
        fraction.erase(fraction.find_last_not_of('0') + 1);
        negative = negative && !(whole.empty() && fraction.empty());
    }
};

// How many digits to show and what to put around them. Decimals between the least and the most
// appear when they are not trailing zeros.
struct Layout {
    std::size_t leastWhole = 1;
    std::size_t leastDecimals = 0;
    std::size_t mostDecimals = 0;
    bool grouped = false;
    std::string before;
    std::string after;

    // The "#" in the pattern marks the place of the number.
    void Surround(std::string_view pattern)
    {
        const std::size_t place = pattern.find('#');
        before = pattern.substr(0, place);
        after = pattern.substr(place + 1);
    }
};

std::string Lay(Decimal number, const Layout& layout, const Culture& culture)
{
    // Rounding comes first because it can add a whole digit and drops trailing zeros, which the
    // padding below puts back as far as the layout asks.
    number.Round(layout.mostDecimals);
    std::string text = fmt::format("{:0>{}}", number.whole, layout.leastWhole);
    // Works from the right, so earlier insertions do not shift the next place: 1234567 gets
    // separators at 4 and then at 1. Stopping at 3 avoids one in front of "123".
    for (std::size_t end = text.size(); layout.grouped && end > 3; end -= 3)
        text.insert(end - 3, culture.groupSeparator);
    number.fraction.resize(std::max(number.fraction.size(), layout.leastDecimals), '0');
    if (!number.fraction.empty())
        text += culture.decimalSeparator + number.fraction;
    return (number.negative ? "-" : "") + layout.before + text + layout.after;
}

/// "0" is a digit that always shows and "#" one that may; a comma among them groups the thousands.
Layout ReadPicture(std::string_view picture)
{
    const std::size_t first = std::min(picture.find_first_of("#0."), picture.size());
    const std::size_t end = std::min(picture.find_first_not_of("#0.,", first), picture.size());
    const std::string_view digits = picture.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    // Whole digits must show from the first "0" on, commas not counted: "#,##0" needs one, "0,000"
    // four and "#,#" none, which leaves zero empty.
    const std::string_view shown = whole.substr(std::min(whole.find('0'), whole.size()));
    return {.leastWhole = shown.size() - std::size_t(std::ranges::count(shown, ',')),
            .leastDecimals = decimals.rfind('0') + 1,
            .mostDecimals = decimals.size(),
            .grouped = Contains(whole, ","),
            .before = std::string(picture.substr(0, first)),
            .after = std::string(picture.substr(end))};
}

/// A letter, in upper case, and the count that follows it.
struct StandardFormat {
    char letter = 0;
    std::optional<std::size_t> count;
};

// No format means "G". Anything but a count after the first character gives letter 0, which
// `FormatDecimal` reads as a picture. "00" passes as letter "0" with count 0, but ends up as a
// picture too, since no standard format has that letter.
StandardFormat ReadStandard(std::string_view format)
{
    if (format.empty())
        return {'G'};
    const std::optional<std::int64_t> count = ParseInteger(format.substr(1));
    if (format.size() > 1 && (!count || *count < 0 || *count > kMostDecimals))
        return {};
    return {char(std::toupper(static_cast<unsigned char>(format[0]))), count};
}

std::string FormatDecimal(Decimal number, std::string_view format, const Culture& culture)
{
    const auto [letter, count] = ReadStandard(format);
    const std::size_t decimals = count.value_or(letter == 'C' ? culture.currencyDecimals : 2);
    Layout layout{.leastDecimals = decimals, .mostDecimals = decimals, .grouped = letter != 'F'};
    if (letter == 'G') {
        // As many decimals as the number has, so nothing is rounded away.
        layout = {.mostDecimals = number.fraction.size()};
    } else if (letter == 'D') {
        // No decimals, and the count is the least number of digits: 7 with "D3" gives "007".
        layout = {.leastWhole = std::max<std::size_t>(count.value_or(1), 1)};
    } else if (letter == 'C') {
        layout.Surround(culture.currencyPattern);
    } else if (letter == 'P') {
        layout.Surround(culture.percentPattern);
        number.MovePoint(2);
    } else if (letter != 'N' && letter != 'F') {
        layout = ReadPicture(format);
        // A percent sign anywhere in the picture multiplies by 100, and the sign itself stays in
        // the text around the digits: 0.25 with "0%" gives "25%".
        number.MovePoint(Contains(format, "%") ? 2 : 0);
    }
    return Lay(std::move(number), layout, culture);
}

std::string FormatReal(double number, int significantDigits, std::string_view format, const Culture& culture)
{
    if (std::isfinite(number))
        return FormatDecimal(Decimal::Of(number, significantDigits), format, culture);
    return std::isnan(number) ? "NaN" : number < 0 ? "-Infinity" : "Infinity";
}

} // namespace

std::string FormatArgument::ToText(std::string_view format, const Culture& culture) const
{
    if (const auto* text = std::get_if<std::string>(&mValue))
        return *text;
    if (const auto* number = std::get_if<float>(&mValue))
        return FormatReal(*number, kFloatDigits, format, culture);
    if (const auto* number = std::get_if<double>(&mValue))
        return FormatReal(*number, kDoubleDigits, format, culture);
    if (const auto* time = std::get_if<DateTime>(&mValue))
        return FormatDate(*time, format, culture);
    if (const auto* span = std::get_if<TimeSpan>(&mValue))
        return FormatSpan(*span, format);

    const auto [magnitude, negative, bytes] = std::get<Integer>(mValue);
    if (const StandardFormat standard = ReadStandard(format); standard.letter == 'X') {
        // Rebuilds the two's complement bits and keeps as many bytes as the argument's type had:
        // -1 gives "FF" from one byte and "FFFF" from two.
        const std::uint64_t bits = (negative ? 0 - magnitude : magnitude) & (~std::uint64_t(0) >> (64 - 8 * bytes));
        const std::size_t width = standard.count.value_or(1);
        return format[0] == 'X' ? fmt::format("{:0{}X}", bits, width) : fmt::format("{:0{}x}", bits, width);
    }
    // Zero is passed without digits, because a `Decimal` holds no leading zeros.
    return FormatDecimal({negative, magnitude > 0 ? std::to_string(magnitude) : ""}, format, culture);
}

} // namespace engine

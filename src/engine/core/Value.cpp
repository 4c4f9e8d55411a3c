/*
 * Implements the tree that both JSON and YAML are read into. The kind says which field counts:
 * flags and integers share mInteger, which lies in the same storage as mReal, while texts, items
 * and members have fields of their own. The As operations check the kind, convert where nothing is
 * lost in reading, and otherwise leave through Expected, which throws.
 */
#include "engine/core/Value.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

// Succeeds only if the number takes up the whole text: "12" passes, while "12px", " 12", "+12" and
// the empty text fail, as does a number too large for the type.
template <class Number>
bool ParseWhole(std::string_view text, Number& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

// Defined here, where Member is complete; in the class it is only declared, as it holds a Value
// itself.
Value::Value() = default;
Value::Value(bool flag) : mKind(Kind::Bool), mInteger(flag) {}
Value::Value(int number) : Value(std::int64_t(number)) {}
Value::Value(std::int64_t number) : mKind(Kind::Integer), mInteger(number) {}
Value::Value(double number) : mKind(Kind::Real), mReal(number) {}
Value::Value(std::string text) : mKind(Kind::Text), mText(std::move(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::List()
{
    Value list;
    list.mKind = Kind::List;
    return list;
}

Value Value::Map()
{
    Value map;
    map.mKind = Kind::Map;
    return map;
}

Value Value::Scalar(std::string text)
{
    Value scalar;
    // The order decides the type: "7" is an integer, "7.0" a real. An integer too large for 64
    // bits is tried as a real, and "inf" or "nan" ends up as a text.
    if (std::int64_t integer = 0; ParseWhole(text, integer))
        scalar = integer;
    else if (double real = 0; ParseWhole(text, real) && std::isfinite(real))
        scalar = real;
    else if (text == "true" || text == "false")
        scalar = text == "true";
    else
        scalar.mKind = Kind::Text;
    // Comes last, since the assignments above replace the whole value along with its text. Thanks
    // to it 1.10 is a real that AsText still gives as "1.10".
    scalar.mText = std::move(text);
    return scalar;
}

bool Value::AsBool() const
{
    if (mKind != Kind::Bool)
        Expected("true or false");
    return mInteger != 0;
}

std::int64_t Value::AsInteger() const
{
    constexpr double kLargestExact = 9e15;
    if (mKind == Kind::Integer)
        return mInteger;
    // A double holds whole numbers exactly up to 2^53, about 9.007e15, so below the limit nothing
    // is lost: 3.0 gives 3, and 2.5 throws.
    if (mKind == Kind::Real && std::abs(mReal) < kLargestExact && mReal == std::trunc(mReal))
        return std::int64_t(mReal);
    if (std::int64_t integer = 0; mKind == Kind::Text && ParseWhole(mText, integer))
        return integer;
    Expected("a whole number");
}

double Value::AsReal() const
{
    if (IsNumber())
        return mKind == Kind::Real ? mReal : double(mInteger);
    if (double real = 0; mKind == Kind::Text && ParseWhole(mText, real) && std::isfinite(real))
        return real;
    Expected("a number");
}

std::string Value::AsText() const
{
    if (IsNull() || IsList() || IsMap())
        Expected("a text");
    // Numbers and flags made in code have no written text and are spelled as JSON. An empty text
    // must be caught by IsText, because Json calls back here for texts and would never end.
    return IsText() || !mText.empty() ? mText : Json();
}

const std::vector<Value>& Value::Items() const
{
    if (!IsList() && !IsNull())
        Expected("a list");
    return mItems;
}

const std::vector<Value::Member>& Value::Members() const
{
    if (!IsMap() && !IsNull())
        Expected("a map");
    return mMembers;
}

const Value* Value::Find(std::string_view name) const
{
    for (const Member& member : mMembers) {
        if (member.name == name)
            return &member.value;
    }
    return nullptr;
}

void Value::Append(Value item)
{
    mKind = Kind::List;
    mItems.push_back(std::move(item));
}

Value& Value::Set(std::string name, Value value)
{
    mKind = Kind::Map;
    for (Member& member : mMembers) {
        if (member.name == name)
            return member.value = std::move(value);
    }
    // The reference holds only until another member is added, which may move them all.
    return mMembers.emplace_back(Member{std::move(name), std::move(value)}).value;
}

void Value::Expected(std::string_view what) const
{
    // Indexed by Kind, so the order must match the enum.
    constexpr const char* kKinds[] = {"nothing", "a flag", "a number", "a fraction", "a text", "a list", "a map"};
    throw DataError(fmt::format("expected {} but found {}", what, kKinds[int(mKind)]));
}

} // namespace engine

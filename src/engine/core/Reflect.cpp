/*
 * Holds the parts of reading and writing that need no template: field faults, field names and the
 * codecs of a few plain types. Null reads as zero, empty text or a default DateTime.
 */
#include "engine/core/Reflect.h"

#include <cctype>
#include <cmath>

#include <fmt/format.h>

namespace engine {

void ReadContext::Fail(const Value&, std::string_view message)
{
    throw DataError(std::string(message));
}

void ReadContext::ReadField(std::string_view name, const Value& value, void* field,
                            void (*read)(const Value&, void*, ReadContext&))
{
    try {
        read(value, field, *this);
    } catch (const DataError& error) {
        // With the plain context Fail throws again, so each enclosing field adds its name in
        // front, as in "audio: volume: the number is out of range".
        Fail(value, fmt::format("{}: {}", name, error.what()));
    }
}

bool NamesField(std::string_view written, std::string_view declared)
{
    if (written.size() + 1 != declared.size())
        return written == declared;
    // The test for empty text comes first because declared[1] exists only when written has a
    // character.
    return !written.empty() && declared[0] == 'm' && std::isupper(declared[1]) &&
           written[0] == std::tolower(declared[1]) && written.substr(1) == declared.substr(2);
}

void Codec<float>::Read(const Value& value, float& number, ReadContext&)
{
    const double real = value.IsNull() ? 0 : value.AsReal();
    if (std::abs(real) > std::numeric_limits<float>::max())
        throw DataError("the number is out of range");
    number = float(real);
}

Value Codec<float>::Write(float number)
{
    // Goes through text so that 0.1f becomes the double 0.1. Infinities and NaN become null.
    return std::isfinite(number) ? Value(Value::Scalar(fmt::format("{}", number)).AsReal()) : Value();
}

void Codec<std::string>::Read(const Value& value, std::string& text, ReadContext&)
{
    text = value.IsNull() ? std::string() : value.AsText();
}

void Codec<DateTime>::Read(const Value& value, DateTime& time, ReadContext&)
{
    const std::optional<DateTime> parsed = value.IsNull() ? DateTime{} : DateTime::Parse(value.AsText());
    if (!parsed)
        throw DataError("expected a date and time");
    time = *parsed;
}

} // namespace engine

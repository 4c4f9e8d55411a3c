/*
 * Converts between JSON text and Value by way of the library's own tree, with one recursive
 * function for each direction. ParseJson has the library read the whole text first, and
 * FromLibrary then copies the tree within the limits. Json goes the other way through an ordered
 * tree, so members are written in the order the Value holds them.
 */
#include "engine/core/Value.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// Bounds on what a stranger can make the recursive and the quadratic steps do.
constexpr int kDeepestNesting = 64;
constexpr std::size_t kMostMembers = 4096;

Value FromLibrary(const nlohmann::json& json, int depth)
{
    // The root has depth 0, so 65 levels pass. Width matters because Set compares a new name with
    // those before it: 4096 members cost about 8.4 million comparisons.
    if (depth > kDeepestNesting || (json.is_object() && json.size() > kMostMembers))
        throw DataError("the JSON is too deep or too wide");
    if (json.is_array()) {
        Value list = Value::List();
        for (const auto& item : json)
            list.Append(FromLibrary(item, depth + 1));
        return list;
    }
    if (json.is_object()) {
        Value map = Value::Map();
        for (const auto& [name, member] : json.items())
            map.Set(name, FromLibrary(member, depth + 1));
        return map;
    }
    if (json.is_boolean())
        return json.get<bool>();
    // An unsigned number above INT64_MAX would turn negative here, so it falls through and becomes
    // a real: 9223372036854775808 is kept as 2^63.
    if (json.is_number_integer() && !(json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX))
        return json.get<std::int64_t>();
    if (json.is_number())
        return json.get<double>();
    return json.is_string() ? Value(json.get<std::string>()) : Value();
}

nlohmann::ordered_json ToLibrary(const Value& value)
{
    switch (value.GetKind()) {
    case Value::Kind::Null:
        break;
    case Value::Kind::Bool:
        return value.AsBool();
    case Value::Kind::Integer:
        return value.AsInteger();
    case Value::Kind::Real:
        return value.AsReal();
    case Value::Kind::Text:
        return value.AsText();
    case Value::Kind::List: {
        auto list = nlohmann::ordered_json::array();
        for (const Value& item : value.Items())
            list.push_back(ToLibrary(item));
        return list;
    }
    case Value::Kind::Map: {
        auto map = nlohmann::ordered_json::object();
        for (const auto& [name, member] : value.Members())
            map[name] = ToLibrary(member);
        return map;
    }
    }
    return nullptr;
}

} // namespace

Value Value::ParseJson(std::string_view json)
{
    // The library's own message quotes the input, which may hold a secret.
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded())
        throw DataError("the text is not JSON");
    return FromLibrary(parsed, 0);
}

std::string Value::Json() const
{
    // An indent of -1 writes everything on one line. With the replace handler, bytes that are not
    // UTF-8 come out as U+FFFD, where the default would throw.
    return ToLibrary(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace engine

#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Value.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

#include <boost/describe.hpp>
#include <fmt/format.h>

namespace engine {

/// A field that may be null or absent, which differs from empty.
template <class T>
using Nullable = std::optional<T>;

/// Where reading reports to. This plain one serves the wire: it ignores unknown fields and throws on the first fault.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    virtual void Fail(const Value& at, std::string_view message);
    virtual void UnknownField(const Value::Member&) {}
    /// Notes that the data names something that lives elsewhere (a "string" key, a "sound"), for the packer to check.
    virtual void Mention(std::string_view /*category*/, const Value& /*name*/) {}

    /// Reads one field, turning a `DataError` into `Fail`. Fields that a map leaves out keep their values.
    void ReadField(std::string_view name, const Value& value, void* field,
                   void (*read)(const Value&, void*, ReadContext&));
};

/// How a type is read from and written to a `Value`. Specialise it for a type with a form of its own.
template <class T>
struct Codec;

template <class T>
void Read(const Value& value, T& result, ReadContext& context)
{
    Codec<T>::Read(value, result, context);
}

template <class T>
void ReadErased(const Value& value, void* result, ReadContext& context)
{
    Codec<T>::Read(value, *static_cast<T*>(result), context);
}

template <class T>
Value ToValue(const T& source)
{
    return Codec<T>::Write(source);
}

/// Throws `DataError` when the value does not fit.
template <class T>
T FromValue(const Value& value)
{
    T result{};
    ReadContext context;
    Read(value, result, context);
    return result;
}

template <class T>
std::string ToJson(const T& source)
{
    return ToValue(source).Json();
}

/// Throws `DataError` when the text is no JSON or does not fit.
template <class T>
T FromJson(std::string_view json)
{
    return FromValue<T>(Value::ParseJson(json));
}

template <class T>
std::optional<T> TryFromJson(std::string_view json)
{
    try {
        return FromJson<T>(json);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

namespace detail {

template <template <class...> class List, class... Descriptors, class F>
void ForEachDescriptor(List<Descriptors...>, F&& visit)
{
    (visit(Descriptors::name, Descriptors::pointer), ...);
}

template <template <class...> class List, class... Descriptors>
constexpr auto EnumeratorTable(List<Descriptors...>)
{
    return std::array{
        std::pair<std::string_view, std::int64_t>{Descriptors::name, std::int64_t(Descriptors::value)}...};
}

template <class T, unsigned Kind>
using MembersOf =
    boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited | Kind>;

} // namespace detail

/// Calls `visit(name, pointer to member)` for each described field, those of the bases first.
template <Described T, class F>
void ForEachField(F&& visit)
{
    detail::ForEachDescriptor(detail::MembersOf<T, 0>(), visit);
}

template <Described T, class F>
void ForEachOperation(F&& visit)
{
    detail::ForEachDescriptor(detail::MembersOf<T, boost::describe::mod_function>(), visit);
}

/// The (name, number) pairs of an enumeration, in declaration order.
template <DescribedEnum E>
inline constexpr auto kEnumerators = detail::EnumeratorTable(boost::describe::describe_enumerators<E>());

/// The enumerator's name, or its number when it has none.
template <DescribedEnum E>
std::string NameOf(E value)
{
    for (const auto& [name, number] : kEnumerators<E>) {
        if (number == std::int64_t(value))
            return std::string(name);
    }
    return std::to_string(std::int64_t(value));
}

template <DescribedEnum E>
std::optional<E> EnumNamed(std::string_view wanted)
{
    for (const auto& [name, number] : kEnumerators<E>) {
        if (name == wanted)
            return E(number);
    }
    return std::nullopt;
}

template <>
struct Codec<Value> {
    static void Read(const Value& value, Value& result, ReadContext&) { result = value; }
    static Value Write(const Value& value) { return value; }
};

template <>
struct Codec<bool> {
    static void Read(const Value& value, bool& flag, ReadContext&) { flag = !value.IsNull() && value.AsBool(); }
    static Value Write(bool flag) { return flag; }
};

template <std::integral T>
struct Codec<T> {
    static void Read(const Value& value, T& result, ReadContext&)
    {
        const std::int64_t number = value.IsNull() ? 0 : value.AsInteger();
        if (!std::in_range<T>(number))
            throw DataError("the number is out of range");
        result = T(number);
    }
    static Value Write(T number) { return std::int64_t(number); }
};

template <>
struct Codec<double> {
    static void Read(const Value& value, double& number, ReadContext&) { number = value.IsNull() ? 0 : value.AsReal(); }
    static Value Write(double number) { return number; }
};

template <>
struct Codec<float> {
    static void Read(const Value& value, float& number, ReadContext&);
    /// The shortest decimal that reads back the same: 0.1, not 0.10000000149.
    static Value Write(float number);
};

template <>
struct Codec<std::string> {
    static void Read(const Value& value, std::string& text, ReadContext&);
    static Value Write(const std::string& text) { return text; }
};

template <>
struct Codec<DateTime> {
    static void Read(const Value& value, DateTime& time, ReadContext&);
    static Value Write(DateTime time) { return time.ToIso(); }
};

/// Written as its number; read from a number or, when described, a name.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Value& value, E& result, ReadContext& context)
    {
        if constexpr (DescribedEnum<E>) {
            if (value.IsText()) {
                const std::optional<E> named = EnumNamed<E>(value.AsText());
                if (!named)
                    throw DataError("unknown name '" + value.AsText() + "'");
                result = *named;
                return;
            }
        }
        std::underlying_type_t<E> number{};
        engine::Read(value, number, context);
        result = E(number);
    }
    static Value Write(E value) { return std::int64_t(value); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& result, ReadContext& context)
    {
        if (value.IsNull())
            result.reset();
        else
            engine::Read(value, result ? *result : result.emplace(), context);
    }
    static Value Write(const std::optional<T>& source) { return source ? ToValue(*source) : Value(); }
};

namespace detail {

template <class Item, class Range>
Value WriteList(const Range& items)
{
    Value list = Value::List();
    for (const Item& item : items)
        list.Append(ToValue(item));
    return list;
}

} // namespace detail

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Value& value, std::vector<T>& items, ReadContext& context)
    {
        items.clear();
        for (const Value& source : value.Items()) {
            T item{};
            engine::Read(source, item, context);
            items.push_back(std::move(item));
        }
    }
    static Value Write(const std::vector<T>& items) { return detail::WriteList<T>(items); }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const Value& value, std::array<T, N>& items, ReadContext& context)
    {
        if (value.Items().size() != N)
            throw DataError("expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i)
            engine::Read(value.Items()[i], items[i], context);
    }
    static Value Write(const std::array<T, N>& items) { return detail::WriteList<T>(items); }
};

/// Keys are texts, numbers or enumerators. Reading merges into what the map holds.
template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
    static void Read(const Value& value, std::map<Key, T, Less>& map, ReadContext& context)
    {
        for (const auto& [name, member] : value.Members())
            context.ReadField(name, member, &map[FromValue<Key>(Value::Scalar(name))], &ReadErased<T>);
    }
    static Value Write(const std::map<Key, T, Less>& map)
    {
        Value members = Value::Map();
        for (const auto& [key, item] : map)
            members.Set(ToValue(key).AsText(), ToValue(item));
        return members;
    }
};

/// Whether data that says `written` means the field `declared`. The field `mFadeSeconds` also answers to `fadeSeconds`.
bool NamesField(std::string_view written, std::string_view declared);

/// Reads a described struct by field name. A `Codec` with a shorthand of its own falls back on this.
template <Described T>
void ReadFields(const Value& value, T& record, ReadContext& context)
{
    for (const Value::Member& member : value.Members()) {
        bool known = false;
        ForEachField<T>([&]<class Field, class Owner>(const char* name, Field Owner::*pointer) {
            if (!known && NamesField(member.name, name)) {
                known = true;
                context.ReadField(name, member.value, &(record.*pointer), &ReadErased<Field>);
            }
        });
        if (!known)
            context.UnknownField(member);
    }
}

/// A struct with a `void Validate() const` has it called once read; it throws `DataError` to refuse the data.
template <Described T>
struct Codec<T> {
    static void Read(const Value& value, T& record, ReadContext& context)
    {
        ReadFields(value, record, context);
        if constexpr (requires { record.Validate(); })
            record.Validate();
    }
    static Value Write(const T& record)
    {
        Value members = Value::Map();
        ForEachField<T>([&](const char* name, auto pointer) { members.Set(name, ToValue(record.*pointer)); });
        return members;
    }
};

template <std::size_t N>
struct Category {
    constexpr Category(const char (&text)[N]) { std::copy_n(text, N, name); }
    char name[N];
};

/// A text that names something kept elsewhere. The packer refuses a name that its category lacks.
template <Category Of>
struct Mentioned : std::string {
    using std::string::string;
    Mentioned(std::string name) : std::string(std::move(name)) {}
};

template <Category Of>
struct Codec<Mentioned<Of>> {
    static void Read(const Value& value, Mentioned<Of>& name, ReadContext& context)
    {
        Codec<std::string>::Read(value, name, context);
        if (!name.empty())
            context.Mention(Of.name, value);
    }
    static Value Write(const std::string& name) { return name; }
};

/// An asset that is loaded later, on demand.
using AssetKey = Mentioned<"asset">;
using StringKey = Mentioned<"string">;
using SoundName = Mentioned<"sound">;
using SongName = Mentioned<"song">;
using AudioEventName = Mentioned<"audio event">;

} // namespace engine

template <engine::Category Of>
struct fmt::formatter<engine::Mentioned<Of>> : fmt::formatter<std::string> {};

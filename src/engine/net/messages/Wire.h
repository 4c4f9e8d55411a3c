#pragma once

#include "engine/core/Reflect.h"

#include <bit>
#include <cstring>
#include <variant>

namespace engine {

/// A peer of a session. The host is 0; the others are numbered as they arrive, and no number is used twice.
using ClientId = std::uint64_t;
inline constexpr ClientId kHostClientId = 0;

/// How a type travels between peers. Numbers are little-endian, a described struct is its fields in order, and a list
/// is a 32-bit count and its items. Specialise it for a type with a form of its own.
template <class T>
struct WireFormat;

class WireWriter {
public:
    template <class... T>
    void Write(const T&... values)
    {
        (WireFormat<T>::Write(*this, values), ...);
    }
    void Append(std::string_view bytes) { mBytes += bytes; }

    std::string TakeBytes() { return std::exchange(mBytes, {}); }

private:
    std::string mBytes;
};

/// Reads bytes that nobody vouches for. Whatever does not fit throws `DataError`.
class WireReader {
public:
    explicit WireReader(std::string_view bytes) : mRest(bytes) {}

    template <class T>
    T Read()
    {
        return WireFormat<T>::Read(*this);
    }
    std::string_view Take(std::size_t count);
    /// A signed 32-bit count of things that are at least a byte each.
    std::size_t ReadCount();

    bool AtEnd() const { return mRest.empty(); }
    void ExpectEnd() const;

private:
    std::string_view mRest;
};

template <class... T>
std::string ToWire(const T&... values)
{
    WireWriter writer;
    writer.Write(values...);
    return writer.TakeBytes();
}

/// Throws `DataError` unless the bytes are exactly one `T`.
template <class T>
T FromWire(std::string_view bytes)
{
    WireReader reader(bytes);
    T value = reader.Read<T>();
    reader.ExpectEnd();
    return value;
}

template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
struct WireFormat<T> {
    static_assert(std::endian::native == std::endian::little);

    static void Write(WireWriter& writer, T number)
    {
        writer.Append({reinterpret_cast<const char*>(&number), sizeof number});
    }
    static T Read(WireReader& reader)
    {
        T number;
        std::memcpy(&number, reader.Take(sizeof number).data(), sizeof number);
        return number;
    }
};

template <>
struct WireFormat<bool> {
    static void Write(WireWriter& writer, bool flag);
    static bool Read(WireReader& reader);
};

/// A 16-bit count and the bytes.
template <>
struct WireFormat<std::string> {
    static void Write(WireWriter& writer, std::string_view bytes);
    static std::string Read(WireReader& reader);
};

template <class T>
struct WireFormat<std::vector<T>> {
    static void Write(WireWriter& writer, const std::vector<T>& items)
    {
        writer.Write(std::int32_t(items.size()));
        for (const T& item : items)
            writer.Write(item);
    }
    static std::vector<T> Read(WireReader& reader)
    {
        std::vector<T> items;
        for (std::size_t count = reader.ReadCount(); count > 0; --count)
            items.push_back(reader.Read<T>());
        return items;
    }
};

template <Described T>
struct WireFormat<T> {
    static void Write(WireWriter& writer, const T& record)
    {
        ForEachField<T>([&](const char*, auto field) { writer.Write(record.*field); });
    }
    static T Read(WireReader& reader)
    {
        T record{};
        ForEachField<T>([&]<class Field>(const char*, Field T::*field) { record.*field = reader.Read<Field>(); });
        return record;
    }
};

/// A byte for the alternative, then its value.
template <class... Kinds>
struct WireFormat<std::variant<Kinds...>> {
    using Variant = std::variant<Kinds...>;

    static void Write(WireWriter& writer, const Variant& message)
    {
        std::visit([&](const auto& kind) { writer.Write(std::uint8_t(message.index()), kind); }, message);
    }
    static Variant Read(WireReader& reader)
    {
        static constexpr std::array kReaders{&ReadAs<Kinds>...};
        const auto index = reader.Read<std::uint8_t>();
        if (index >= kReaders.size())
            throw DataError("unknown kind of message");
        return kReaders[index](reader);
    }

private:
    template <class Kind>
    static Variant ReadAs(WireReader& reader)
    {
        return reader.Read<Kind>();
    }
};

/// An argument that travels behind a presence byte. It converts to and from `T`; a call that says it is absent is
/// dropped.
template <class T>
struct Present {
    Present(T value) : value(std::move(value)) {}
    operator const T&() const { return value; }

    T value;
};

template <class T>
struct WireFormat<Present<T>> {
    static void Write(WireWriter& writer, const Present<T>& argument) { writer.Write(true, argument.value); }
    static Present<T> Read(WireReader& reader)
    {
        if (!reader.Read<bool>())
            throw DataError("an argument is absent");
        return reader.Read<T>();
    }
};

} // namespace engine

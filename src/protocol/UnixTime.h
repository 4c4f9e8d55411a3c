#pragma once

#include "engine/core/Reflect.h"

namespace protocol {

/// A UTC date-time in an answer, where it travels as whole Unix seconds. A null reads as the Unix epoch; a member
/// that is left out keeps zero ticks.
struct UnixTime : engine::DateTime {
    constexpr UnixTime(engine::DateTime time = {}) : DateTime(time) {}

    static constexpr UnixTime FromSeconds(std::int64_t seconds)
    {
        return DateTime{UnixEpoch().ticks + seconds * engine::TimeSpan::kTicksPerSecond};
    }
};

} // namespace protocol

template <>
struct engine::Codec<protocol::UnixTime> {
    static void Read(const Value& value, protocol::UnixTime& time, ReadContext&)
    {
        const std::int64_t seconds = value.IsNull() ? 0 : value.AsInteger();
        if (seconds < DateTime{}.UnixSeconds() || seconds > DateTime::Max().UnixSeconds())
            throw DataError("the date is out of range");
        time = protocol::UnixTime::FromSeconds(seconds);
    }

    static Value Write(protocol::UnixTime time) { return time.UnixSeconds(); }
};

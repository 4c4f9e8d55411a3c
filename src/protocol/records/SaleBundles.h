#pragma once

#include "engine/core/Reflect.h"
#include "protocol/UnixTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace protocol {

struct SaleBundle {
    std::int32_t bundle_id = 0;
    /// A string key, looked up in upper case, as is the description.
    std::string bundle_name;
    std::string bundle_description;
    std::string bundle_url_path;
    /// In cents.
    std::int32_t bundle_cost = 0;
    UnixTime start_time;
    /// Left out of the JSON, and so of zero ticks, when the offer has no end.
    UnixTime end_time;
    bool show_popup = false;
    bool markAsPurchased = false;
    bool markAsExpired = false;
};
BOOST_DESCRIBE_STRUCT(SaleBundle, (),
                      (bundle_id, bundle_name, bundle_description, bundle_url_path, bundle_cost, start_time, end_time,
                       show_popup, markAsPurchased, markAsExpired))

struct SaleBundleResponse {
    std::vector<SaleBundle> saleBundles;
};
BOOST_DESCRIBE_STRUCT(SaleBundleResponse, (), (saleBundles))

struct SaleBundleBuyRequest {
    std::int32_t bundleId = 0;
    std::int32_t agreedCost = 0;
    std::string deviceId;
};
BOOST_DESCRIBE_STRUCT(SaleBundleBuyRequest, (), (bundleId, agreedCost, deviceId))

} // namespace protocol

template <>
struct engine::Codec<protocol::SaleBundle> {
    static void Read(const Value& value, protocol::SaleBundle& bundle, ReadContext& context)
    {
        ReadFields(value, bundle, context);
    }

    /// A null end would read as 1970, long expired, so an offer without an end has no such member.
    static Value Write(const protocol::SaleBundle& bundle)
    {
        Value members = Value::Map();
        ForEachField<protocol::SaleBundle>([&](std::string_view name, auto pointer) {
            if (name != "end_time" || bundle.end_time.ticks != 0)
                members.Set(std::string(name), ToValue(bundle.*pointer));
        });
        return members;
    }
};

/*
 * Plain data for the news list, the unread indicator and the request that lowers it. The
 * BOOST_DESCRIBE_STRUCT after each struct repeats its members by hand.
 */
#pragma once

#include "engine/core/Reflect.h"
#include "protocol/UnixTime.h"

#include <cstdint>
#include <string>
#include <vector>

namespace protocol {

struct NotificationNews {
    UnixTime startsAt;
    /// The address of the list picture.
    std::string s3File;
    std::string detailS3File;
    std::string targetUrl;
    std::string title;
    /// The body text.
    std::string deck;
    bool openExternal = false;
};
BOOST_DESCRIBE_STRUCT(NotificationNews, (), (startsAt, s3File, detailS3File, targetUrl, title, deck, openExternal))

struct NotificationResponse {
    std::vector<NotificationNews> newsList;
    std::int32_t newsIndicator = 0;
    std::string storePage;
};
// A field added to the struct but not to this list still compiles, yet code that walks the
// description will not see it.
BOOST_DESCRIBE_STRUCT(NotificationResponse, (), (newsList, newsIndicator, storePage))

struct NotificationResetRequest {
    std::int32_t notificationTypeId = 0;
    std::int32_t decrementValue = 0;
    std::int64_t lastNewsViewed = 0;
};
BOOST_DESCRIBE_STRUCT(NotificationResetRequest, (), (notificationTypeId, decrementValue, lastNewsViewed))

} // namespace protocol

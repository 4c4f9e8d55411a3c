#pragma once

#include "engine/core/Reflect.h"

#include <string>
#include <vector>

namespace protocol {

struct OSNotificationSubscriptions {
    bool allOn = false;

    void SetAllOn() { allOn = true; }
    bool CompareNotificationSubscriptions(const OSNotificationSubscriptions& other) const
    {
        return allOn == other.allOn;
    }
};
BOOST_DESCRIBE_STRUCT(OSNotificationSubscriptions, (), (allOn))

struct SNSRequest {
    std::string uniqueDeviceId;
    std::string deviceToken;
    std::string cultureInfo;
    std::string deviceOs;
};
BOOST_DESCRIBE_STRUCT(SNSRequest, (), (uniqueDeviceId, deviceToken, cultureInfo, deviceOs))

struct PushNotificationRequest {
    std::string uniqueDeviceId;
    std::string deviceToken;
    std::string deviceOS;
    std::string cultureInfo;
    OSNotificationSubscriptions subscriptions;
};
BOOST_DESCRIBE_STRUCT(PushNotificationRequest, (), (uniqueDeviceId, deviceToken, deviceOS, cultureInfo, subscriptions))

struct PushMessage {
    /// Rises with every message.
    std::int64_t id = 0;
    /// The name of a notification type, such as "FriendContestActivity".
    std::string type;
    std::string title;
    std::string body;
    /// Only in a match invitation.
    std::string joinCode;
};
BOOST_DESCRIBE_STRUCT(PushMessage, (), (id, type, title, body, joinCode))

/// The body of POST "push/poll" (plain JSON), which answers once a message waits, or empty after some seconds.
struct PushPollRequest {
    std::string deviceToken;
    /// The id of the last message received. It and all before it are never delivered again.
    std::int64_t after = 0;
};
BOOST_DESCRIBE_STRUCT(PushPollRequest, (), (deviceToken, after))

struct PushPollResponse {
    std::vector<PushMessage> messages;
};
BOOST_DESCRIBE_STRUCT(PushPollResponse, (), (messages))

} // namespace protocol

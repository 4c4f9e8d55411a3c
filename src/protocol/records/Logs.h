/*
 * Holds log entries with their time, level and message, gathered in a container so that several
 * can travel in one request.
 */
#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace protocol {

struct LogRequest {
    std::int64_t timestamp = 0;
    std::int32_t logLevel = 0;
    std::string message;
};
BOOST_DESCRIBE_STRUCT(LogRequest, (), (timestamp, logLevel, message))

struct LogRequestContainer {
    std::vector<LogRequest> logRequests;
};
BOOST_DESCRIBE_STRUCT(LogRequestContainer, (), (logRequests))

} // namespace protocol

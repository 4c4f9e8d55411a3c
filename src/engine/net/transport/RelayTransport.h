#pragma once

#include "engine/net/messages/OnlineMessages.h"
#include "engine/net/transport/Transport.h"

#include <memory>

namespace engine {

/// Reaches the other peers through a relay, over UDP. The ticket decides whether this end is the host. Its time-outs
/// run on the wall clock, whatever the game's clock does.
std::unique_ptr<Transport> MakeRelayTransport(RelayTicket ticket);

/// Whole datagrams with their headers, over all of this process's relay transports.
struct RelayTraffic {
    std::int64_t bytesSent = 0;
    std::int64_t bytesReceived = 0;

    static RelayTraffic& Total();
};
BOOST_DESCRIBE_STRUCT(RelayTraffic, (), (bytesSent, bytesReceived))

} // namespace engine

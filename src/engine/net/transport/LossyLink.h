#pragma once

#include "engine/core/Random.h"

#include <chrono>
#include <map>
#include <optional>

namespace engine {

/// What a bad network does to each datagram, in each direction. Times are on the wall clock.
struct LinkConditions {
    float lossChance = 0;
    float delayMs = 0;
    /// Up to this much more delay, which also reorders.
    float jitterMs = 0;
    float duplicateChance = 0;

    /// While set, relay transports open over a `LossyLink`, which follows later changes too.
    static std::optional<LinkConditions>& Simulated();
};

/// An IPv4 address in network order, and a port.
struct SocketAddress {
    std::uint32_t host = 0;
    std::uint16_t port = 0;
};

/// A loopback port that passes datagrams to and from one far address under `LinkConditions::Simulated`. It lies below
/// the reliable layer, which has to make up for it as it would on a real network.
class LossyLink {
public:
    /// Throws `std::runtime_error` when it gets no socket.
    explicit LossyLink(SocketAddress farEnd);
    LossyLink(const LossyLink&) = delete;
    LossyLink& operator=(const LossyLink&) = delete;
    /// Lets out what is still held, so that a goodbye arrives.
    ~LossyLink();

    SocketAddress Entrance() const { return mEntrance; }
    void Pump();

private:
    using WallClock = std::chrono::steady_clock;

    struct Side {
        int socket = -1;
        SocketAddress partner;
    };
    struct Datagram {
        const Side* exit;
        std::string bytes;
    };

    void TakeIn(Side& entry, const Side& exit);
    void LetOut(WallClock::time_point dueBy);

    Side mNear;
    Side mFar;
    SocketAddress mEntrance;
    std::multimap<WallClock::time_point, Datagram> mHeld;
    /// Its own, so that a bad network leaves the game's draws as they were.
    Random mRandom;
};

} // namespace engine

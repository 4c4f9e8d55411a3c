/*
 * Passes datagrams between a loopback socket and a far address, and loses, delays or doubles them
 * on the way. `TakeIn` empties one socket into `mHeld`, sorted by the time each copy is due, and
 * `LetOut` sends what is due from the opposite side. Nothing runs between calls of `Pump`, so a
 * due datagram waits for the next one.
 */
#include "engine/net/transport/LossyLink.h"

#include <enet/enet.h>

namespace engine {

std::optional<LinkConditions>& LinkConditions::Simulated()
{
    static std::optional<LinkConditions> conditions;
    return conditions;
}

LossyLink::LossyLink(SocketAddress farEnd)
    : mNear{enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM), {}},
      mFar{enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM), farEnd}
{
    // The port stays 0, so the system picks a free one, which is read back after the bind.
    ENetAddress entrance{};
    enet_address_set_host_ip(&entrance, "127.0.0.1");
    if (mFar.socket == ENET_SOCKET_NULL || enet_socket_bind(mNear.socket, &entrance) != 0 ||
        enet_socket_get_address(mNear.socket, &entrance) != 0) {
        enet_socket_destroy(mNear.socket);
        enet_socket_destroy(mFar.socket);
        throw std::runtime_error("the lossy link got no socket");
    }
    enet_socket_set_option(mNear.socket, ENET_SOCKOPT_NONBLOCK, 1);
    enet_socket_set_option(mFar.socket, ENET_SOCKOPT_NONBLOCK, 1);
    mEntrance = {entrance.host, entrance.port};
    mRandom = Random(entrance.port);
}

LossyLink::~LossyLink()
{
    TakeIn(mNear, mFar);
    // The latest possible time makes everything due at once, whatever delay it was given.
    LetOut(WallClock::time_point::max());
    enet_socket_destroy(mNear.socket);
    enet_socket_destroy(mFar.socket);
}

void LossyLink::Pump()
{
    TakeIn(mNear, mFar);
    TakeIn(mFar, mNear);
    LetOut(WallClock::now());
}

void LossyLink::TakeIn(Side& entry, const Side& exit)
{
    const LinkConditions conditions = LinkConditions::Simulated().value_or(LinkConditions{});
    std::array<char, ENET_PROTOCOL_MAXIMUM_MTU> bytes;
    ENetBuffer buffer{bytes.data(), bytes.size()};
    ENetAddress sender;
    for (int size; (size = enet_socket_receive(entry.socket, &sender, &buffer, 1)) > 0;) {
        // The near partner is whoever sent last, as its port is not known beforehand. The far
        // partner stays as constructed.
        if (&entry == &mNear)
            entry.partner = {sender.host, sender.port};
        if (mRandom.NextFloat() < conditions.lossChance)
            continue;
        // Each copy draws its own delay: with 100 ms and 50 ms of jitter, one may be due after 110
        // ms and its twin after 140.
        for (int copies = mRandom.NextFloat() < conditions.duplicateChance ? 2 : 1; copies > 0; --copies) {
            const float delayMs = conditions.delayMs + mRandom.Range(0.0f, conditions.jitterMs);
            mHeld.emplace(WallClock::now() + std::chrono::milliseconds(RoundToInt(delayMs)),
                          Datagram{&exit, std::string(bytes.data(), size)});
        }
    }
}

void LossyLink::LetOut(WallClock::time_point dueBy)
{
    for (; !mHeld.empty() && mHeld.begin()->first <= dueBy; mHeld.erase(mHeld.begin())) {
        auto& [exit, bytes] = mHeld.begin()->second;
        const ENetAddress to{exit->partner.host, exit->partner.port};
        const ENetBuffer buffer{bytes.data(), bytes.size()};
        enet_socket_send(exit->socket, &to, &buffer, 1);
    }
}

} // namespace engine

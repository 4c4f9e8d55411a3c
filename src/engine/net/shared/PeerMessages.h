#pragma once

// What a host and its clients say to each other. A packet is a run of messages, each behind a 16-bit length, so that a
// bad one can be dropped without its neighbours.

#include "engine/net/messages/Wire.h"

namespace engine::peer {

/// A client's first message, which the host approves or refuses.
struct Hello {
    std::string payload;
};
BOOST_DESCRIBE_STRUCT(Hello, (), (payload))

/// The client has bound all that came with `Welcome`.
struct Synchronised {};
BOOST_DESCRIBE_STRUCT(Synchronised, (), ())

struct SceneLoaded {};
BOOST_DESCRIBE_STRUCT(SceneLoaded, (), ())

struct Call {
    std::uint16_t component = 0;
    std::uint32_t id = 0;
    std::string arguments;
};
BOOST_DESCRIBE_STRUCT(Call, (), (component, id, arguments))

/// One shared component as it is now.
struct Snapshot {
    std::uint16_t component = 0;
    ClientId owner = kHostClientId;
    /// Empty for a player object, which the client makes from its own template.
    std::string typeName;
    std::string state;
};
BOOST_DESCRIBE_STRUCT(Snapshot, (), (component, owner, typeName, state))

struct Welcome {
    std::vector<Snapshot> components;
};
BOOST_DESCRIBE_STRUCT(Welcome, (), (components))

struct Spawn {
    std::vector<Snapshot> components;
};
BOOST_DESCRIBE_STRUCT(Spawn, (), (components))

struct Despawn {
    std::uint16_t component = 0;
};
BOOST_DESCRIBE_STRUCT(Despawn, (), (component))

struct PassToHost {
    std::uint16_t component = 0;
};
BOOST_DESCRIBE_STRUCT(PassToHost, (), (component))

struct Change {
    std::uint16_t component = 0;
    std::uint8_t index = 0;
    std::string change;
};
BOOST_DESCRIBE_STRUCT(Change, (), (component, index, change))

/// Sent once the host has the scene. The client holds back all later messages until it has it too.
struct LoadScene {
    std::string key;
    std::vector<Snapshot> components;
};
BOOST_DESCRIBE_STRUCT(LoadScene, (), (key, components))

struct AllLoaded {};
BOOST_DESCRIBE_STRUCT(AllLoaded, (), ())

using ToHost = std::variant<Call, Hello, Synchronised, SceneLoaded>;
using ToClient = std::variant<Call, Welcome, Spawn, Despawn, PassToHost, Change, LoadScene, AllLoaded>;

} // namespace engine::peer

#pragma once

#include "engine/net/shared/NetworkComponent.h"

#include <span>
#include <tuple>

namespace engine {

/// Who may make a call.
enum class Caller { AnyPeer, Owner, Host };

/// A reliable, ordered call on a shared component. It reaches a disabled or inactive component and never a destroyed
/// one, and does nothing while its component is not spawned. Even on the caller's own peer it runs with the next
/// frame's deliveries, never inside the caller.
class RemoteCall {
public:
    RemoteCall(const RemoteCall&) = delete;
    RemoteCall& operator=(const RemoteCall&) = delete;

protected:
    using Receiver = std::function<void(ClientId sender, WireReader& arguments)>;

    RemoteCall(NetworkComponent& component, std::uint32_t id, Caller caller, Receiver receiver);

    /// The handler runs only once every argument has been read and nothing is left over.
    template <class... Args>
    static std::tuple<Args...> ReadArguments(WireReader& reader)
    {
        std::tuple<Args...> arguments{reader.Read<Args>()...};
        reader.ExpectEnd();
        return arguments;
    }

    void SendToHost(std::string arguments) const;
    void SendToAll(std::string arguments) const;
    void SendTo(std::span<const ClientId> targets, std::string arguments) const;

private:
    friend class NetworkManager;

    NetworkComponent& mComponent;
    std::uint32_t mId;
    Caller mCaller;
    Receiver mReceiver;
};

/// From any peer to the host. The handler takes the sender's id and then the arguments.
///
///     ServerCall<bool> PlayerReadyServerRpc{this, 3898791675, &Panel::MarkReady};
template <class... Args>
class ServerCall final : public RemoteCall {
public:
    template <class T, class Handler>
    ServerCall(T* component, std::uint32_t id, Handler handler, Caller caller = Caller::AnyPeer)
        : RemoteCall(*component, id, caller, [component, handler](ClientId sender, WireReader& reader) {
              std::apply([&](const Args&... arguments) { (component->*handler)(sender, arguments...); },
                         ReadArguments<Args...>(reader));
          })
    {}

    void operator()(const Args&... arguments) const { SendToHost(ToWire(arguments...)); }
};

/// From the host to every peer, itself included, or to a list of them. The handler takes the arguments.
template <class... Args>
class ClientCall final : public RemoteCall {
public:
    template <class T, class Handler>
    ClientCall(T* component, std::uint32_t id, Handler handler)
        : RemoteCall(*component, id, Caller::Host, [component, handler](ClientId, WireReader& reader) {
              std::apply([&](const Args&... arguments) { (component->*handler)(arguments...); },
                         ReadArguments<Args...>(reader));
          })
    {}

    void operator()(const Args&... arguments) const { SendToAll(ToWire(arguments...)); }
    void To(std::span<const ClientId> targets, const Args&... arguments) const
    {
        SendTo(targets, ToWire(arguments...));
    }
};

} // namespace engine

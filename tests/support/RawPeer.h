#pragma once

#include "engine/net/shared/PeerMessages.h"
#include "engine/net/transport/Transport.h"

namespace engine {

/// A client with no world behind it, which says whatever a test wants and remembers what it hears.
class RawPeer {
public:
    /// It says hello once connected. Unless it `stalls`, it then finishes connecting and loads every scene at once.
    RawPeer(std::unique_ptr<Transport> transport, std::string payload, bool stalls = false)
        : mTransport(std::move(transport)), mPayload(std::move(payload)), mStalls(stalls)
    {
        mTransport->Open();
    }

    void SendPacket(std::string bytes) { mTransport->Send(kHostClientId, std::move(bytes)); }
    void Send(const peer::ToHost& message) { SendPacket(ToWire(ToWire(message))); }
    template <class... Args>
    void Call(const std::string& typeName, std::uint32_t callId, const Args&... arguments)
    {
        Send(peer::Call{components.at(typeName), callId, ToWire(arguments...)});
    }

    /// The arguments of each call with that id, which it then forgets.
    std::vector<std::string> TakeCalls(std::uint32_t callId) { return std::exchange(mCalls[callId], {}); }

    void Pump()
    {
        for (const TransportEvent& event : mTransport->Poll()) {
            lost = lost || event.kind == TransportEvent::Kind::Lost;
            if (event.kind == TransportEvent::Kind::Connected) {
                id = event.peer;
                Send(peer::Hello{mPayload});
            }
            for (WireReader reader(event.bytes); !reader.AtEnd();)
                Hear(FromWire<peer::ToClient>(reader.Read<std::string>()));
        }
        mTransport->Flush();
    }

    ClientId id = kHostClientId;
    bool welcomed = false;
    bool lost = false;
    /// The shared components, and the state that each came with, by class name.
    std::map<std::string, std::uint16_t> components;
    std::map<std::string, std::string> states;

private:
    void Hear(const peer::ToClient& message)
    {
        if (const auto* call = std::get_if<peer::Call>(&message)) {
            mCalls[call->id].push_back(call->arguments);
        } else if (const auto* welcome = std::get_if<peer::Welcome>(&message)) {
            welcomed = true;
            Take(welcome->components, peer::Synchronised{});
        } else if (const auto* load = std::get_if<peer::LoadScene>(&message)) {
            Take(load->components, peer::SceneLoaded{});
        }
    }

    void Take(const std::vector<peer::Snapshot>& snapshots, const peer::ToHost& answer)
    {
        for (const peer::Snapshot& snapshot : snapshots) {
            components[snapshot.typeName] = snapshot.component;
            states[snapshot.typeName] = snapshot.state;
        }
        if (!mStalls)
            Send(answer);
    }

    std::unique_ptr<Transport> mTransport;
    std::string mPayload;
    bool mStalls;
    std::map<std::uint32_t, std::vector<std::string>> mCalls;
};

} // namespace engine

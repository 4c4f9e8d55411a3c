/*
 * Drives one peer's session from two frame hooks: `Deliver` takes in what has arrived, and `Flush`
 * sends what `Queue` has gathered for each peer. A host handles a message as soon as its packet is
 * split, while a client puts it in the inbox first. A handler may stop the session or start
 * another, so loops over messages or events compare `mSession` with the value they began with
 * before they go on.
 */
#include "engine/net/shared/NetworkManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// A frame's messages for one peer are split into packets of about this size.
constexpr std::size_t kPacketBytes = 4096;

// Each `OnCreate` overwrites the reference, so within a world the manager created last is the one
// that `Instance` returns.
struct NewestNetworkManager final : Tracked {
    explicit NewestNetworkManager(World&) {}

    Ref<NetworkManager> manager;
};

/// Drops are told one by one up to this many a peer, and after that at each power of ten.
constexpr int kDropsToldOneByOne = 20;

bool IsPowerOfTen(long long number)
{
    // Zero would loop for ever here, but `LogDrop` passes only counts above 20. 1000 shrinks to 1
    // and passes, while 1200 stops at 12 and fails.
    while (number % 10 == 0)
        number /= 10;
    return number == 1;
}

/// `fault` tells why the end of the packet was dropped, if it was.
std::vector<std::string> SplitPacket(std::string_view packet, std::string& fault)
{
    std::vector<std::string> messages;
    try {
        // An error ends the loop but keeps the messages read before it. Without a good length
        // there is no telling where the next message starts, so the rest of the packet goes.
        for (WireReader reader(packet); !reader.AtEnd();)
            messages.push_back(reader.Read<std::string>());
    } catch (const DataError& error) {
        fault = error.what();
    }
    return messages;
}

} // namespace

REGISTER_COMPONENT(NetworkManager)

Ref<NetworkManager> NetworkManager::Instance()
{
    return World::Current().Get<NewestNetworkManager>().manager;
}

void NetworkManager::OnCreate()
{
    World& world = Object().GetWorld();
    world.Get<NewestNetworkManager>().manager = this;
    world.KeepAcrossScenes(Object());
    world.On(FramePhase::Network).Add(this, &NetworkManager::Deliver);
    world.On(FramePhase::Flush).Add(this, &NetworkManager::Flush);
}

void NetworkManager::OnDestroy()
{
    Shutdown();
}

bool NetworkManager::Start(bool asHost)
{
    Shutdown();
    // The transport is used up even when it fails to open, so each start of a client needs a new
    // `SetTransport` first.
    std::unique_ptr<Transport> transport = std::move(mNextTransport);
    if (!transport && asHost)
        transport = std::make_unique<NoTransport>();
    if (!transport || !transport->Open())
        return false;
    // `mTransport` is still empty here, so `IsListening` stays false until the old values are
    // gone.
    ResetOldValues();
    mTransport = std::move(transport);
    mIsHost = asHost;
    mLocalId = kHostClientId;
    return true;
}

bool NetworkManager::StartClient()
{
    return Start(false);
}

void NetworkManager::Shutdown()
{
    if (!IsListening())
        return;
    // Counted up before anything is torn down, so that a `Deliver`, `Handle` or `LoseConnection`
    // further up the stack can tell that its session is over.
    ++mSession;
    mTransport.reset();
    mClients.clear();
    mVouched.clear();
    mDropped.clear();
    mOutgoing.clear();
    mInbox.clear();
    mLocalCalls.clear();
    // Handlers of `OnSceneEvent` may still share the load, so it is marked as cancelled and not
    // just let go.
    if (mLoad)
        std::exchange(mLoad, nullptr)->cancelled = true;
    mAwaitingClientLoads = false;
    ReleaseComponents();
    mLoadedScene = nullptr;
}

void NetworkManager::Deliver()
{
    if (!IsListening())
        return;
    const int session = mSession;
    const auto run = [&](auto step) {
        // `IsListening` would not do as the test, since a callback may have stopped this session
        // and started another.
        if (mSession == session)
            Guarded("a network delivery", step);
    };
    run([this] { AdvanceLoad(); });
    run([this] { RunLocalCalls(); });
    // What a scene load held back in earlier frames goes before anything newly polled, which keeps
    // the messages in order.
    run([this] { ReadInbox(); });
    run([&] {
        // The events come by value, so the loop outlives a transport that a handler destroys;
        // `run` then skips the events that are left.
        for (const TransportEvent& event : mTransport->Poll())
            run([&] { Handle(event); });
    });
    run([this] { DropStalledClients(); });
    run([this] { RunLocalCalls(); });
}

void NetworkManager::LogDrop(ClientId peer, std::string_view what, std::string_view reason)
{
    // Drops 1 to 20 get a line each, 21 to 99 none, and then the 100th, the 1000th and so on.
    const long long drops = ++mDropsByPeer[peer];
    if (drops <= kDropsToldOneByOne)
        Log::Warning("NetworkManager: dropped {}: {}", what, reason);
    else if (IsPowerOfTen(drops))
        Log::Warning("NetworkManager: dropped {} messages or packet ends from peer {}, the last of them {}: {}", drops,
                     peer, what, reason);
}

void NetworkManager::Handle(const TransportEvent& event)
{
    const int session = mSession;
    switch (event.kind) {
    case TransportEvent::Kind::Connected:
        // The transport assigns the id, and a client can introduce itself only once it is
        // connected.
        mLocalId = event.peer;
        if (!mIsHost)
            SendToHost(peer::Hello{mConnectionPayload});
        break;
    case TransportEvent::Kind::Packet: {
        std::string fault;
        std::vector<std::string> messages = SplitPacket(event.bytes, fault);
        if (!fault.empty())
            LogDrop(event.peer, fmt::format("the end of a packet from peer {}", event.peer), fault);
        for (std::string& message : messages) {
            if (mSession != session)
                return;
            if (mIsHost)
                ReceiveOnHost(event.peer, message);
            else
                mInbox.push_back(std::move(message));
        }
        ReadInbox();
        break;
    }
    case TransportEvent::Kind::PeerLeft:
        mVouched.erase(event.peer);
        ForgetClient(event.peer);
        break;
    case TransportEvent::Kind::PeerVouched:
        if (mIsHost)
            mVouched[event.peer] = event;
        break;
    case TransportEvent::Kind::Lost:
        LoseConnection();
        break;
    }
}

void NetworkManager::LoseConnection()
{
    const int session = mSession;
    Guarded("a lost connection's handler", [this] {
        if (mIsHost)
            OnTransportFailure.Raise();
        else
            OnClientDisconnected.Raise(kHostClientId);
    });
    // A handler may already have started a new session, which must not be stopped in place of the
    // lost one.
    if (mSession == session)
        Shutdown();
}

void NetworkManager::Queue(ClientId to, const std::string& message)
{
    std::string& packet = mOutgoing[to];
    // The size is tested before the message is added, so a message is never cut and a packet may
    // pass the limit. At 4000 bytes, one of 500 still joins with its 2-byte length, and the 4502
    // bytes leave when the next message comes.
    if (packet.size() >= kPacketBytes)
        mTransport->Send(to, std::exchange(packet, {}));
    packet += ToWire(message);
}

void NetworkManager::Flush()
{
    if (!IsListening())
        return;
    for (auto& [to, packet] : std::exchange(mOutgoing, {}))
        mTransport->Send(to, std::move(packet));
    // Called even when nothing was queued, since a transport may have acknowledgements of its own
    // to put out.
    mTransport->Flush();
}

} // namespace engine

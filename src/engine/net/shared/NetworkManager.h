#pragma once

#include "engine/net/shared/PeerMessages.h"
#include "engine/net/shared/RemoteCall.h"
#include "engine/net/shared/Replicated.h"
#include "engine/net/transport/Transport.h"
#include "engine/scene/Scene.h"

#include <chrono>
#include <deque>
#include <set>

namespace engine {

struct ApprovalRequest {
    ClientId clientId = kHostClientId;
    /// Empty for the host itself.
    std::string payload;
    /// The online-services player whom the transport let in as this client, as far as it can tell; else empty.
    std::string servicesPlayerId = {};
    /// That player's game account, or 0 when the transport cannot tell.
    std::int64_t lifeId = 0;
};

struct ApprovalResponse {
    bool approved = false;
    bool createPlayerObject = false;
};

enum class SceneLoadStart { Started, NotHost, LoadInProgress, InvalidSceneName };
BOOST_DESCRIBE_ENUM(SceneLoadStart, Started, NotHost, LoadInProgress, InvalidSceneName)

enum class NetworkSceneEvent { LoadStarted, LoadedHere, LoadedEverywhere };

/// Runs this peer's end of a session, as host or client. It outlives scenes, and works on at time scale 0. Messages
/// are delivered at the start of a frame and sent at its end.
class NetworkManager final : public Component {
public:
    /// Its root has one `NetworkComponent`.
    AssetKey mPlayerTemplate;

    /// The current world's newest one, or empty.
    static Ref<NetworkManager> Instance();

    /// For the next start. A host that is given none runs alone.
    void SetTransport(std::unique_ptr<Transport> transport) { mNextTransport = std::move(transport); }
    /// What a client presents for approval.
    void SetConnectionPayload(std::string payload) { mConnectionPayload = std::move(payload); }
    /// Asked on the host for every peer, the host included. Without one, all are let in and get no player object.
    void SetApproval(Callback<const ApprovalRequest&, ApprovalResponse&> approval) { mApproval = std::move(approval); }

    /// Both stop a running session first. The host's components have spawned, and the calls that they made have run,
    /// when it returns.
    bool StartHost();
    bool StartClient();
    /// Discards what is unsent and raises no notice. Safe inside any callback. Player objects are destroyed or, after a
    /// networked load, left to go with that scene.
    void Shutdown();

    bool IsListening() const { return mTransport != nullptr; }
    bool IsHost() const { return IsListening() && mIsHost; }
    /// It keeps its value after the session.
    ClientId LocalClientId() const { return mLocalId; }
    /// On the host: itself and every client that has finished connecting, in order of arrival.
    std::vector<ClientId> ConnectedClientIds() const;
    /// On the host: ends a client's connection, and raises `OnClientDisconnected` before it returns.
    void DisconnectClient(ClientId client);

    /// On the host: makes a player object on every peer. It outlives scene loads.
    Ref<NetworkComponent> SpawnPlayerObject(ClientId owner = kHostClientId);
    /// On the host: replaces the scene on every peer.
    SceneLoadStart LoadScene(const std::string& key);

    /// On the host for every peer, itself included; on a client for itself.
    Event<ClientId> OnClientConnected;
    /// On the host for an approved client that has gone. On a client, with the host's id, when it was refused or has
    /// lost its host; the session stops once the handlers have run.
    Event<ClientId> OnClientDisconnected;
    /// The host has lost its transport; the session stops once the handlers have run.
    Event<> OnTransportFailure;
    /// The load comes with `LoadStarted` only.
    Event<NetworkSceneEvent, std::shared_ptr<const SceneLoad>> OnSceneEvent;

private:
    friend class RemoteCall;
    friend class Replicated;

    using WallClock = std::chrono::steady_clock;
    using Components = std::vector<Ref<NetworkComponent>>;

    /// An approved client, as the host sees it.
    struct Client {
        bool connected = false;
        bool loading = false;
        WallClock::time_point approvedAt;
    };
    struct LocalCall {
        peer::Call call;
        bool isClientCall;
    };

    void OnCreate() override;
    void OnDestroy() override;

    bool Start(bool asHost);
    void Deliver();
    void Handle(const TransportEvent& event);
    void LoseConnection();
    void Queue(ClientId to, const std::string& message);
    void Flush();

    void ReceiveOnHost(ClientId sender, std::string_view message);
    /// A peer that sends nonsense would fill the log, so only its first drops are told one by one.
    void LogDrop(ClientId peer, std::string_view what, std::string_view reason);
    ApprovalResponse Approve(ClientId client, std::string payload) const;
    void Receive(ClientId sender, const peer::Hello& hello);
    void Receive(ClientId sender, const peer::Synchronised&);
    void Receive(ClientId sender, const peer::SceneLoaded&);
    void Receive(ClientId sender, const peer::Call& call);
    void ForgetClient(ClientId client);
    void DropStalledClients();
    void Broadcast(const peer::ToClient& message);

    void ReadInbox();
    void Receive(const peer::Call& call);
    void Receive(const peer::Welcome& welcome);
    void Receive(const peer::Spawn& spawn);
    void Receive(const peer::Despawn& despawn);
    void Receive(const peer::PassToHost& pass);
    void Receive(const peer::Change& change);
    void Receive(const peer::LoadScene& load);
    void Receive(const peer::AllLoaded&);
    void SendToHost(const peer::ToHost& message);

    Ref<NetworkComponent> Find(NetworkId id) const;
    Components Unbound() const;
    Ref<NetworkComponent> MakePlayerObject();
    void Adopt(NetworkComponent& component, NetworkId id, ClientId owner);
    void RunSpawnHooks(const Components& components);
    /// Spawns them on the host, and tells the clients with `announcement`, which is given their snapshots.
    template <class Announcement>
    void Share(const Components& components, ClientId owner, Announcement announcement);
    static peer::Snapshot SnapshotOf(const NetworkComponent& component);
    void Bind(const std::vector<peer::Snapshot>& snapshots);
    void ReleaseObjectsOf(ClientId client);
    void ReleaseComponents();
    void ResetOldValues();

    void CallHost(peer::Call call);
    void CallClients(std::span<const ClientId> targets, const peer::Call& call);
    std::vector<ClientId> AllPeers() const;
    void RunCall(ClientId sender, const peer::Call& call, bool isClientCall);
    void RunLocalCalls();

    void BeginLoad(const std::string& key);
    void AdvanceLoad();

    std::unique_ptr<Transport> mNextTransport;
    std::string mConnectionPayload;
    Callback<const ApprovalRequest&, ApprovalResponse&> mApproval;
    /// On the host: who the transport says each client is.
    std::map<ClientId, TransportEvent> mVouched;

    std::unique_ptr<Transport> mTransport;
    /// Changes at every stop, so that a loop can tell that a callback ended its session.
    int mSession = 0;
    bool mIsHost = false;
    ClientId mLocalId = kHostClientId;
    std::map<ClientId, Client> mClients;
    /// Sent away, and not listened to while the transport catches up.
    std::set<ClientId> mDropped;
    std::map<ClientId, long long> mDropsByPeer;
    std::map<NetworkId, Ref<NetworkComponent>> mComponents;
    NetworkId mNextNetworkId = 1;

    std::map<ClientId, std::string> mOutgoing;
    std::deque<std::string> mInbox;
    std::deque<LocalCall> mLocalCalls;

    std::shared_ptr<SceneLoad> mLoad;
    std::vector<peer::Snapshot> mSnapshotsOfLoad;
    bool mAwaitingClientLoads = false;
    Ref<Scene> mLoadedScene;
};
BOOST_DESCRIBE_STRUCT(NetworkManager, (Component), (mPlayerTemplate))

} // namespace engine

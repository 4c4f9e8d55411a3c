#pragma once

#include "engine/net/shared/NetworkManager.h"
#include "game/app/BFManagerNetwork.h"
#include "game/online/records/NetworkPlayerInfo.h"

namespace game {

struct NoInputTimerEvent;

/// One networked session of up to four seats: who is let in, who sits where, and what happens when somebody goes.
/// `LobbyManager` starts its network as host or client.
class ZRNetworkSceneManager final : public BFManagerNetwork<ZRNetworkSceneManager> {
public:
    /// What the host does with a leaver's seat. With `DoNothing`, losing the host does not end the session either.
    enum class DisconnectBehavior { RemovePlayer, TurnToBot, DoNothing };
    enum class DisconnectToMainMenuReason { None, Unknown, Inactivity };

    static constexpr int MAX_PLAYERS = kSeatCount;

    Ref<SceneObject> NetworkManagerPrefab;
    Ref<SceneObject> LobbyManagerPrefab;

    /// In order of arrival. It stays readable after the host has gone.
    NetworkList<NetworkPlayerInfo> mPlayerInfos{this};
    /// `kNoSeat` until this peer's record is in the list.
    std::uint8_t mLocalPlayerNumber = kNoSeat;
    DisconnectBehavior mDisconnectBehavior = DisconnectBehavior::RemovePlayer;
    /// Whether the match is anything but a public quick match.
    static inline bool sIsPlayingWithFriends = false;

    /// `Instance` and `NetworkManager::Instance` exist when it returns.
    static void StartSession();
    /// Leaves the lobby alone.
    static void EndSession();
    static void DisconnectToMainMenu(DisconnectToMainMenuReason aDisconnectReason = DisconnectToMainMenuReason::None);

    /// Signs in to the online services, unless that is done. Throws `OnlineError`; it can be tried again.
    static Task<> Authenticate();
    /// Empty before the sign-in.
    static std::string GetPlayerId();

    std::uint8_t GetLocalPlayerNumber() const { return mLocalPlayerNumber; }
    ClientId GetLocalPlayerClientId() const;
    /// `kNoSeat` when no seat has that client.
    std::uint8_t GetPlayerNumberFromCliendID(ClientId aClientId) const;
    /// 255 for an empty seat.
    ClientId GetClientIdFromPlayerNumber(std::uint8_t aPlayerNumber) const;
    /// For an empty seat it warns and gives the first record.
    NetworkPlayerInfo GetPlayerInfoForPlayerNumber(std::uint8_t aPlayerNumber) const;
    bool IsPlayerNumberAvailable(std::uint8_t aPlayerNumber) const;
    /// Whether this peer drives the seat: its own, and on the host the bots'.
    bool IsPlayerOwnerOfPlayer(std::uint8_t aPlayerNumber) const;
    /// The same for any peer, by which the host checks what a call claims.
    bool DoesClientControlSeat(ClientId aClientId, std::uint8_t aPlayerNumber) const;

    /// On the host: every connected peer but one.
    std::vector<ClientId> GetOtherClientIds(ClientId aClientIdToIgnore) const;
    /// The same, as the targets of `ClientCall::To`. It holds until the next call.
    std::span<const ClientId> GetOtherClientIdsParam(ClientId aClientIdToIgnore);

    bool CanAddAnotherPlayer() const;
    /// These three are for the host.
    void FillNextSpotWithBot();
    void FillRemainingSpotsWithBots();
    /// Sends away whoever is not seated yet, gives every free seat to a bot, and sets `TurnToBot`.
    void LockSeatsForMatch();
    /// With anything but `RemovePlayer`, nobody more is let in.
    void SetDisconnectBehavior(DisconnectBehavior aDisconnectBehavior) { mDisconnectBehavior = aDisconnectBehavior; }

private:
    void Init(bool aDontDestroyOnLoad) override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSpawn() override;
    void OnDespawn() override;

    void OnApprovalCheck(const ApprovalRequest& request, ApprovalResponse& response);
    bool IsLifeIdTaken(std::int64_t lifeId) const;
    bool IsServicesIdTaken(const std::string& servicesPlayerId) const;
    void AddPlayerToList(ClientId aClientId);
    void SeatSender(ClientId sender, NetworkPlayerInfo aPlayerInfo);
    void AddPlayerInfo(NetworkPlayerInfo aPlayerInfo);
    void SetPlayerAsBot(std::uint8_t aPlayerNumber);
    /// The place in `mPlayerInfos`.
    std::optional<int> IndexOfSeat(std::uint8_t aPlayerNumber) const;
    void OnPlayerListChange(const NetworkListEvent<NetworkPlayerInfo>& change);
    void IndexSeats();

    void OnClientConnectedCallback(ClientId aClientId);
    void OnClientDisconnectCallback(ClientId aClientId);
    void VacateSeat(std::uint8_t aPlayerNumber);
    void OnTransportFailureCallback();
    void InactivityTimerEvent();
    void AnnounceConnected(ClientId aClientId);
    void AnnounceDisconnected(ClientId aClientId);

    ServerCall<NetworkPlayerInfo> AddPlayerInfoServerRpc{this, 2455021496, &ZRNetworkSceneManager::SeatSender};
    ClientCall<ClientId> OnAnyClientConnectedClientRpc{this, 3138801933, &ZRNetworkSceneManager::AnnounceConnected};
    ClientCall<ClientId> OnAnyClientDisconnectedClientRpc{this, 3368823313,
                                                          &ZRNetworkSceneManager::AnnounceDisconnected};

    Ref<NetworkManager> mNetworkManager;
    std::map<std::uint8_t, NetworkPlayerInfo> mPlayerInfoPlayerNumberDictionary;
    std::vector<ClientId> mClientIdsToSendTo;
    /// Approved, and counted against the four seats, but not yet connected.
    std::vector<ClientId> mConnectingClientIds;
    /// The life id under which each client was approved, until it is seated.
    std::map<ClientId, std::int64_t> mUnseatedLifeIds;
    /// The online-services player whom the relay let in as each client, until it is seated. The life id cannot be
    /// told this way: the services' sign-in is anonymous, and knows nothing of the game's accounts.
    std::map<ClientId, std::string> mUnseatedServicesIds;
    std::shared_ptr<NoInputTimerEvent> mInactivityTimeout;
};
BOOST_DESCRIBE_STRUCT(ZRNetworkSceneManager, (NetworkComponent), (NetworkManagerPrefab, LobbyManagerPrefab))

} // namespace game

/*
 * Builds a session, follows its connections and takes it down again. `Init` creates the network
 * and, if needed, the lobby manager, and hooks up approval and the seat list; `OnSpawn` adds the
 * connection events, which move clients from connecting to seated and free their seats when they
 * leave. A lost host, a failed transport or a long idle spell ends in `DisconnectToMainMenu`.
 * Signing in to the online services is static and needs no session object.
 */
#include "game/online/session/ZRNetworkSceneManager.h"

#include "engine/net/online/OnlineServices.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/NoInputTimerManager.h"
#include "game/app/PrefManager.h"
#include "game/online/services/NetworkEmoteManager.h"
#include "game/online/session/LobbyManager.h"
#include "game/server/account/AuthManager.h"
#include "game/ui/navigation/NavigationManager.h"
#include "protocol/Settings.h"

namespace game {
namespace {

constexpr int kInactivitySeconds = 300;

/// The game server's token goes with the sign-in, so that the services can tell whose seat an online id holds when a
/// match is reported. It goes only to services that the game server itself serves, as no other may see it.
HttpHeaders AccountFor(const std::string& servicesAddress)
{
    const Ref<GameManager> session = GameManager::Instance();
    const std::string& token = AuthManager::currentPlayerAuth().authToken;
    // The empty URL has to be ruled out, since every address starts with an empty string and the
    // prefix test would then pass.
    if (!session || token.empty() || session->activeAPIURL.empty() ||
        !servicesAddress.starts_with(session->activeAPIURL))
        return {};
    return {{"Authentication", token}};
}

} // namespace

REGISTER_COMPONENT(ZRNetworkSceneManager)

void ZRNetworkSceneManager::StartSession()
{
    Instantiate(GameManager::Instance()->ZRNetworkManagerPrefab);
}

void ZRNetworkSceneManager::EndSession()
{
    // Each part is looked up and tested on its own, so a call with no session running passes over
    // what is missing. The network is shut down before its object is destroyed.
    if (const Ref<NetworkManager> network = NetworkManager::Instance()) {
        network->Shutdown();
        Destroy(network->Object());
    }
    if (instance)
        Destroy(instance->Object());
    if (const Ref<NetworkEmoteManager> emotes = NetworkEmoteManager::Instance())
        emotes->Recreate();
}

void ZRNetworkSceneManager::DisconnectToMainMenu(DisconnectToMainMenuReason aDisconnectReason)
{
    // This destroys the session's object, so the member callbacks that come here do so as their
    // last act.
    EndSession();
    NavigationManager::EndTransition();
    NavigationManager::LoadNavigationNode(NavigationManager::mainMenuNode, false,
                                          NodeData{{NodeKey::DisconnectedReason, aDisconnectReason}});
}

Task<> ZRNetworkSceneManager::Authenticate()
{
    const std::string address = Settings::Current().Address(Settings::Current().servers.online);
    HttpHeaders account = AccountFor(address);
    // The question is put for these account headers, not merely for whether some sign-in exists.
    if (OnlineServices::Get().IsSignedInFor(account))
        co_return;
    std::string secret = PrefManager::GetDeviceString(PrefManager::pref_onlineServicesSecret);
    // The secret is made once per device and stored before the sign-in, so a retry after a failure
    // uses the same one.
    if (secret.empty()) {
        secret = OnlineServices::NewSecret();
        PrefManager::SetDeviceString(PrefManager::pref_onlineServicesSecret, secret);
    }
    co_await OnlineServices::Get().SignInAnonymously(address, secret, std::move(account));
}

std::string ZRNetworkSceneManager::GetPlayerId()
{
    return OnlineServices::Get().PlayerId();
}

void ZRNetworkSceneManager::Init(bool aDontDestroyOnLoad)
{
    BFManagerNetwork::Init(aDontDestroyOnLoad);
    // An instance that was not registered stops here and creates no network, which leaves
    // `mNetworkManager` null.
    if (!IsRegistered())
        return;
    mNetworkManager = Instantiate(NetworkManagerPrefab)->GetComponent<NetworkManager>();
    // A lobby manager that is already there is reused, and with it the lobby it may hold.
    if (!LobbyManager::Instance())
        Instantiate(LobbyManagerPrefab);
    mNetworkManager->SetApproval({this, &ZRNetworkSceneManager::OnApprovalCheck});
    mPlayerInfos.OnChange.Add(this, &ZRNetworkSceneManager::OnPlayerListChange);
    mInactivityTimeout = std::make_shared<NoInputTimerEvent>(
        NoInputTimerEvent{kInactivitySeconds, {this, &ZRNetworkSceneManager::InactivityTimerEvent}});
}

void ZRNetworkSceneManager::OnDestroy()
{
    // The reference is empty if `Init` stopped early, so it is tested first.
    if (mNetworkManager)
        Destroy(mNetworkManager->Object());
    BFManagerNetwork::OnDestroy();
}

void ZRNetworkSceneManager::OnEnable()
{
    // The inactivity timeout runs only while this component is enabled.
    if (const Ref<NoInputTimerManager> timers = NoInputTimerManager::Instance())
        timers->AddEvent(mInactivityTimeout);
}

void ZRNetworkSceneManager::OnDisable()
{
    if (const Ref<NoInputTimerManager> timers = NoInputTimerManager::Instance())
        timers->RemoveEvent(mInactivityTimeout);
}

void ZRNetworkSceneManager::OnSpawn()
{
    // Seats already in the list are indexed now, so that lookups work before the first change
    // event.
    IndexSeats();
    mNetworkManager->OnClientDisconnected.Add(this, &ZRNetworkSceneManager::OnClientDisconnectCallback);
    mNetworkManager->OnClientConnected.Add(this, &ZRNetworkSceneManager::OnClientConnectedCallback);
    mNetworkManager->OnTransportFailure.Add(this, &ZRNetworkSceneManager::OnTransportFailureCallback);
    // The owner does for itself what `OnClientConnectedCallback` does for a client. Should that
    // event reach it too, `AddPlayerInfo` refuses the second record.
    if (IsOwner()) {
        std::erase(mConnectingClientIds, GetLocalPlayerClientId());
        AddPlayerToList(GetLocalPlayerClientId());
    }
}

void ZRNetworkSceneManager::OnDespawn()
{
    mNetworkManager->OnClientDisconnected.RemoveAll(this);
    mNetworkManager->OnClientConnected.RemoveAll(this);
    mNetworkManager->OnTransportFailure.RemoveAll(this);
    // Entries left over from this network would otherwise take up places and block ids when the
    // next one starts.
    mConnectingClientIds.clear();
    mUnseatedLifeIds.clear();
    mUnseatedServicesIds.clear();
}

ClientId ZRNetworkSceneManager::GetLocalPlayerClientId() const
{
    return mNetworkManager->LocalClientId();
}

std::vector<ClientId> ZRNetworkSceneManager::GetOtherClientIds(ClientId aClientIdToIgnore) const
{
    std::vector<ClientId> others = mNetworkManager->ConnectedClientIds();
    std::erase(others, aClientIdToIgnore);
    return others;
}

std::span<const ClientId> ZRNetworkSceneManager::GetOtherClientIdsParam(ClientId aClientIdToIgnore)
{
    // A span owns nothing, so the member keeps the ids alive for the caller.
    return mClientIdsToSendTo = GetOtherClientIds(aClientIdToIgnore);
}

void ZRNetworkSceneManager::OnClientConnectedCallback(ClientId aClientId)
{
    BF_Logger::LogAppTrace("OnClientConnectedCallback clientID: {}", aClientId);
    // The client now counts among the connected ones. Left in this list, it would take two of the
    // four places in `CanAddAnotherPlayer`.
    std::erase(mConnectingClientIds, aClientId);
    // Each client asks for its own seat, with a record built from its local profile.
    if (aClientId == GetLocalPlayerClientId())
        AddPlayerToList(aClientId);
    if (IsHost())
        OnAnyClientConnectedClientRpc(aClientId);
}

void ZRNetworkSceneManager::OnClientDisconnectCallback(ClientId aClientId)
{
    BF_Logger::LogAppTrace("OnClientDisconnectCallback clientID: {}", aClientId);
    std::erase(mConnectingClientIds, aClientId);
    // With the pending ids gone, the same account can be approved again after a connection that
    // ended before it was seated.
    mUnseatedLifeIds.erase(aClientId);
    mUnseatedServicesIds.erase(aClientId);
    if (IsHost()) {
        // A client that leaves before its record arrives has no seat, and `VacateSeat` requires
        // one.
        if (const std::uint8_t seat = GetPlayerNumberFromCliendID(aClientId); seat != kNoSeat)
            VacateSeat(seat);
        // The announcement follows the change to the seat, so the host's list is already up to
        // date when it goes out.
        OnAnyClientDisconnectedClientRpc(aClientId);
    } else if (mDisconnectBehavior != DisconnectBehavior::DoNothing) {
        DisconnectToMainMenu(DisconnectToMainMenuReason::Unknown);
    }
}

void ZRNetworkSceneManager::OnTransportFailureCallback()
{
    DisconnectToMainMenu(DisconnectToMainMenuReason::Unknown);
}

void ZRNetworkSceneManager::InactivityTimerEvent()
{
    DisconnectToMainMenu(DisconnectToMainMenuReason::Inactivity);
}

void ZRNetworkSceneManager::AnnounceConnected(ClientId aClientId)
{
    // This is the receiving end of the host's call, and passes it on to this peer's own listeners.
    CentralDispatch::OnAnyClientConnected.Raise(aClientId);
}

void ZRNetworkSceneManager::AnnounceDisconnected(ClientId aClientId)
{
    CentralDispatch::OnAnyClientDisconnected.Raise(aClientId);
}

} // namespace game

/*
 * Decides who is let in, gives out seat numbers and handles seats whose players leave. An approved
 * client stays in the pending collections until it connects and its record arrives through
 * `AddPlayerInfoServerRpc`; `SeatSender` then puts the approved identity on the record and
 * `AddPlayerInfo` appends it to `mPlayerInfos`. That list is the source for everything else: each
 * change to it leads to `IndexSeats`, which rebuilds the lookup by number and the local player's
 * number.
 */
#include "game/online/session/ZRNetworkSceneManager.h"
#include "engine/core/Strings.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/online/session/LobbyManager.h"
#include "game/server/player/PlayerProfile.h"

namespace game {

std::uint8_t ZRNetworkSceneManager::GetPlayerNumberFromCliendID(ClientId aClientId) const
{
    const auto seat = std::ranges::find(mPlayerInfos, aClientId, &NetworkPlayerInfo::mClientId);
    return seat != mPlayerInfos.end() ? seat->mPlayerNumber : kNoSeat;
}

ClientId ZRNetworkSceneManager::GetClientIdFromPlayerNumber(std::uint8_t aPlayerNumber) const
{
    // This reads the index, while `IndexOfSeat` searches the list itself. The two can differ while
    // a list change is still being handled.
    const auto seat = mPlayerInfoPlayerNumberDictionary.find(aPlayerNumber);
    return seat != mPlayerInfoPlayerNumberDictionary.end() ? seat->second.mClientId : kNoSeat;
}

NetworkPlayerInfo ZRNetworkSceneManager::GetPlayerInfoForPlayerNumber(std::uint8_t aPlayerNumber) const
{
    const auto seat = mPlayerInfoPlayerNumberDictionary.find(aPlayerNumber);
    if (seat != mPlayerInfoPlayerNumberDictionary.end())
        return seat->second;
    BF_Logger::LogWarning("GetPlayerInfoForPlayerNumber Unable to find info for player {}", aPlayerNumber);
    // With no records at all, the caller gets a default one.
    return mPlayerInfos.Count() > 0 ? mPlayerInfos[0] : NetworkPlayerInfo{};
}

std::optional<int> ZRNetworkSceneManager::IndexOfSeat(std::uint8_t aPlayerNumber) const
{
    const auto seat = std::ranges::find(mPlayerInfos, aPlayerNumber, &NetworkPlayerInfo::mPlayerNumber);
    return seat != mPlayerInfos.end() ? std::optional<int>(seat - mPlayerInfos.begin()) : std::nullopt;
}

bool ZRNetworkSceneManager::IsPlayerNumberAvailable(std::uint8_t aPlayerNumber) const
{
    return !IndexOfSeat(aPlayerNumber);
}

bool ZRNetworkSceneManager::IsPlayerOwnerOfPlayer(std::uint8_t aPlayerNumber) const
{
    return aPlayerNumber == mLocalPlayerNumber || (IsOwner() && DoesClientControlSeat(kHostClientId, aPlayerNumber));
}

bool ZRNetworkSceneManager::DoesClientControlSeat(ClientId aClientId, std::uint8_t aPlayerNumber) const
{
    const std::optional<int> index = IndexOfSeat(aPlayerNumber);
    if (!index)
        return false;
    const NetworkPlayerInfo& seat = mPlayerInfos[*index];
    // The bot flag is tested first because a seat turned into a bot keeps the client id of the
    // player who left. The host drives it all the same.
    return aClientId == (seat.mIsBot ? kHostClientId : seat.mClientId);
}

bool ZRNetworkSceneManager::CanAddAnotherPlayer() const
{
    // Clients still connecting hold a place too, so two connected, one connecting and one bot
    // already make four. The list is tested as well because a leaver's record can remain: under
    // `DoNothing`, three connected clients may face four records.
    const auto taken = std::ssize(mNetworkManager->ConnectedClientIds()) + std::ssize(mConnectingClientIds) +
                       std::ranges::count(mPlayerInfos, true, &NetworkPlayerInfo::mIsBot);
    return taken < MAX_PLAYERS && mPlayerInfos.Count() < MAX_PLAYERS;
}

void ZRNetworkSceneManager::OnApprovalCheck(const ApprovalRequest& request, ApprovalResponse& response)
{
    if (!CanAddAnotherPlayer()) {
        Log::Warning("OnApprovalCheck: players already maxed, not adding");
        return;
    }
    const bool matchHasBegun = mDisconnectBehavior != DisconnectBehavior::RemovePlayer;
    // A payload that is not a number counts as life id 0.
    const std::int64_t lifeId = ParseInteger(request.payload).value_or(0);
    // Where the relay knows whose account the client signed in with, the client may not claim another.
    const bool claimsAnother = request.lifeId != 0 && request.lifeId != lifeId;
    if ((matchHasBegun && request.clientId != kHostClientId) || claimsAnother || IsLifeIdTaken(lifeId) ||
        IsServicesIdTaken(request.servicesPlayerId))
        return;
    // The response is changed only once every test has passed; the earlier returns leave it as it
    // came.
    response.approved = true;
    response.createPlayerObject = true;
    // The place is reserved at once, so that another request arriving before this client connects
    // already finds it counted.
    mConnectingClientIds.push_back(request.clientId);
    mUnseatedLifeIds[request.clientId] = lifeId;
    if (!request.servicesPlayerId.empty())
        mUnseatedServicesIds[request.clientId] = request.servicesPlayerId;
}

bool ZRNetworkSceneManager::IsLifeIdTaken(std::int64_t lifeId) const
{
    // Approved clients without a seat count as well, or one account could be approved twice before
    // its first record arrives.
    return std::ranges::count(mPlayerInfos, lifeId, &NetworkPlayerInfo::mLifeId) > 0 ||
           std::ranges::any_of(mUnseatedLifeIds, [lifeId](const auto& entry) { return entry.second == lifeId; });
}

bool ZRNetworkSceneManager::IsServicesIdTaken(const std::string& servicesPlayerId) const
{
    // An empty id identifies nobody. Without this test, one seat that has no id would make every
    // other player without an id look like a duplicate.
    if (servicesPlayerId.empty())
        return false;
    return std::ranges::any_of(
               mPlayerInfos,
               [&](const NetworkPlayerInfo& seat) { return seat.mServicesPlayerId.Text() == servicesPlayerId; }) ||
           std::ranges::any_of(mUnseatedServicesIds,
                               [&](const auto& entry) { return entry.second == servicesPlayerId; });
}

void ZRNetworkSceneManager::AddPlayerToList(ClientId aClientId)
{
    NetworkPlayerInfo info = ToPlayerNetworkInfo(GameManager::Instance()->playerProfile);
    info.mClientId = aClientId;
    AddPlayerInfoServerRpc(info);
}

void ZRNetworkSceneManager::SeatSender(ClientId sender, NetworkPlayerInfo aPlayerInfo)
{
    // A peer chooses its look and its name. Who it is, the connection says.
    aPlayerInfo.mClientId = sender;
    aPlayerInfo.mIsBot = false;
    // `extract` also removes the entry, so the client no longer counts as unseated when
    // `LockSeatsForMatch` disconnects the rest. It runs before the host test, so the host's entry
    // goes too, though the host keeps the life id from its own profile.
    if (const auto approved = mUnseatedLifeIds.extract(sender); approved && sender != kHostClientId)
        aPlayerInfo.mLifeId = approved.mapped();
    if (const auto vouched = mUnseatedServicesIds.extract(sender))
        aPlayerInfo.mServicesPlayerId = vouched.mapped();
    AddPlayerInfo(std::move(aPlayerInfo));
}

void ZRNetworkSceneManager::AddPlayerInfo(NetworkPlayerInfo aPlayerInfo)
{
    // One client holds at most one seat, so a repeated call changes nothing in the list.
    if (GetPlayerNumberFromCliendID(aPlayerInfo.mClientId) != kNoSeat) {
        BF_Logger::LogWarning("AddPlayerInfoServerRpc | ClientID:{} already in list, not adding",
                              aPlayerInfo.mClientId);
        return;
    }
    // The lowest free number wins: with 1 and 3 taken, the newcomer gets 2. Its record still goes
    // to the end of the list, so position and number need not agree.
    for (std::uint8_t number = 1; number <= MAX_PLAYERS; ++number) {
        if (IsPlayerNumberAvailable(number)) {
            aPlayerInfo.mPlayerNumber = number;
            mPlayerInfos.Add(std::move(aPlayerInfo));
            return;
        }
    }
    BF_Logger::LogWarning("AddPlayerInfoServerRpc | ClientID:{} finds no free seat, not adding", aPlayerInfo.mClientId);
}

void ZRNetworkSceneManager::VacateSeat(std::uint8_t aPlayerNumber)
{
    // `value()` throws for an empty seat, so the caller must pass a number that is in the list.
    const int index = IndexOfSeat(aPlayerNumber).value();
    // The services id is read before the record is changed or removed below.
    if (const Ref<LobbyManager> lobbies = LobbyManager::Instance())
        lobbies->RemovePlayerFromLobby(mPlayerInfos[index].mServicesPlayerId);
    // Under `DoNothing` neither branch applies, and the record stays as it is.
    if (mDisconnectBehavior == DisconnectBehavior::TurnToBot)
        SetPlayerAsBot(aPlayerNumber);
    else if (mDisconnectBehavior == DisconnectBehavior::RemovePlayer)
        mPlayerInfos.RemoveAt(index);
}

void ZRNetworkSceneManager::SetPlayerAsBot(std::uint8_t aPlayerNumber)
{
    if (const std::optional<int> index = IndexOfSeat(aPlayerNumber)) {
        // The whole record is copied and put back with `Set`. Only the flag differs, so the seat
        // keeps its number, name and look.
        NetworkPlayerInfo seat = mPlayerInfos[*index];
        seat.mIsBot = true;
        mPlayerInfos.Set(*index, std::move(seat));
    }
}

void ZRNetworkSceneManager::OnPlayerListChange(const NetworkListEvent<NetworkPlayerInfo>& change)
{
    // Handlers run before the index is rebuilt, so lookups by number and the local player number
    // still give the previous state inside them.
    Guarded("a seat list handler", [&] { CentralDispatch::OnNetworkPlayerListChange.Raise(change); });
    IndexSeats();
}

void ZRNetworkSceneManager::IndexSeats()
{
    mLocalPlayerNumber = GetPlayerNumberFromCliendID(GetLocalPlayerClientId());
    // Rebuilding everything makes the kind of change irrelevant, whether a record was added,
    // replaced or removed.
    mPlayerInfoPlayerNumberDictionary.clear();
    for (const NetworkPlayerInfo& seat : mPlayerInfos)
        mPlayerInfoPlayerNumberDictionary.emplace(seat.mPlayerNumber, seat);
}

} // namespace game

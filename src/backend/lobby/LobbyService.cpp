/*
 * Keeps the lobbies in memory, answers the players' requests about them and drops those whose host
 * falls silent. Each request handler and the timer's Sweep take the one mutex for their whole work
 * on the lobbies, and the private helpers expect it to be held. The callbacks run under it too, so
 * they must not call back into this service. When arrivals can be checked, a joiner's seat starts
 * in unusedSeats, moves to usedSeats once the relay has seen the player, and is given up if that
 * takes too long. Requests are refused by throwing OnlineRefusal.
 */
#include "backend/lobby/LobbyService.h"

#include "backend/accounts/Secrets.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <ranges>

namespace backend {

using namespace engine;

namespace {

constexpr std::size_t kMaxLobbies = 4000;
constexpr int kMaxPlayers = 4;
// Also bounds the filters and the excluded lobbies of a quick join.
constexpr std::size_t kMaxValues = 16;
constexpr std::size_t kMaxTextBytes = 256;
constexpr std::size_t kIdBytes = 12;

constexpr std::size_t kCodeLength = 6;
/// No vowels, so that a code spells nothing, and no characters that are mistaken for others.
constexpr std::string_view kCodeAlphabet = "BCDFGHJKMNPQRTVWXY346789";

void Require(bool condition, const char* detail)
{
    if (!condition)
        throw OnlineRefusal{OnlineReason::ValidationError, detail};
}

// The comparisons rest on the order of LobbyIndex: None comes first, S5 last, and N1 to N5 stand
// together.
void CheckData(const LobbyData& data)
{
    Require(data.size() <= kMaxValues, "the lobby has too many values");
    for (const auto& [key, entry] : data) {
        Require(key.size() <= kMaxTextBytes && entry.value.size() <= kMaxTextBytes, "a value is too long");
        Require(entry.index >= LobbyIndex::None && entry.index <= LobbyIndex::S5, "there is no such index");
        if (entry.index >= LobbyIndex::N1 && entry.index <= LobbyIndex::N5)
            Require(ParseInteger(entry.value).has_value(), "a numeric index needs a number");
    }
}

bool IsMember(const Lobby& lobby, const std::string& playerId)
{
    return std::ranges::find(lobby.playerIds, playerId) != lobby.playerIds.end();
}

bool HasRoom(const Lobby& lobby)
{
    // The signed size matches the int it is compared with.
    return std::ssize(lobby.playerIds) < lobby.maxPlayers;
}

// Every filter needs some value with the same index and text, so an empty list matches any lobby.
// A filter on None matches nothing, which keeps values without an index out of searches.
bool Matches(const Lobby& lobby, const std::vector<LobbyValue>& filters)
{
    return std::ranges::all_of(filters, [&](const LobbyValue& filter) {
        return filter.index != LobbyIndex::None && std::ranges::any_of(lobby.data, [&](const auto& entry) {
                   return entry.second.index == filter.index && entry.second.value == filter.value;
               });
    });
}

// A lobby that has no "s" value counts as not running.
bool IsMatchRunning(const Lobby& lobby)
{
    const auto state = lobby.data.find("s");
    return state != lobby.data.end() && state->second.value == "1";
}

std::string RelayCodeOf(const Lobby& lobby)
{
    const auto code = lobby.data.find("j");
    return code == lobby.data.end() ? std::string() : code->second.value;
}

} // namespace

// Without hasArrived, seats are not tracked and a host's arrival is not awaited; only missed
// heartbeats then end a lobby on the timer.
LobbyService::LobbyService(const Clock& clock, std::function<void(const Lobby&)> onMatchStart, Arrival hasArrived)
    : mClock(clock), mOnMatchStart(std::move(onMatchStart)), mHasArrived(std::move(hasArrived))
{}

void LobbyService::AddRoutes(HttpServer& server)
{
    AddSignInRoute(server);
    AddOnlineRoute(server, this, &LobbyService::Create);
    AddOnlineRoute(server, this, &LobbyService::QuickJoin);
    AddOnlineRoute(server, this, &LobbyService::JoinByCode);
    AddOnlineRoute(server, this, &LobbyService::Reconnect);
    AddOnlineRoute(server, this, &LobbyService::Get);
    AddOnlineRoute(server, this, &LobbyService::Update);
    AddOnlineRoute(server, this, &LobbyService::Heartbeat);
    AddOnlineRoute(server, this, &LobbyService::Delete);
    AddOnlineRoute(server, this, &LobbyService::RemovePlayer);
    AddOnlineRoute(server, this, &LobbyService::Joined);
}

Lobby LobbyService::Create(const OnlineCaller& caller, const CreateLobbyRequest& request)
{
    Require(request.maxPlayers >= 1 && request.maxPlayers <= kMaxPlayers, "the number of players is out of range");
    Require(request.name.size() <= kMaxTextBytes, "the name is too long");
    CheckData(request.data);

    // The limits are counted and the lobby added under one hold of the lock, or two requests at
    // once could both take the last place.
    const auto lock = Lock();
    const auto hostedBy = [this](auto&& same) { return std::size_t(std::ranges::count_if(mLobbies, same)); };
    if (hostedBy([&](const LiveLobby& lobby) { return lobby.hostId == caller.playerId; }) >= kLobbiesPerPlayer)
        throw OnlineRefusal{OnlineReason::TooManyRequests, "the player hosts too many lobbies"};
    if (hostedBy([&](const LiveLobby& lobby) { return lobby.hostAddressShare == caller.addressShare; }) >=
        kLobbiesPerAddress)
        throw OnlineRefusal{OnlineReason::TooManyRequests, "the address hosts too many lobbies"};
    if (mLobbies.size() >= kMaxLobbies)
        throw OnlineRefusal{OnlineReason::TooManyRequests, "there is no room for another lobby"};
    LiveLobby lobby;
    lobby.id = RandomHex(kIdBytes);
    lobby.code = UnusedCode();
    lobby.name = request.name;
    lobby.hostId = caller.playerId;
    lobby.maxPlayers = request.maxPlayers;
    lobby.isPrivate = request.isPrivate;
    lobby.data = request.data;
    // Counts creation as the first heartbeat, so a new lobby gets the full expiry time before its
    // host has to send one.
    lobby.lastHeartbeat = lobby.createdAt = mClock.RealSeconds();
    lobby.hostAddressShare = caller.addressShare;
    // The host takes a seat among the players but gets no unused seat: its arrival is followed by
    // hostArrived instead.
    lobby.playerIds.push_back(caller.playerId);
    // Sets the update time before the copy is returned. The members' callback therefore hears of
    // the lobby before it is in mLobbies.
    Changed(lobby);
    return mLobbies.emplace_back(std::move(lobby));
}

Lobby LobbyService::QuickJoin(const OnlineCaller& caller, const QuickJoinRequest& request)
{
    Require(request.filters.size() <= kMaxValues, "there are too many filters");
    Require(request.excludedLobbyIds.size() <= kMaxValues, "there are too many lobbies to exclude");
    const auto isExcluded = [&](const Lobby& lobby) {
        return std::ranges::find(request.excludedLobbyIds, lobby.id) != request.excludedLobbyIds.end();
    };
    const auto lock = Lock();
    // A joiner whose host has yet to reach the relay would wait there for a seat longer than the game waits.
    const auto hostIsThere = [this](LiveLobby& lobby) {
        // Once seen, a host counts as arrived for good, and the relay is not asked about it again.
        if (!lobby.hostArrived && mHasArrived && mHasArrived(RelayCodeOf(lobby), lobby.hostId))
            lobby.hostArrived = true;
        return lobby.hostArrived || !mHasArrived;
    };
    // Newest first: a lobby whose host has died lingers until it expires, and must not hide the living ones.
    const auto open = std::find_if(mLobbies.rbegin(), mLobbies.rend(), [&](LiveLobby& lobby) {
        // The relay is asked last, and so only about lobbies that pass every other test.
        return !lobby.isPrivate && HasRoom(lobby) && !IsMember(lobby, caller.playerId) &&
               Matches(lobby, request.filters) && !isExcluded(lobby) && hostIsThere(lobby);
    });
    if (open == mLobbies.rend())
        throw OnlineRefusal{OnlineReason::NoOpenLobbies, "no open lobby matches"};
    Admit(*open, caller);
    return *open;
}

Lobby LobbyService::JoinByCode(const OnlineCaller& caller, const JoinLobbyByCodeRequest& request)
{
    // " bcd346 " becomes "BCD346". Codes of the wrong length or with foreign characters are
    // refused before the lock is taken, and cost the caller no miss.
    std::string code(Trim(request.code));
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return char(std::toupper(letter)); });
    Require(code.size() == kCodeLength, "a code has six characters");
    if (code.find_first_not_of(kCodeAlphabet) != std::string::npos)
        throw OnlineRefusal{OnlineReason::InvalidJoinCode, "the code has a character that no code has"};

    const auto lock = Lock();
    // Comes before the search, so a caller without misses left is refused even for a right code
    // and learns nothing from the answer.
    CheckMissesLeft(caller);
    const auto lobby = std::ranges::find(mLobbies, code, &Lobby::code);
    if (lobby == mLobbies.end()) {
        CountMiss(caller);
        throw OnlineRefusal{OnlineReason::LobbyNotFound, "no lobby has that code"};
    }
    if (lobby->hostId == caller.playerId)
        throw OnlineRefusal{OnlineReason::AlreadyHost, "the player hosts that lobby"};
    // A member who sends the code again gets the lobby back without a second seat. Private lobbies
    // are not refused here, as the code is the way into them.
    if (!IsMember(*lobby, caller.playerId))
        Admit(*lobby, caller);
    return *lobby;
}

Lobby LobbyService::Reconnect(const OnlineCaller& caller, const ReconnectToLobbyRequest& request)
{
    const auto lock = Lock();
    const Lobby& lobby = Find(request.lobbyId);
    if (!IsMember(lobby, caller.playerId))
        throw OnlineRefusal{OnlineReason::Forbidden, "the player is not a member"};
    return lobby;
}

// Anyone who knows the id may read a public lobby; a private one is shown to its members only.
Lobby LobbyService::Get(const OnlineCaller& caller, const GetLobbyRequest& request)
{
    const auto lock = Lock();
    const Lobby& lobby = Find(request.lobbyId);
    if (lobby.isPrivate && !IsMember(lobby, caller.playerId))
        throw OnlineRefusal{OnlineReason::Forbidden, "the lobby is private"};
    return lobby;
}

Lobby LobbyService::Update(const OnlineCaller& caller, const UpdateLobbyRequest& request)
{
    const auto lock = Lock();
    LiveLobby& lobby = FindHosted(caller, request.lobbyId);
    // The changes go into a copy, so a refusal further down leaves the stored lobby as it was.
    LiveLobby updated = lobby;
    updated.isPrivate = request.isPrivate.value_or(lobby.isPrivate);
    for (const auto& [key, value] : request.data)
        updated.data[key] = value;
    // Checks the merged values, not just the new ones: 10 stored keys and 7 others make 17, which
    // is over the limit of 16. Keys that the request leaves out keep their values.
    CheckData(updated.data);
    Changed(updated);
    // Fires only on the step from not running to running, so sending "1" again starts nothing
    // twice. It needs the old lobby for that, which is why the copy is stored last.
    if (IsMatchRunning(updated) && !IsMatchRunning(lobby))
        mOnMatchStart(updated);
    return lobby = std::move(updated);
}

NoAnswer LobbyService::Heartbeat(const OnlineCaller& caller, const LobbyHeartbeatRequest& request)
{
    const auto lock = Lock();
    FindHosted(caller, request.lobbyId).lastHeartbeat = mClock.RealSeconds();
    return {};
}

NoAnswer LobbyService::Delete(const OnlineCaller& caller, const DeleteLobbyRequest& request)
{
    const auto lock = Lock();
    // Called only for its refusals, as Erase itself checks neither that the lobby exists nor who
    // hosts it.
    FindHosted(caller, request.lobbyId);
    Erase(request.lobbyId);
    return {};
}

NoAnswer LobbyService::RemovePlayer(const OnlineCaller& caller, const RemoveLobbyPlayerRequest& request)
{
    const auto lock = Lock();
    // A leaver and its host both ask for this, and the host may have deleted the lobby: what is gone is no failure.
    if (std::ranges::find(mLobbies, request.lobbyId, &Lobby::id) == mLobbies.end())
        return {};
    // Members may remove themselves and the host may remove anyone; a member who names another
    // player is refused by FindHosted.
    const bool isLeaving = request.playerId == caller.playerId;
    LiveLobby& lobby = isLeaving ? Find(request.lobbyId) : FindHosted(caller, request.lobbyId);
    // A lobby does not outlive its host's seat. This is a wanted end and not a lapse, so
    // mOnLobbyLapsed is not told.
    if (request.playerId == lobby.hostId)
        Erase(request.lobbyId);
    else
        RemoveMember(lobby, request.playerId);
    return {};
}

std::vector<std::string> LobbyService::Joined(const OnlineCaller& caller, const JoinedLobbiesRequest&)
{
    const auto lock = Lock();
    std::vector<std::string> ids;
    for (const Lobby& lobby : mLobbies) {
        if (IsMember(lobby, caller.playerId))
            ids.push_back(lobby.id);
    }
    return ids;
}

// The wait ends early only when a stop is requested, and the predicate then ends the loop. A
// timeout returns false and runs a sweep. The mutex is local because nothing is shared through it;
// the wait merely needs one.
void LobbyService::Start()
{
    mSweeper = std::jthread([this](const std::stop_token& stop) {
        std::mutex pause;
        std::condition_variable_any wake;
        std::unique_lock paused(pause);
        const auto period = std::chrono::duration<double>(kArrivalCheckSeconds);
        while (!wake.wait_for(paused, stop, period, [&stop] { return stop.stop_requested(); }))
            Guarded("the lobbies' timer", [this] { Sweep(); });
    });
}

void LobbyService::Sweep()
{
    const auto lock = Lock();
    const double now = mClock.RealSeconds();
    // The ids are collected first because Lapse erases from the lobbies that the loop walks.
    std::vector<std::string> expired;
    for (const LiveLobby& lobby : mLobbies) {
        if (now - lobby.lastHeartbeat > kExpirySeconds)
            expired.push_back(lobby.id);
    }
    for (const std::string& lobbyId : expired)
        Lapse(lobbyId);
    ForgetAbsentees(now);
    mMisses.ForgetRecovered(now);
}

// The caller must keep the result in a variable; the mutex is released when it goes out of scope.
std::unique_lock<std::mutex> LobbyService::Lock()
{
    return std::unique_lock(mMutex);
}

// Compares the seats with who is at the relay now. It ends lobbies whose host never came in time,
// puts seats whose player has left back on a deadline, and removes members whose deadline has
// passed.
void LobbyService::ForgetAbsentees(double now)
{
    if (!mHasArrived)
        return;
    std::vector<std::string> abandoned;
    for (LiveLobby& lobby : mLobbies) {
        const std::string relayCode = RelayCodeOf(lobby);
        // Asks before looking at the time, so a host who came just before the limit keeps the
        // lobby.
        if (!lobby.hostArrived && mHasArrived(relayCode, lobby.hostId))
            lobby.hostArrived = true;
        else if (!lobby.hostArrived && now - lobby.createdAt > kHostArrivalSeconds)
            abandoned.push_back(lobby.id);
        // Before its match, a public lobby's member who has left the relay holds a seat for nobody, as one who never
        // came does. (Friends come and go between their matches, and keep their seats.)
        if (!lobby.isPrivate && !IsMatchRunning(lobby)) {
            for (auto seat = lobby.usedSeats.begin(); seat != lobby.usedSeats.end();) {
                if (mHasArrived(relayCode, seat->first)) {
                    ++seat;
                    continue;
                }
                // The seat starts a new wait: a player found gone at 100 seconds has until 100 +
                // kReturnSeconds. It keeps its address share, so it counts against that address's
                // limit in Admit again.
                lobby.unusedSeats[seat->first] = {now + kReturnSeconds, seat->second.addressShare};
                seat = lobby.usedSeats.erase(seat);
            }
        }
        std::vector<std::string> absent;
        for (auto seat = lobby.unusedSeats.begin(); seat != lobby.unusedSeats.end();) {
            // Arrival is looked at before the deadline, so a late player who is there by now keeps
            // the seat.
            if (mHasArrived(relayCode, seat->first)) {
                lobby.usedSeats.insert(*seat);
                seat = lobby.unusedSeats.erase(seat);
            } else if (now > seat->second.until)
                absent.push_back((seat++)->first);
            else
                ++seat;
        }
        // RemoveMember erases from unusedSeats, so it has to wait until the loop over them is
        // done.
        for (const std::string& playerId : absent)
            RemoveMember(lobby, playerId);
    }
    // Left until here for the same reason as in Sweep.
    for (const std::string& lobbyId : abandoned)
        Lapse(lobbyId);
}

// Throws when either the player or its address has less than one whole miss left. CodeMisses has
// no lock of its own and relies on the caller holding this service's.
void LobbyService::CheckMissesLeft(const OnlineCaller& caller)
{
    if (!mMisses.MayTry(caller, mClock.RealSeconds()))
        throw OnlineRefusal{OnlineReason::TooManyRequests, "too many codes have found no lobby"};
}

void LobbyService::CountMiss(const OnlineCaller& caller)
{
    mMisses.Count(caller, mClock.RealSeconds());
}

// The reference points into mLobbies, so it may be used only under the lock and until the lobby is
// erased.
LobbyService::LiveLobby& LobbyService::Find(const std::string& lobbyId)
{
    const auto lobby = std::ranges::find(mLobbies, lobbyId, &Lobby::id);
    if (lobby == mLobbies.end())
        throw OnlineRefusal{OnlineReason::LobbyNotFound, "there is no such lobby"};
    return *lobby;
}

// An unknown id is reported as not found, before the question of who hosts it arises.
LobbyService::LiveLobby& LobbyService::FindHosted(const OnlineCaller& caller, const std::string& lobbyId)
{
    LiveLobby& lobby = Find(lobbyId);
    if (lobby.hostId != caller.playerId)
        throw OnlineRefusal{OnlineReason::Forbidden, "only the host may do that"};
    return lobby;
}

std::string LobbyService::UnusedCode() const
{
    std::string code(kCodeLength, ' ');
    do {
        // The fraction must be below 1. With 24 letters, 0.5 gives index 12, an R. There are 24^6,
        // about 191 million, codes for at most 4000 lobbies, so a second round is rare.
        for (char& letter : code)
            letter = kCodeAlphabet[std::size_t(RandomFraction() * kCodeAlphabet.size())];
    } while (std::ranges::find(mLobbies, code, &Lobby::code) != mLobbies.end());
    return code;
}

// Both refusals come before anything is changed, so a refused joiner leaves no trace. Callers must
// rule out an existing member first, as the id is added without a check.
void LobbyService::Admit(LiveLobby& lobby, const OnlineCaller& caller)
{
    if (!HasRoom(lobby))
        throw OnlineRefusal{OnlineReason::LobbyFull, "the lobby is full"};
    // Unused seats are recorded only if arrivals can be checked; otherwise nothing would ever
    // clear them and players would run into the limits.
    if (mHasArrived) {
        std::size_t byPlayer = 0;
        std::size_t byAddress = 0;
        for (const LiveLobby& other : mLobbies) {
            // Adds 0 or 1 for each lobby, as the seats are keyed by player. An address can add
            // more: two of its players waiting in one lobby count as 2.
            byPlayer += other.unusedSeats.contains(caller.playerId);
            byAddress += std::size_t(std::ranges::count(other.unusedSeats | std::views::values, caller.addressShare,
                                                        &UnusedSeat::addressShare));
        }
        if (byPlayer >= kUnusedSeatsPerPlayer)
            throw OnlineRefusal{OnlineReason::TooManyRequests, "the player holds too many seats it has not used"};
        if (byAddress >= kUnusedSeatsPerAddress)
            throw OnlineRefusal{OnlineReason::TooManyRequests, "the address holds too many seats it has not used"};
        lobby.unusedSeats[caller.playerId] = {mClock.RealSeconds() + kArrivalSeconds, caller.addressShare};
    }
    lobby.playerIds.push_back(caller.playerId);
    Changed(lobby);
}

// Clears both seat records, so that a player who joins again starts with a fresh deadline. For
// someone who is not a member nothing is announced and the update time stays.
void LobbyService::RemoveMember(LiveLobby& lobby, const std::string& playerId)
{
    lobby.unusedSeats.erase(playerId);
    lobby.usedSeats.erase(playerId);
    if (std::erase(lobby.playerIds, playerId) > 0)
        Changed(lobby);
}

void LobbyService::Lapse(const std::string& lobbyId)
{
    // The callback needs the host and the relay code, so it is called before the lobby is erased.
    // An id that is already gone is passed over.
    if (const auto ending = std::ranges::find(mLobbies, lobbyId, &Lobby::id);
        ending != mLobbies.end() && mOnLobbyLapsed)
        mOnLobbyLapsed(ending->hostId, RelayCodeOf(*ending));
    Erase(lobbyId);
}

// The id must not be a reference to a stored lobby's own id, which could be destroyed or moved
// during the pass. Callers hand in the request's string or a collected copy.
void LobbyService::Erase(const std::string& lobbyId)
{
    std::erase_if(mLobbies, [&](const Lobby& lobby) { return lobby.id == lobbyId; });
}

// If the clock still shows the last update's time, or has gone back, the new time is the last one
// plus a millisecond.
void LobbyService::Touch(LiveLobby& lobby) const
{
    // Members tell a reopened lobby by this time, so it advances even when the clock has not.
    lobby.lastUpdated = std::max(mClock.Utc(), lobby.lastUpdated + TimeSpan{TimeSpan::kTicksPerMillisecond});
}

// Stamps the time first, so that the callback sees the new one. The lobby passed in may be one not
// stored yet, as in Create and Update.
void LobbyService::Changed(LiveLobby& lobby)
{
    Touch(lobby);
    if (mOnMembersChanged)
        mOnMembersChanged(lobby);
}

} // namespace backend

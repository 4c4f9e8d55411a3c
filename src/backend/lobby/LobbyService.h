#pragma once

#include "backend/lobby/OnlineApi.h"
#include "engine/core/Clock.h"

#include <mutex>

namespace backend {

/// The lobbies in which players meet. They live in memory, for as long as their hosts send heartbeats. Safe on any
/// thread; an operation that is refused throws `OnlineRefusal`.
class LobbyService {
public:
    /// Three missed heartbeats.
    static constexpr double kExpirySeconds = 50;

    /// `onMatchStart` gets a lobby each time its state turns to "in progress", with the members it has then.
    LobbyService(const engine::Clock& clock, std::function<void(const engine::Lobby&)> onMatchStart);

    void AddRoutes(HttpServer& server);

    engine::Lobby Create(const OnlineCaller& caller, const engine::CreateLobbyRequest& request);
    engine::Lobby QuickJoin(const OnlineCaller& caller, const engine::QuickJoinRequest& request);
    engine::Lobby JoinByCode(const OnlineCaller& caller, const engine::JoinLobbyByCodeRequest& request);
    engine::Lobby Reconnect(const OnlineCaller& caller, const engine::ReconnectToLobbyRequest& request);
    engine::Lobby Get(const OnlineCaller& caller, const engine::GetLobbyRequest& request);
    engine::Lobby Update(const OnlineCaller& caller, const engine::UpdateLobbyRequest& request);
    engine::NoAnswer Heartbeat(const OnlineCaller& caller, const engine::LobbyHeartbeatRequest& request);
    engine::NoAnswer Delete(const OnlineCaller& caller, const engine::DeleteLobbyRequest& request);
    engine::NoAnswer RemovePlayer(const OnlineCaller& caller, const engine::RemoveLobbyPlayerRequest& request);
    std::vector<std::string> Joined(const OnlineCaller& caller, const engine::JoinedLobbiesRequest&);

private:
    struct LiveLobby : engine::Lobby {
        double lastHeartbeat = 0;
    };

    /// Also forgets the lobbies that have expired.
    [[nodiscard]] std::unique_lock<std::mutex> Lock();
    LiveLobby& Find(const std::string& lobbyId);
    LiveLobby& FindHosted(const OnlineCaller& caller, const std::string& lobbyId);
    std::string UnusedCode() const;
    void Admit(LiveLobby& lobby, const OnlineCaller& caller);
    void Erase(const std::string& lobbyId);
    void Touch(LiveLobby& lobby) const;

    const engine::Clock& mClock;
    std::function<void(const engine::Lobby&)> mOnMatchStart;
    std::mutex mMutex;
    /// Oldest first.
    std::vector<LiveLobby> mLobbies;
};

} // namespace backend

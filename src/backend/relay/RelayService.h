#pragma once

#include "backend/relay/Allocations.h"

#include <mutex>
#include <thread>

namespace backend {

/// Hands out allocations over HTTP, and passes their traffic on over UDP, on a thread of its own.
class RelayService {
public:
    /// Which game account an online player signed in with, when that is known.
    using AccountOf = std::function<std::optional<std::int64_t>(const std::string& playerId)>;

    explicit RelayService(const engine::Clock& clock, Allocations::Limits limits = {}, AccountOf accountOf = {});
    ~RelayService();

    void AddRoutes(HttpServer& server);
    /// Takes a free port when that one is 0 or in use. Throws `std::runtime_error` when it cannot listen at all.
    void Start(const std::string& host, std::uint16_t preferredPort);

    engine::RelayTicket Allocate(const OnlineCaller& caller, const engine::CreateAllocationRequest& request);
    std::string JoinCode(const OnlineCaller& caller, const engine::RelayJoinCodeRequest& request);
    engine::RelayTicket Join(const OnlineCaller& caller, const engine::JoinAllocationRequest& request);
    /// `Allocations::EndHostedBy`.
    void EndHostedBy(const std::string& hostId, const std::string& joinCode);
    /// `Allocations::IsBound`.
    bool IsBound(const std::string& joinCode, const std::string& playerId);
    /// `Allocations::HoldOnly`.
    void HoldOnly(const std::string& joinCode, const std::string& hostId, const std::vector<std::string>& playerIds);
    /// `Allocations::BoundUnder`.
    std::vector<std::string> BoundUnder(const std::string& joinCode, const std::string& hostId);

private:
    class Socket;

    engine::RelayTicket Addressed(engine::RelayTicket ticket, const OnlineCaller& caller) const;
    std::int64_t LifeIdOf(const OnlineCaller& caller) const;

    AccountOf mAccountOf;
    std::mutex mMutex;
    std::unique_ptr<Socket> mSocket;
    Allocations mAllocations;
    std::jthread mThread;
};

} // namespace backend

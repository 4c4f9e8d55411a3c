#pragma once

#include "backend/Backend.h"
#include "backend/economy/Economy.h"
#include "engine/net/messages/OnlineMessages.h"
#include "protocol/Records.h"
#include "protocol/ScratchFolder.h"
#include "protocol/ZREncryption.h"

#include <gtest/gtest.h>

namespace backend {

using namespace protocol;

struct Reply {
    int status = 0;
    std::string body;
    /// The player id that the request was sent for.
    std::string key;

    /// The record in a successful answer. Throws for any other.
    template <class Record>
    Record As() const
    {
        return engine::FromJson<Record>(Decrypted());
    }

    std::string Decrypted() const;
};

/// One device: speaks to the game server over real HTTP as the game does.
struct Device {
    std::string url;
    std::string playerId;
    std::string token;
    std::int64_t lifeId = 0;

    /// Any path below the root, with the body as it is.
    Reply Send(const std::string& method, const std::string& path, const std::string& body = {},
               std::map<std::string, std::string> headers = {}) const;

    Reply Get(const std::string& endpoint) const { return Send("GET", "/api/tw/" + endpoint); }

    template <class Request>
    Reply Post(const std::string& endpoint, const Request& request) const
    {
        return Send("POST", "/api/tw/" + endpoint, ZREncryption::NewEncrypt(engine::ToJson(request), playerId));
    }

    /// Posts to "base/user/<way>" and takes on the login that it answers.
    PlayerLoginResponse SignIn(const std::string& way, const PlayerLoginRequest& request);

    /// A request to the online services, under a secret that is this device's own.
    /// The sign-in carries the device's token, as the game's does.
    Reply Online(std::string_view path, const std::string& json) const;
    template <class Request>
    typename Request::Answer Online(const Request& request) const
    {
        return engine::FromJson<typename Request::Answer>(Online(Request::kPath, engine::ToJson(request)).body);
    }

    PlayerLoginResponse Launch() const { return Post("secure/launch", DeviceInfo{}).As<PlayerLoginResponse>(); }
    PlayerResponse Profile() const { return Launch().playerResponse.value(); }
    bool Owns(CosmeticId id) const;
    /// As the operator's commands name this player.
    std::string Who() const { return std::to_string(lifeId); }
};

/// A running backend with the project's economy and a data folder of its own.
class BackendTest : public testing::Test {
protected:
    BackendTest();

    Device Stranger() const { return {backend->Url()}; }
    Device Guest(const std::string& nickname = "Biscuit") const;

    /// Stops the backend and starts it again at the same address.
    void Restart();

    /// Runs an operator's command and returns what it printed. Throws with its error when it fails.
    std::string Admin(std::vector<std::string> arguments) const;
    void Wait(std::int64_t seconds) const { Admin({"clock", std::to_string(seconds)}); }
    /// Keeps a test clear of the turn of the day and of the week.
    void WaitForMondayMorning(const Device& device) const;

    /// Seats the devices in a new lobby, the first as its host, and starts its match. Returns the lobby's id.
    std::string StartMatch(const std::vector<Device>& seats) const;
    /// Turns the lobby's state to open and back to in progress, which starts its match again.
    void RestartMatch(const Device& host, const std::string& lobbyId) const;
    /// Plays a match alone in a new lobby, and reports it once it could have ended.
    ReportResponse Play(const Device& device, ReportRequest report) const;

    ScratchFolder folder;
    BackendOptions options;
    Economy economy;
    std::optional<Backend> backend;
};

} // namespace backend

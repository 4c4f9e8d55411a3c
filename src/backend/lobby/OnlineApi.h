#pragma once

#include "backend/http/HttpServer.h"
#include "engine/net/messages/OnlineMessages.h"

namespace backend {

/// Thrown by a handler to answer with that failure.
struct OnlineRefusal {
    engine::OnlineReason reason;
    const char* detail;
};

/// Who sent a request to the online services.
struct OnlineCaller {
    /// A hash of the caller's secret, so it is the same at every sign-in and nothing needs storing.
    std::string playerId;
    /// The name or address by which the caller reached this server.
    std::string serverHost;
    /// `AddressShareOf` the caller's address.
    std::string addressShare = {};
};

/// Adds a route under "/online/" whose handler takes and gives JSON, and runs only for a caller with a secret.
void AddOnlineRoute(HttpServer& server, std::string_view path,
                    std::function<std::string(const OnlineCaller&, const std::string& json)> handler);

template <class Service, class Request>
void AddOnlineRoute(HttpServer& server, Service* service,
                    typename Request::Answer (Service::*handler)(const OnlineCaller&, const Request&))
{
    AddOnlineRoute(server, Request::kPath, [service, handler](const OnlineCaller& caller, const std::string& json) {
        return engine::ToJson((service->*handler)(caller, engine::FromJson<Request>(json)));
    });
}

void AddSignInRoute(HttpServer& server);

} // namespace backend

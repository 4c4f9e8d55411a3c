#pragma once

#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"

#include <httplib.h>

#include <thread>

namespace engine {

/// An HTTP server on a free port. Its handlers run on other threads; add them before sending.
class LoopbackServer final : public httplib::Server {
public:
    LoopbackServer() : mPort(bind_to_any_port("127.0.0.1"))
    {
        // A connection that was kept alive would hold up `stop`.
        set_keep_alive_max_count(1);
        mThread = std::thread([this] { listen_after_bind(); });
        while (!is_running())
            std::this_thread::yield();
    }

    ~LoopbackServer() override
    {
        stop();
        mThread.join();
    }

    std::string Url(std::string_view path = {}) const { return fmt::format("http://127.0.0.1:{}/{}", mPort, path); }

private:
    int mPort;
    std::thread mThread;
};

/// Runs frames, with the clock standing still, until no request is in flight.
inline void DeliverHttpAnswers(World& world)
{
    for (HttpClient& http = world.Get<HttpClient>(); http.InFlight() > 0; world.Step())
        http.WaitForAnswer(1);
}

} // namespace engine

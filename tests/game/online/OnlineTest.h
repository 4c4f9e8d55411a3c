#pragma once

#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/server/SessionTest.h"
#include "support/MemoryNetwork.h"
#include "support/RawPeer.h"

namespace game {

/// A signed-in game, life id 7, with a session whose network has not started. The other players are `RawPeer`s.
class OnlineTest : public SessionTest {
protected:
    static constexpr std::uint32_t kAddPlayerInfo = 2455021496;

    OnlineTest();
    ~OnlineTest() override;

    /// Starts the network as host, on `wires`.
    void Host();
    /// Asks to be let in with that life id, and sends no seat record.
    RawPeer& Knock(int lifeId, bool stalls = false);
    RawPeer& Seat(int lifeId);
    /// Runs frames and the peers until whatever was said has been answered.
    void Settle();
    /// As "1:host 2:guest11 3:bot", in list order.
    std::string Seats() const;

    MemoryNetwork wires;
    std::deque<RawPeer> peers;
    Ref<ZRNetworkSceneManager> online;
};

} // namespace game

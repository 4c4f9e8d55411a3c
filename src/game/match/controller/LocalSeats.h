#pragma once

#include "game/online/session/ZRNetworkSceneManager.h"

// The game scene runs on for a moment after its session has ended. This peer then has no seat.

namespace game {

inline std::uint8_t LocalSeat()
{
    const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
    return session ? session->mLocalPlayerNumber : kNoSeat;
}

/// The local person's seat, and on the host the bots' too.
inline bool ControlsSeat(std::uint8_t seat)
{
    const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
    return session && session->IsPlayerOwnerOfPlayer(seat);
}

inline bool IsBotSeat(std::uint8_t seat)
{
    const Ref<ZRNetworkSceneManager> session = ZRNetworkSceneManager::Instance();
    return session && session->GetPlayerInfoForPlayerNumber(seat).mIsBot;
}

} // namespace game

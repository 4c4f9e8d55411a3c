#pragma once

#include "game/Prelude.h"

namespace protocol {
struct PlayerLoginResponse;
}

namespace game {

/// Takes the prices and the configuration of a sign-in's answer, and starts the sales.
void AdoptSignIn(const PlayerLoginResponse& response);
/// Takes the profile, prices and configuration of the guest who came back at a log-out.
void AdoptRestoredGuest(const PlayerLoginResponse& response);

} // namespace game

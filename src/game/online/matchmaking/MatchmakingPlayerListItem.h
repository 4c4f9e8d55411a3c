/*
 * Joins a player widget to the ready marks of one lobby seat. Init has to give the seat its number
 * before it is used, and EnableReadySections switches the section around both marks, whichever of
 * them is set.
 */
#pragma once

#include "game/social/widgets/PlayerUIController.h"

namespace game {

/// One of the lobby's four pedestals, and whoever stands on it.
class MatchmakingPlayerListItem final : public Component {
public:
    Ref<PlayerUIController> mPlayer;
    Ref<SceneObject> mReadySectionParent;
    Ref<SceneObject> mReadySection;
    Ref<SceneObject> mNotReadySection;
    // Seats count from one; this holds no seat until Init has run.
    std::uint8_t mPlayerNumber = kNoSeat;

    void Init(std::uint8_t playerNumber);
    void Show(const NetworkPlayerInfo& player);
    /// Leaves the pedestal.
    void Hide();
    void EnableReadySections(bool enabled) { mReadySectionParent->SetActive(enabled); }
    void ShowPedestalEffects(bool shown) { mPlayer->ShowPedestalEffects(shown); }
    void SetReadyState(bool ready);
};
BOOST_DESCRIBE_STRUCT(MatchmakingPlayerListItem, (Component),
                      (mPlayer, mReadySectionParent, mReadySection, mNotReadySection))

} // namespace game

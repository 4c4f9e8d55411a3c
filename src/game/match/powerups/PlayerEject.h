#pragma once

#include "game/Prelude.h"
#include "game/playfield/seats/PlayerPositions.h"

namespace game {

class Player;

/// The eject power-up: a button and a spring for each box, and the six seconds that the victim spends in the air.
/// It works on an inactive object too.
class PlayerEject final : public Component {
public:
    static constexpr int kNoOwner = -1;
    static constexpr int kEveryBox = -1;

    /// In box order.
    std::vector<Ref<SceneObject>> Buttons;
    Ref<SceneObject> SpringMech;
    /// The scene's, when unset.
    OptionalRef<PlayerPositions> PlrBoxes;
    /// The owner's own box gets no button.
    bool blockSelfEject = true;
    /// The part of a spring that is its button.
    std::string buttonChildPath = "ctrl_powerupButton";

    bool EjectSysActive = false;
    /// The seat that holds the power-up.
    int OwningPlr = kNoOwner;

    void StartEjectSystem(int owner);
    /// The next spring that goes off shows its button being pressed.
    void ShowButton() { showButton = true; }
    void HideEjectButtons();
    void EjectPlayerInBox(int box);
    /// Disarms it, after which the host may draw another eject.
    void KillEjectSystem(int aBoxIndex = kEveryBox);

private:
    void OnStart() override;
    PlayerPositions& Boxes();
    void ShowSpringButton(int box, bool show);
    void PressSpring(int box, int owner);
    Ref<Player> PlayerInSeat(int seat) const;
    void SetPlrEjectStatus(const Ref<Player>& player, float seconds, int box);

    /// By box; entry 0 is not used.
    std::array<Ref<SceneObject>, kSeatCount + 1> xSprings;
    bool showButton = false;
};
BOOST_DESCRIBE_STRUCT(PlayerEject, (Component), (Buttons, SpringMech, PlrBoxes, blockSelfEject, buttonChildPath))

} // namespace game

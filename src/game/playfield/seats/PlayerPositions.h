#pragma once

#include "game/Prelude.h"
#include "game/online/records/Seats.h"

namespace game {

/// The boxes in front of the gallery, and which seat stands in which. Boxes and seats count from 1.
class PlayerPositions final : public Component {
public:
    static constexpr int BoxMax = kSeatCount;

    /// In box order at first. Each base then goes with the seat of its number.
    std::vector<Ref<SceneObject>> PlrBases;

    /// The scene's, or empty.
    static Ref<PlayerPositions> Find();

    void InitBasePositions();
    void ResetBasePos();
    /// Draws one shared seed, so every peer must call it at the same point of the match.
    void ScrambleBasePositions();
    /// Returns the seat's box; 0, leaving the position alone, for a number that is no seat.
    int GetPosForPlayer(int seat, Vec3& position) const;
    /// -1 when nobody stands there.
    int GetPlrInBox(int box) const;

    void Validate() const override;

private:
    void OnStart() override;
    void PlaceBases();

    /// By box, and by seat; entry 0 is not used.
    std::array<Vec3, BoxMax + 1> OrgPos{};
    std::array<int, BoxMax + 1> CurOrd{};
    bool SysInit = false;
};
BOOST_DESCRIBE_STRUCT(PlayerPositions, (Component), (PlrBases))

/// The box numbers in the order of their keys, lowest first; boxes with equal keys keep their order.
std::array<int, kSeatCount> BoxesSortedByKey(const std::array<int, kSeatCount>& keys);

} // namespace game

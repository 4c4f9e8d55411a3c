#pragma once

#include "engine/render/Renderer.h"
#include "game/Prelude.h"

namespace game {

/// Paints some renderers in a seat's colour, to show whose booth, shot or spring this is.
class SeatTint final : public Component {
public:
    std::vector<Ref<Renderer>> mRenderers;
    /// For what belongs to one seat from the start.
    int mSeat = 0;

    /// Does nothing for a number that is no seat.
    void SetSeat(int seat);

private:
    void OnCreate() override { SetSeat(mSeat); }
};
BOOST_DESCRIBE_STRUCT(SeatTint, (Component), (mRenderers, mSeat))

} // namespace game

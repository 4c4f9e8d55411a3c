#pragma once

#include "game/Prelude.h"

namespace game {

/// The in-match display.
class InGameUI final : public Component {
public:
    void ShowFadingTextAt3DPosition(int aScore, const Vec3& aPosition);
    /// Both in screen pixels.
    void SetReticlePos(const Vec3& msePos);
    Vec3 GetReticleWorldPos() const;
};

} // namespace game

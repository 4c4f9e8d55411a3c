#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

namespace game {

/// Chooses between the two graphics levels: the player's choice, or else what the device was measured to sustain.
class QualityManager {
public:
    using QualityType = BFM_Enums::QualityType;

    /// Applies the signed-in player's level.
    static void Initialize();
    static bool HasDefaultDeviceQuality();
    /// Also stores it as the player's, and raises `CentralDispatch::OnQualityChange`.
    static void SetQuality(QualityType aQuality);
    static QualityType GetQuality() { return mQuality; }

    /// Measures the frame rate for a few seconds, with input locked, and applies the level that suits it.
    static Sequence WaitToGetDefaultDeviceQuality();
    static QualityType QualityFor(float framesPerSecond);

private:
    static inline QualityType mQuality = QualityType::Low;
};

} // namespace game

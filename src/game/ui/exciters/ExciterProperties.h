#pragma once

#include "engine/render/Sprite.h"
#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"

#include <variant>

namespace game {

/// One change to the first fitting object of that name in an exciter.
struct ExciterInstructionData {
    BFM_Enums::ExciterInstruction mInstruction = BFM_Enums::ExciterInstruction::SetText;
    std::string mGOName;
    std::variant<std::string, bool, float, Asset<Sprite>> mData;
};

/// What `NavigationManager::PlayUIExciter` shows, under `NodeKey::ExciterProperties`.
struct ExciterProperties {
    /// One of the scene's `SceneAssetManager::mExciters`.
    std::string mExciterPrefabName;
    SoundName mSoundEvent;
    std::vector<ExciterInstructionData> ExtraData;
    Callback<> StartCallback;
    /// Runs after the overlay has closed, whether or not the exciter was skipped.
    Callback<> FinalCallback;
    /// The exciter's own camera draws in place of the overlay's.
    bool DisableCamera = false;
};

} // namespace game

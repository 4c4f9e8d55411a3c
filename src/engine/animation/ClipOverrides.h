#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

/// Clips that stand in for a controller's own, by slot. Animators that share one all follow its changes.
class ClipOverrides {
public:
    /// Null gives the slot back to the controller's clip.
    void Set(const std::string& slot, Asset<AnimationClip> clip)
    {
        mClips[slot] = std::move(clip);
        OnChanged.Raise();
    }

    Asset<AnimationClip> Find(const std::string& slot) const
    {
        const auto found = mClips.find(slot);
        return found != mClips.end() ? found->second : nullptr;
    }

    Event<> OnChanged;

private:
    std::map<std::string, Asset<AnimationClip>> mClips;
};

} // namespace engine

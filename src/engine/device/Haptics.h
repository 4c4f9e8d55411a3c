#pragma once

#include "engine/scene/World.h"

namespace engine {

/// The phone's vibration.
class Haptics final : public Tracked {
public:
    explicit Haptics(World&) {}
    static Haptics& Get() { return World::Current().Get<Haptics>(); }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled) { mEnabled = enabled; }

private:
    bool mEnabled = true;
};

} // namespace engine

#pragma once

#include "engine/render/LineRenderer.h"

namespace engine {

/// A band along the way that its object has just come. Its first point is the object.
class TrailRenderer final : public RibbonRenderer {
public:
    float mSeconds = 0.25f;

    TrailRenderer() { mWidths = {1, 0}; }

    /// Forgets the way so far, as after a leap.
    void Clear() { mMarks.clear(); }

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void OnDisable() override;
    void OnLateUpdate() override;
    void Draw(DrawList& list) const override;

    /// The newest first.
    std::vector<Mark> mMarks;
};
BOOST_DESCRIBE_STRUCT(TrailRenderer, (RibbonRenderer), (mSeconds, Clear))

} // namespace engine

/*
 * Records where the object has been, newest mark first, and draws a ribbon through the marks.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(TrailRenderer)

void TrailRenderer::OnDisable()
{
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::OnLateUpdate()
{
    if (!CanBeSeen())
        return;
    std::erase_if(mMarks, [this](const Mark& mark) { return Time::Now() - mark.time > mSeconds; });
    const Vec3 position = Object().Position();
    // An object at rest adds no marks, so its trail ages away. When the last mark expires, a new
    // one is set at once.
    if (mMarks.empty() || mMarks.front().position != position)
        mMarks.insert(mMarks.begin(), {position, Time::Now()});
}

void TrailRenderer::Draw(DrawList& list) const
{
    std::vector<Vec3> points;
    for (const Mark& mark : mMarks)
        points.push_back(mark.position);
    DrawRibbon(list, points);
}

} // namespace engine

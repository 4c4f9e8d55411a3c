#pragma once

#include "engine/render/Sprite.h"

namespace tools {

/// The edges of what is at least half opaque, holes included, straightened to within `tolerance` pixels. Specks are
/// left out.
std::vector<engine::Contour> TraceContours(const engine::Bitmap& bitmap, float tolerance);

} // namespace tools

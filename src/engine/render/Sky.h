#pragma once

namespace engine {

class DrawList;
struct Material;

/// Adds a dome and its stars, just inside the far plane of the list's camera.
void DrawSky(DrawList& list, const Material& sky);

} // namespace engine

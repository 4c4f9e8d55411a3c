#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// The triangles of a mesh's own shape with its stripes and gradient, but without its parts and its placement.
Geometry BuildShape(const Mesh& mesh);

} // namespace engine

#include "engine/render/ShapeRenderer.h"

#include "engine/core/Transform.h"

namespace Engine {

Vector3 ShapeRenderer::WorldCenter() const { return transform().TransformPoint(center); }

} // namespace Engine

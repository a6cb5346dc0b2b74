#include "engine/render/WorldBar.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

void WorldBar::SetFill(float value) { fillAmount = std::isnan(value) ? 0.0f : Mathf::Clamp01(value); }

Vector3 WorldBar::WorldAnchor() const { return transform().position() + offset; }

} // namespace Engine

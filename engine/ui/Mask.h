#pragma once
// Clips everything under its object to its rectangle, like RectMask2D; its own graphic is drawn
// only when showMaskGraphic is set (it still takes raycasts either way).
#include "engine/core/Component.h"

namespace Engine {

class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

} // namespace Engine

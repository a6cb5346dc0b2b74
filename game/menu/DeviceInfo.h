#pragma once
// The device class the menus lay out for (phone, tablet, console, desktop), from the screen's
// size, density and aspect, and the side padding of panels that depends on it.
#include "engine/ui/RectTransform.h"

namespace Quellor::Game {

class DeviceInfo {
public:
    enum class QuellorDeviceType { Phone = 0, Tablet = 1, Console = 2, Desktop = 3 };

    // The game runs as a handheld: Tablet when the diagonal is over 6.5 inches and the aspect
    // below 2, else Phone (also when the screen reports no usable density).
    static QuellorDeviceType GetDeviceType();
    // The longer screen side over the shorter.
    static float GetAspectRatio();
    // Insets the rectangle's left and right edges by `padding` on Desktop, `defaultPadding` on
    // every other device; its vertical offsets stay.
    static void ResizeRectAccordingToDevice_Horizontal(Engine::RectTransform& rect, float padding, float defaultPadding);

    static const char* DeviceTypeName(QuellorDeviceType type);

private:
    // Zero when the density is not a positive number.
    static float DeviceDiagonalSizeInInches();
};

} // namespace Quellor::Game

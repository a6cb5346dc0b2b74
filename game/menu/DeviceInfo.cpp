#include "game/menu/DeviceInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace Quellor::Game {

DeviceInfo::QuellorDeviceType DeviceInfo::GetDeviceType() {
    // The engine stands in for a phone or tablet only, so every run is a handheld.
    const float diagonal = DeviceDiagonalSizeInInches();
    if (diagonal > 6.5f && GetAspectRatio() < 2.0f) return QuellorDeviceType::Tablet;
    return QuellorDeviceType::Phone;
}

float DeviceInfo::DeviceDiagonalSizeInInches() {
    const float dpi = Engine::Screen::Dpi();
    // A density of 0 would make the diagonal infinite (or NaN) and every such screen a tablet.
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) return 0.0f;
    const float width = static_cast<float>(Engine::Screen::Width()) / dpi;
    const float height = static_cast<float>(Engine::Screen::Height()) / dpi;
    return std::sqrt(width * width + height * height);
}

float DeviceInfo::GetAspectRatio() {
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    const float shorter = std::min(width, height);
    return shorter > 0.0f ? std::max(width, height) / shorter : 1.0f;
}

const char* DeviceInfo::DeviceTypeName(QuellorDeviceType type) {
    switch (type) {
    case QuellorDeviceType::Phone: return "Phone";
    case QuellorDeviceType::Tablet: return "Tablet";
    case QuellorDeviceType::Console: return "Console";
    case QuellorDeviceType::Desktop: return "Desktop";
    }
    return "Phone";
}

void DeviceInfo::ResizeRectAccordingToDevice_Horizontal(Engine::RectTransform& rect, float padding, float defaultPadding) {
    const QuellorDeviceType type = GetDeviceType();
    Engine::Log::Info(std::string("Device Type :") + DeviceTypeName(type));
    const float used = type == QuellorDeviceType::Desktop ? padding : defaultPadding;
    rect.SetOffsetMin({used, rect.offsetMin().y});
    rect.SetOffsetMax({-used, rect.offsetMax().y});
}

} // namespace Quellor::Game

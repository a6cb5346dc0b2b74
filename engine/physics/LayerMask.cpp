#include "engine/physics/LayerMask.h"

#include <array>
#include <set>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {
struct LayerNames {
    static constexpr ContextSlot Slot = ContextSlot::LayerNames;
    std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[5] = "UI";
        return n;
    }();
    // Masks are often built every frame; one line per unknown name is enough.
    std::set<std::string, std::less<>> reported;
};
LayerNames& Layers() { return EngineContext::Current().Get<LayerNames>(); }
std::array<std::string, 32>& Names() { return Layers().names; }

int MaskOf(std::string_view name) {
    int layer = LayerMask::NameToLayer(name);
    if (layer >= 0) return static_cast<int>(1u << layer);
    if (Layers().reported.insert(std::string(name)).second) Log::Warning("LayerMask: unknown layer name '" + std::string(name) + "'");
    return 0;
}
} // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) mask |= MaskOf(n);
    return mask;
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const std::string& n : names) mask |= MaskOf(n);
    return mask;
}

int LayerMask::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        Log::Error("LayerMask: layer " + std::to_string(layer) + " is outside 0-31");
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

} // namespace Engine

#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles.begin(), toggles.end(), Handle<Toggle>(&toggle)) == toggles.end()) toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    toggles.erase(std::remove(toggles.begin(), toggles.end(), Handle<Toggle>(&toggle)), toggles.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    auto copy = toggles;
    for (auto& h : copy)
        if (Toggle* t = h.Get(); t != nullptr && t != &toggle && t->isOn()) {
            t->on = false;
            t->UpdateGraphic();
            t->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles.begin(), toggles.end(), [](const Handle<Toggle>& h) { return h && h->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& h : toggles)
        if (Toggle* t = h.Get(); t != nullptr && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    auto copy = toggles;
    for (auto& h : copy)
        if (Toggle* t = h.Get(); t != nullptr && t->isOn()) {
            t->on = false;
            t->UpdateGraphic();
            if (sendCallback) t->onValueChanged.Invoke(false);
        }
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (auto& h : toggles)
        if (Toggle* t = h.Get()) {
            t->SetIsOn(true);
            return;
        }
}

} // namespace Engine

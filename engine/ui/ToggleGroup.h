#pragma once
// Keeps at most one of its toggles on (exactly one when switching off is not allowed).
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // Turns the other toggles off, with their notifications.
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Ignores allowSwitchOff.
    void SetAllTogglesOff(bool sendCallback = true);

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // With switching off not allowed and none on, turns the first registered toggle on.
    void EnsureValidState();

private:
    std::vector<Handle<Toggle>> toggles;
};

} // namespace Engine

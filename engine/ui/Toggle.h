#pragma once
// An on/off control. A click flips it; in a group, turning one on turns the others off, and a
// group that does not allow switching off keeps its last toggle on. Its graphic (the
// checkmark) shows while it is on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return on; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Handle<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void UpdateGraphic();
    bool on = false;
    Handle<ToggleGroup> groupHandle;
};

} // namespace Engine

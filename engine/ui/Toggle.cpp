#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

ToggleGroup* Toggle::group() const { return groupHandle.Get(); }

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = groupHandle.Get(); old != nullptr && old != g) old->UnregisterToggle(*this);
    groupHandle = Handle<ToggleGroup>(g);
    if (g != nullptr && isActiveAndEnabled()) {
        g->RegisterToggle(*this);
        if (on) g->NotifyToggleOn(*this);
        g->EnsureValidState();
    }
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (value == on) return;
    ToggleGroup* g = groupHandle.Get();
    bool grouped = g != nullptr && isActiveAndEnabled();
    // The last toggle on in a group that must keep one stays on.
    if (!value && grouped && !g->allowSwitchOff) {
        bool anotherOn = false;
        for (Toggle* t : g->ActiveToggles()) anotherOn = anotherOn || t != this;
        if (!anotherOn) return;
    }
    on = value;
    if (on && grouped) g->NotifyToggleOn(*this);
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.Get()) {
        Color c = g->rendererColor();
        c.a = on ? 1.0f : 0.0f;
        g->SetRendererColor(c);
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!on);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = groupHandle.Get()) {
        g->RegisterToggle(*this);
        if (on) g->NotifyToggleOn(*this);
        g->EnsureValidState();
    }
    UpdateGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = groupHandle.Get()) g->UnregisterToggle(*this);
}

} // namespace Engine

#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::SetInteractable(bool value) {
    if (interactableValue == value) return;
    interactableValue = value;
    if (!value) {
        if (EventSystem* es = EventSystem::current(); es != nullptr && es->currentSelectedGameObject() == &gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    UpdateVisualState();
}

bool Selectable::IsInteractable() const { return interactableValue && groups.AllowsInteraction(gameObject()); }

SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown) return SelectionState::Pressed;
    if (pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsPressed() const { return isActiveAndEnabled() && IsInteractable() && pointerDown; }
bool Selectable::IsHighlighted() const { return isActiveAndEnabled() && IsInteractable() && pointerInside && !pointerDown; }

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    if (IsInteractable())
        if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
    pointerDown = true;
    UpdateVisualState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    pointerDown = false;
    UpdateVisualState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
    UpdateVisualState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
    UpdateVisualState();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Handle<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    appliedOnce = false;
    UpdateVisualState();
}

void Selectable::OnDisable() {
    pointerDown = false;
    pointerInside = false;
    if (Graphic* g = targetGraphic.Get(); g != nullptr && transition == SelectableTransition::ColorTint) g->SetRendererColor(Color::White());
}

void Selectable::LateUpdate() { UpdateVisualState(); }

void Selectable::UpdateVisualState() {
    SelectionState state = currentSelectionState();
    if (appliedOnce && state == applied) return;
    applied = state;
    appliedOnce = true;
    Graphic* g = targetGraphic.Get();
    if (g == nullptr || transition != SelectableTransition::ColorTint) return;
    Color c = colors.normalColor;
    switch (state) {
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
    case SelectionState::Normal: break;
    }
    float m = colors.colorMultiplier;
    g->SetRendererColor({Mathf::Clamp01(c.r * m), Mathf::Clamp01(c.g * m), Mathf::Clamp01(c.b * m), Mathf::Clamp01(c.a * m)});
}

} // namespace Engine

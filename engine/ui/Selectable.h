#pragma once
// Base of the controls the player presses: tracks hover and press, refuses interaction when it
// or a CanvasGroup above it is not interactable, and tints its target graphic by state.
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroupChain.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
};

enum class SelectableTransition { None, ColorTint };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool interactable() const { return interactableValue; }
    void SetInteractable(bool value);
    // Its own flag and every CanvasGroup above it allow interaction.
    bool IsInteractable() const;

    // The graphic the tint goes to; the first graphic of the object when not set.
    Handle<Graphic> targetGraphic;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;

    SelectionState currentSelectionState() const;
    bool IsPressed() const;
    bool IsHighlighted() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override {}
    void OnDeselect() override {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows CanvasGroup changes, which send no notice.
    void LateUpdate() override;

protected:
    void UpdateVisualState();

private:
    bool interactableValue = true;
    bool pointerDown = false;
    bool pointerInside = false;
    SelectionState applied = SelectionState::Normal;
    bool appliedOnce = false;
    mutable CanvasGroupChain groups; // what IsInteractable reads every frame
};

} // namespace Engine

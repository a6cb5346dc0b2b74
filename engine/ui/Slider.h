#pragma once
// A value between minValue and maxValue (rounded to whole numbers when asked) that the player
// drags. The fill rectangle stretches from the start to the value and the handle sits at it;
// pressing anywhere on the track jumps there, and the drag has no threshold.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    SliderDirection direction() const { return dir; }
    void SetDirection(SliderDirection value);
    float minValue() const { return minV; }
    float maxValue() const { return maxV; }
    bool wholeNumbers() const { return whole; }
    // Changing the bounds or rounding re-clamps the value (and notifies when it moves).
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool value);

    float value() const { return val; }
    // Clamped to the bounds (either order), rounded when wholeNumbers, NaN taken as minValue;
    // onValueChanged is raised only when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    // Places the fill and the handle for the current value.
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnEnable() override;

private:
    float ClampValue(float input) const;
    void Set(float input, bool notify);
    bool MayDrag(const PointerEventData& data) const;
    void UpdateDrag(const PointerEventData& data);
    int axis() const;
    bool reversed() const;

    float minV = 0;
    float maxV = 1;
    float val = 0;
    bool whole = false;
    SliderDirection dir = SliderDirection::LeftToRight;
    Vector2 grabOffset;
};

} // namespace Engine

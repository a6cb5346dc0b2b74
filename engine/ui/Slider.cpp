#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIMath.h"

namespace Engine {

int Slider::axis() const { return dir == SliderDirection::LeftToRight || dir == SliderDirection::RightToLeft ? 0 : 1; }
bool Slider::reversed() const { return dir == SliderDirection::RightToLeft || dir == SliderDirection::TopToBottom; }

float Slider::ClampValue(float input) const {
    float lo = std::min(minV, maxV), hi = std::max(minV, maxV);
    float v = std::isnan(input) ? minV : std::clamp(input, lo, hi);
    if (whole) v = static_cast<float>(Mathf::RoundToInt(v));
    return v;
}

void Slider::Set(float input, bool notify) {
    float v = ClampValue(input);
    if (v == val) {
        UpdateVisuals();
        return;
    }
    val = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(val);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetMinValue(float value) {
    if (std::isnan(value)) return;
    minV = value;
    Set(val, true);
}

void Slider::SetMaxValue(float value) {
    if (std::isnan(value)) return;
    maxV = value;
    Set(val, true);
}

void Slider::SetWholeNumbers(bool value) {
    whole = value;
    Set(val, true);
}

void Slider::SetDirection(SliderDirection value) {
    dir = value;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minV, maxV)) return 0;
    return Mathf::InverseLerp(minV, maxV, val);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minV, maxV, value)); }

void Slider::UpdateVisuals() {
    float nv = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        if (reversed()) UIMath::Set(amin, a, 1.0f - nv);
        else UIMath::Set(amax, a, nv);
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        float at = reversed() ? 1.0f - nv : nv;
        UIMath::Set(amin, a, at);
        UIMath::Set(amax, a, at);
        handle->SetAnchors(amin, amax);
    }
}

bool Slider::MayDrag(const PointerEventData& data) const {
    return isActiveAndEnabled() && IsInteractable() && data.button == PointerButton::Left;
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!MayDrag(data)) return;
    Selectable::OnPointerDown(data);
    grabOffset = Vector2::Zero();
    RectTransform* handle = handleRect.Get();
    Vector2 local;
    if (handle != nullptr && RectTransformUtility::RectangleContainsScreenPoint(*handle, data.position) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, data.position, local)) {
        // Grabbing the handle keeps it under the finger instead of jumping to its centre.
        grabOffset = local - handle->rect().center();
    } else {
        UpdateDrag(data);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    if (MayDrag(data)) UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* track = nullptr;
    if (RectTransform* h = handleRect.Get()) track = h->parentRectTransform();
    if (track == nullptr)
        if (RectTransform* f = fillRect.Get()) track = f->parentRectTransform();
    if (track == nullptr) return;
    int a = axis();
    Rect r = track->rect();
    float length = UIMath::Get(r.size(), a);
    Vector2 local;
    if (length <= 0 || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, data.position, local)) return;
    local = local - r.position() - grabOffset;
    float nv = Mathf::Clamp01(UIMath::Get(local, a) / length);
    SetNormalizedValue(reversed() ? 1.0f - nv : nv);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(val, false);
}

} // namespace Engine

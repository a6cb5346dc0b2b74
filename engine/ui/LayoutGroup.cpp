#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMath.h"

namespace Engine {

RectTransform& LayoutGroup::rectTransform() const { return *RectTransform::Of(gameObject()); }

void LayoutGroup::MarkDirty() {
    if (RectTransform* rt = RectTransform::Of(gameObject())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutGroup::SetPadding(RectOffset value) { SetProperty(paddingValue, value); }
void LayoutGroup::SetChildAlignment(TextAnchor value) { SetProperty(alignment, value); }

void LayoutGroup::OnEnable() { MarkDirty(); }
void LayoutGroup::OnDisable() { MarkDirty(); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children.clear();
    if (RectTransform::Of(gameObject()) == nullptr) return;
    for (Transform* t : transform().Children()) {
        auto* rt = t->As<RectTransform>();
        if (rt == nullptr || rt->gameObject().IsDestroyRequested() || !rt->gameObject().activeInHierarchy()) continue;
        if (LayoutUtility::IgnoresLayout(*rt)) continue;
        children.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(alignment) : VerticalFraction(alignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? paddingValue.horizontal() : paddingValue.vertical());
    float available = UIMath::Get(rectTransform().rect().size(), axis);
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? paddingValue.left : paddingValue.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor) const {
    SetChildAlongAxis(child, axis, pos, UIMath::Get(child.sizeDelta(), axis), scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor) const {
    Vector2 amin = child.anchorMin(), amax = child.anchorMax();
    float anchor = axis == 0 ? 0.0f : 1.0f;
    UIMath::Set(amin, axis, anchor);
    UIMath::Set(amax, axis, anchor);
    child.SetAnchors(amin, amax);
    child.SetSizeDelta(UIMath::With(child.sizeDelta(), axis, size));
    float p = UIMath::Get(child.pivot(), axis);
    Vector2 ap = child.anchoredPosition();
    UIMath::Set(ap, axis, axis == 0 ? pos + size * p * scaleFactor : -pos - size * (1.0f - p) * scaleFactor);
    child.SetAnchoredPosition(ap);
}

} // namespace Engine

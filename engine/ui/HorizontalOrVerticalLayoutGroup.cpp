#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMath.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    if (controlSize) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        min = UIMath::Get(child.sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    bool controlSize = axis == 0 ? childControlWidth() : childControlHeight();
    bool useScale = axis == 0 ? childScaleWidth() : childScaleHeight();
    bool forceExpand = axis == 0 ? childForceExpandWidth() : childForceExpandHeight();
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& kids = rectChildren();
    for (RectTransform* child : kids) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = useScale ? (axis == 0 ? child->localScale().x : child->localScale().y) : 1.0f;
        if (alongOtherAxis) {
            totalMin = std::max(min * scale + combinedPadding, totalMin);
            totalPreferred = std::max(preferred * scale + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible * scale, totalFlexible);
        } else {
            totalMin += min * scale + spacing();
            totalPreferred += preferred * scale + spacing();
            totalFlexible += flexible * scale;
        }
    }
    if (!alongOtherAxis && !kids.empty()) {
        totalMin -= spacing();
        totalPreferred -= spacing();
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = UIMath::Get(rectTransform().rect().size(), axis);
    bool controlSize = axis == 0 ? childControlWidth() : childControlHeight();
    bool useScale = axis == 0 ? childScaleWidth() : childScaleHeight();
    bool forceExpand = axis == 0 ? childForceExpandWidth() : childForceExpandHeight();
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    float innerSize = size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const auto& kids = rectChildren();
    auto scaleOf = [&](const RectTransform& c) { return useScale ? (axis == 0 ? c.localScale().x : c.localScale().y) : 1.0f; };

    if (alongOtherAxis) {
        for (RectTransform* child : kids) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = scaleOf(*child);
            float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? innerSize : preferred));
            float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required, scale);
            } else {
                float offsetInCell = (required - UIMath::Get(child->sizeDelta(), axis)) * alignmentOnAxis;
                SetChildAlongAxis(*child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float totalMin = axis == 0 ? minWidth() : minHeight();
    float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    float itemFlexibleMultiplier = 0;
    float surplus = size - totalPreferred;
    if (surplus > 0) {
        if (totalFlexible == 0) {
            pos = GetStartOffset(axis, totalPreferred - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical()));
        } else {
            itemFlexibleMultiplier = surplus / totalFlexible;
        }
    }
    float minMaxLerp = 0;
    if (totalMin != totalPreferred) minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (RectTransform* child : kids) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = scaleOf(*child);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize, scale);
        } else {
            float offsetInCell = (childSize - UIMath::Get(child->sizeDelta(), axis)) * alignmentOnAxis;
            SetChildAlongAxis(*child, axis, pos + offsetInCell, scale);
        }
        pos += childSize * scale + spacing();
    }
}

} // namespace Engine

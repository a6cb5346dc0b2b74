#pragma once
// Base of the layout groups: places the active children of its object (those not ignoring
// layout) inside its rectangle less the padding. Children it places are anchored to the top
// left; the group drives their positions, and their sizes where it controls them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/core/Rect.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding() const { return paddingValue; }
    void SetPadding(RectOffset value);
    TextAnchor childAlignment() const { return alignment; }
    void SetChildAlignment(TextAnchor value);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin[0]; }
    float preferredWidth() const override { return totalPreferred[0]; }
    float flexibleWidth() const override { return totalFlexible[0]; }
    float minHeight() const override { return totalMin[1]; }
    float preferredHeight() const override { return totalPreferred[1]; }
    float flexibleHeight() const override { return totalFlexible[1]; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    RectTransform& rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return children; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where content `requiredSpace` long starts along the axis, from the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Places a child with its top-left corner `pos` from the top-left of this rectangle.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor = 1.0f) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor) const;
    void MarkDirty();
    template <class T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkDirty();
    }

private:
    RectOffset paddingValue;
    TextAnchor alignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> children;
    float totalMin[2] = {0, 0};
    float totalPreferred[2] = {0, 0};
    float totalFlexible[2] = {0, 0};
};

} // namespace Engine

#pragma once
// Places children in a row or a column. Along the main axis children get their preferred
// sizes, squeezed towards their minimum sizes when space is short and grown by their flexible
// sizes when there is more (force expand counts every child as flexible); across it they fill
// the space when flexible, else take their preferred size, aligned by childAlignment.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacingValue; }
    void SetSpacing(float v) { SetProperty(spacingValue, v); }
    bool childForceExpandWidth() const { return flags[0]; }
    bool childForceExpandHeight() const { return flags[1]; }
    bool childControlWidth() const { return flags[2]; }
    bool childControlHeight() const { return flags[3]; }
    bool childScaleWidth() const { return flags[4]; }
    bool childScaleHeight() const { return flags[5]; }
    void SetChildForceExpandWidth(bool v) { SetProperty(flags[0], v); }
    void SetChildForceExpandHeight(bool v) { SetProperty(flags[1], v); }
    void SetChildControlWidth(bool v) { SetProperty(flags[2], v); }
    void SetChildControlHeight(bool v) { SetProperty(flags[3], v); }
    void SetChildScaleWidth(bool v) { SetProperty(flags[4], v); }
    void SetChildScaleHeight(bool v) { SetProperty(flags[5], v); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
    float spacingValue = 0;
    bool flags[6] = {true, true, true, true, false, false};
};

} // namespace Engine

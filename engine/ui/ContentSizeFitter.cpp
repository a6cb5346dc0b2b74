#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::MarkDirty() {
    if (RectTransform* rt = RectTransform::Of(gameObject())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void ContentSizeFitter::SetHorizontalFit(FitMode v) {
    if (fit[0] == v) return;
    fit[0] = v;
    MarkDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode v) {
    if (fit[1] == v) return;
    fit[1] = v;
    MarkDirty();
}

void ContentSizeFitter::OnEnable() { MarkDirty(); }
void ContentSizeFitter::OnDisable() { MarkDirty(); }

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rt = RectTransform::Of(gameObject());
    if (rt == nullptr || fit[axis] == FitMode::Unconstrained) return;
    float size = fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

} // namespace Engine

#pragma once
// Sizes its own rectangle to the layout wishes of its object (a text's preferred size, a
// layout group's total), along each axis it is asked to.
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return fit[0]; }
    FitMode verticalFit() const { return fit[1]; }
    void SetHorizontalFit(FitMode v);
    void SetVerticalFit(FitMode v);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool isSelfController() const override { return true; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);
    void MarkDirty();
    FitMode fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace Engine

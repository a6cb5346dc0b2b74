#pragma once
// Overrides the layout wishes of its object (priority 1, above Text and Image) or takes it out
// of its parent's layout group. A negative value leaves that wish to the other components.
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignore; }
    void SetIgnoreLayout(bool value);
    float minWidth() const override { return values[0]; }
    float minHeight() const override { return values[1]; }
    float preferredWidth() const override { return values[2]; }
    float preferredHeight() const override { return values[3]; }
    float flexibleWidth() const override { return values[4]; }
    float flexibleHeight() const override { return values[5]; }
    int layoutPriority() const override { return priority; }
    void SetMinWidth(float v) { Set(0, v); }
    void SetMinHeight(float v) { Set(1, v); }
    void SetPreferredWidth(float v) { Set(2, v); }
    void SetPreferredHeight(float v) { Set(3, v); }
    void SetFlexibleWidth(float v) { Set(4, v); }
    void SetFlexibleHeight(float v) { Set(5, v); }
    void SetLayoutPriority(int v);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int which, float v);
    void MarkDirty();
    float values[6] = {-1, -1, -1, -1, -1, -1};
    bool ignore = false;
    int priority = 1;
};

} // namespace Engine

#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutElement::MarkDirty() {
    if (RectTransform* rt = RectTransform::Of(gameObject())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutElement::Set(int which, float v) {
    if (values[which] == v) return;
    values[which] = v;
    MarkDirty();
}

void LayoutElement::SetIgnoreLayout(bool value) {
    if (ignore == value) return;
    ignore = value;
    MarkDirty();
}

void LayoutElement::SetLayoutPriority(int v) {
    if (priority == v) return;
    priority = v;
    MarkDirty();
}

void LayoutElement::OnEnable() { MarkDirty(); }
void LayoutElement::OnDisable() { MarkDirty(); }

} // namespace Engine

#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

namespace {

template <class Getter>
float GetProperty(const RectTransform& rect, Getter get, float fallback) {
    float best = fallback;
    int bestPriority = -1 << 30;
    bool found = false;
    for (auto& c : rect.gameObject().Components()) {
        if (c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
        auto* element = c->template As<const ILayoutElement>();
        if (element == nullptr) continue;
        float value = get(*element);
        if (value < 0) continue;
        int priority = element->layoutPriority();
        if (!found || priority > bestPriority) {
            best = value;
            bestPriority = priority;
            found = true;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    if (axis == 0) return GetProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0);
    return GetProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float pref = axis == 0 ? GetProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                           : GetProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    if (axis == 0) return GetProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0);
    return GetProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (auto& c : rect.gameObject().Components()) {
        if (c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
        if (auto* ig = c->template As<const ILayoutIgnorer>(); ig != nullptr && ig->ignoreLayout()) return true;
    }
    return false;
}

} // namespace Engine

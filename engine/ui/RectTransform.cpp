#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIMath.h"

namespace Engine {

using UIMath::Mul;

RectTransform* RectTransform::Of(const GameObject& go) { return go.transform().As<RectTransform>(); }

RectTransform* RectTransform::parentRectTransform() const { return parent() != nullptr ? parent()->As<RectTransform>() : nullptr; }

Rect RectTransform::ParentRect() const {
    // A rectangle under a plain transform (or none) measures from a zero-sized rectangle at
    // the parent's origin: its size is sizeDelta and its position anchoredPosition.
    if (RectTransform* p = parentRectTransform()) return p->rect();
    return {};
}

Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    Vector2 a = anchorMinValue + Mul(anchorMaxValue - anchorMinValue, pivotValue);
    return pr.min() + Mul(pr.size(), a);
}

Vector2 RectTransform::LocalXY() const {
    Vector3 lp = localPosition();
    return {lp.x, lp.y};
}

void RectTransform::WriteLocalXY(Vector2 xy) {
    Vector3 lp = localPosition();
    Transform::SetLocalPosition({xy.x, xy.y, lp.z});
    writtenLocal = xy;
    ++rectVersion;
}

void RectTransform::EnsureFresh() const {
    // Objects built directly under a parent never saw a hierarchy change; catch up on first use.
    if (!initialized || refParent != parent()) const_cast<RectTransform*>(this)->Refresh(-1);
}

void RectTransform::Refresh(int worldStaysMode) {
    ++rectVersion;
    Vector2 newRef = AnchorReference(ParentRect());
    Vector2 local = LocalXY();
    if (!initialized) {
        initialized = true;
        anchorRef = newRef;
        refParent = parent();
        // Untouched, a new rectangle sits at its anchors; a local position already written
        // through Transform is kept as it is.
        if (UIMath::Near(local, writtenLocal)) WriteLocalXY(newRef);
        else writtenLocal = local;
    } else {
        bool worldStays = worldStaysMode >= 0 ? worldStaysMode == 1 : !UIMath::Near(local, writtenLocal);
        if (worldStays) {
            anchorRef = newRef;
            writtenLocal = local;
        } else {
            Vector2 anchored = local - anchorRef;
            anchorRef = newRef;
            WriteLocalXY(newRef + anchored);
        }
        refParent = parent();
    }
    AfterRectChanged();
}

void RectTransform::Reanchor() {
    EnsureFresh();
    Vector2 anchored = LocalXY() - anchorRef;
    anchorRef = AnchorReference(ParentRect());
    ++rectVersion;
    WriteLocalXY(anchorRef + anchored);
    AfterRectChanged();
}

void RectTransform::AfterRectChanged() {
    Vector2 size = rect().size();
    if (!UIMath::Near(size, lastSize)) {
        lastSize = size;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    for (Transform* child : Children())
        if (auto* rt = child->As<RectTransform>()) {
            if (!rt->initialized || rt->refParent != this) rt->Refresh(-1);
            else rt->Reanchor();
        }
}

Vector2 RectTransform::anchorMin() const { return anchorMinValue; }
Vector2 RectTransform::anchorMax() const { return anchorMaxValue; }
Vector2 RectTransform::pivot() const { return pivotValue; }
Vector2 RectTransform::sizeDelta() const { return sizeDeltaValue; }

void RectTransform::SetAnchorMin(Vector2 value) { SetAnchors(value, anchorMaxValue); }
void RectTransform::SetAnchorMax(Vector2 value) { SetAnchors(anchorMinValue, value); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    EnsureFresh();
    if (UIMath::Near(min, anchorMinValue) && UIMath::Near(max, anchorMaxValue)) return;
    anchorMinValue = min;
    anchorMaxValue = max;
    ++rectVersion;
    Reanchor();
}

void RectTransform::SetPivot(Vector2 value) {
    EnsureFresh();
    if (UIMath::Near(value, pivotValue)) return;
    pivotValue = value;
    ++rectVersion;
    Reanchor();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    EnsureFresh();
    if (UIMath::Near(value, sizeDeltaValue)) return;
    sizeDeltaValue = value;
    ++rectVersion;
    AfterRectChanged();
}

Vector2 RectTransform::anchoredPosition() const {
    EnsureFresh();
    return LocalXY() - anchorRef;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    EnsureFresh();
    WriteLocalXY(anchorRef + value);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDeltaValue, pivotValue); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDeltaValue, Vector2::One() - pivotValue);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 max = offsetMax();
    Vector2 size = max - value;
    SetSizeDelta(size);
    SetAnchoredPosition(value + Mul(size, pivotValue));
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 min = offsetMin();
    Vector2 size = value - min;
    SetSizeDelta(size);
    SetAnchoredPosition(min + Mul(size, pivotValue));
}

Rect RectTransform::rect() const {
    EnsureFresh();
    Rect pr = ParentRect();
    Vector2 size = Mul(pr.size(), anchorMaxValue - anchorMinValue) + sizeDeltaValue;
    return {-pivotValue.x * size.x, -pivotValue.y * size.y, size.x, size.y};
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    Matrix4x4 m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint(corners[i]);
}

Rect RectTransform::ScreenRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    Rect pr = ParentRect();
    Vector2 sd = sizeDeltaValue;
    UIMath::Set(sd, a, size - UIMath::Get(pr.size(), a) * (UIMath::Get(anchorMaxValue, a) - UIMath::Get(anchorMinValue, a)));
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    Vector2 amin = anchorMinValue, amax = anchorMaxValue;
    UIMath::Set(amin, axis, anchor);
    UIMath::Set(amax, axis, anchor);
    SetAnchors(amin, amax);
    Vector2 sd = sizeDeltaValue;
    UIMath::Set(sd, axis, size);
    SetSizeDelta(sd);
    float p = UIMath::Get(pivotValue, axis);
    Vector2 pos = anchoredPosition();
    UIMath::Set(pos, axis, end ? -inset - size * (1.0f - p) : inset + size * p);
    SetAnchoredPosition(pos);
}

void RectTransform::SetParent(Transform* newParent, bool worldPositionStays) {
    EnsureFresh();
    pendingWorldStays = worldPositionStays ? 1 : 0;
    Transform::SetParent(newParent, worldPositionStays);
    pendingWorldStays = -1;
}

void RectTransform::SetLocalPosition(Vector3 value) {
    EnsureFresh();
    Transform::SetLocalPosition(value);
    writtenLocal = {value.x, value.y};
    ++rectVersion;
}

void RectTransform::SetPosition(Vector3 value) {
    EnsureFresh();
    Transform::SetPosition(value);
    writtenLocal = LocalXY();
    ++rectVersion;
}

void RectTransform::OnHierarchyChanged() {
    if (initialized && refParent != parent()) Refresh(pendingWorldStays);
    // Either our parent or our children changed; a layout above or here must run again.
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::Awake() { EnsureFresh(); }

void RectTransform::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(*this); }
void RectTransform::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

} // namespace Engine

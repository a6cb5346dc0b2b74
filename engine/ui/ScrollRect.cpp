#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIMath.h"

namespace Engine {

namespace {

// A critically damped spring towards `target` (the usual smooth-damp integration).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

// How far content dragged `over` past an edge really moves: less and less the further it goes.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / ((std::fabs(over) * 0.55f / viewSize) + 1.0f)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

bool SameBounds(Vector2 aMin, Vector2 aMax, Vector2 bMin, Vector2 bMax) { return UIMath::Near(aMin, bMin) && UIMath::Near(aMax, bMax); }

} // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(gameObject());
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (view == nullptr) return;
    Rect vr = view->rect();
    viewBounds = {vr.min(), vr.max()};
    if (c == nullptr) {
        contentBounds = {};
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 mx{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (auto& w : corners) {
        Vector3 p = view->InverseTransformPoint(w);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view is treated as view-sized, grown away from its pivot.
    Vector2 size = mx - mn, center = (mn + mx) * 0.5f;
    Vector2 excess = viewBounds.size() - size;
    Vector2 pivot = c->pivot();
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds.size().x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds.size().y;
    }
    contentBounds = {center - size * 0.5f, center + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        float mn = UIMath::Get(contentBounds.min, a) + UIMath::Get(delta, a);
        float mx = UIMath::Get(contentBounds.max, a) + UIMath::Get(delta, a);
        float minOffset = UIMath::Get(viewBounds.min, a) - mn;
        float maxOffset = UIMath::Get(viewBounds.max, a) - mx;
        if (minOffset < -0.001f) UIMath::Set(offset, a, minOffset);
        else if (maxOffset > 0.001f) UIMath::Set(offset, a, maxOffset);
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (!UIMath::Near(position, current)) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left) velocityValue = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* view = viewRect();
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || view == nullptr || !content) return;
    UpdateBounds();
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, pointerStartLocal)) return;
    contentStartPosition = content->anchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* view = viewRect();
    if (!dragging || data.button != PointerButton::Left || !isActiveAndEnabled() || view == nullptr || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, local)) return;
    UpdateBounds();
    Vector2 position = contentStartPosition + (local - pointerStartLocal);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left) dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    if (vertical && !horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta = {0, delta.x};
    if (horizontal && !vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta = {delta.y, 0};
    // Wheel up shows what is above: the content moves down.
    Vector2 position = content->anchoredPosition() - delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr || viewRect() == nullptr) return;
    LayoutRebuilder::RebuildPending();
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::Zero());
    if (!dragging && dt > 0 && (offset.SqrMagnitude() > 0 || velocityValue.SqrMagnitude() > 0)) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            float v = UIMath::Get(velocityValue, a);
            float off = UIMath::Get(offset, a);
            if (movementType == MovementType::Elastic && off != 0) {
                float p = UIMath::Get(position, a);
                UIMath::Set(position, a, SmoothDamp(p, p + off, v, elasticity, dt));
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                UIMath::Set(position, a, UIMath::Get(position, a) + v * dt);
            } else {
                v = 0;
            }
            UIMath::Set(velocityValue, a, v);
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging && inertia && dt > 0) {
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition) / dt;
        velocityValue = Vector2::Lerp(velocityValue, newVelocity, dt * 10.0f);
    }
    if (!hasPrev || !SameBounds(viewBounds.min, viewBounds.max, prevViewBounds.min, prevViewBounds.max) ||
        !SameBounds(contentBounds.min, contentBounds.max, prevContentBounds.min, prevContentBounds.max) ||
        !UIMath::Near(c->anchoredPosition(), prevPosition)) {
        bool first = !hasPrev;
        UpdatePrevData();
        if (!first) onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* c = content.Get()) prevPosition = c->anchoredPosition();
    prevViewBounds = viewBounds;
    prevContentBounds = contentBounds;
    hasPrev = true;
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocityValue = Vector2::Zero();
    hasPrev = false;
}

float ScrollRect::GetNormalized(int a) const {
    UpdateBounds();
    float cs = UIMath::Get(contentBounds.size(), a), vs = UIMath::Get(viewBounds.size(), a);
    float cmin = UIMath::Get(contentBounds.min, a), vmin = UIMath::Get(viewBounds.min, a);
    if (cs <= vs + 1e-4f) return vmin > cmin + 1e-4f ? 1.0f : 0.0f;
    return (vmin - cmin) / (cs - vs);
}

void ScrollRect::SetNormalized(float value, int a) {
    RectTransform* c = content.Get();
    if (c == nullptr || viewRect() == nullptr) return;
    LayoutRebuilder::RebuildPending();
    UpdateBounds();
    float hidden = UIMath::Get(contentBounds.size(), a) - UIMath::Get(viewBounds.size(), a);
    float targetMin = UIMath::Get(viewBounds.min, a) - value * hidden;
    Vector2 position = c->anchoredPosition();
    float next = UIMath::Get(position, a) + targetMin - UIMath::Get(contentBounds.min, a);
    if (std::fabs(UIMath::Get(position, a) - next) > 0.01f) {
        UIMath::Set(position, a, next);
        c->SetAnchoredPosition(position);
        UIMath::Set(velocityValue, a, 0);
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() const { return {GetNormalized(0), GetNormalized(1)}; }
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalized(value.x, 0);
    SetNormalized(value.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() const { return GetNormalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
float ScrollRect::verticalNormalizedPosition() const { return GetNormalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }

} // namespace Engine

#pragma once
// The transform of every UI element: a rectangle placed by anchors, pivot, size and position
// relative to its parent's rectangle. The local position is kept equal to the anchor point plus
// anchoredPosition, so world positions read through Transform stay right; a write to the
// local position through Transform moves anchoredPosition with it.
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/core/Rect.h"

namespace Engine {

class GameObject;

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // The rectangle's own children and layout follow each setter at once.
    Vector2 anchorMin() const;
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const;
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const;
    void SetPivot(Vector2 value);
    Vector2 sizeDelta() const;
    void SetSizeDelta(Vector2 value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in local units, relative to the pivot.
    Rect rect() const;
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    // World corners; for a screen-space canvas world units are screen pixels.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The axis-aligned bounds of the world corners, in screen pixels.
    Rect ScreenRect() const;

    // Changes sizeDelta so the rectangle has `size` along `axis` with the anchors it has.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge (both anchors on it) at `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // As Transform's, and keeps anchoredPosition when the world position need not stay.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    // As Transform's; the local position is the anchor point plus anchoredPosition.
    void SetLocalPosition(Vector3 value);
    void SetPosition(Vector3 value);

    // Grows whenever the anchors, pivot, size, anchor point or position written through this
    // class change; an unchanged count means all of them are as they were.
    std::uint64_t RectVersion() const { return rectVersion; }

    // The parent when it is a RectTransform.
    RectTransform* parentRectTransform() const;
    // The RectTransform of an object; null when it has a plain transform.
    static RectTransform* Of(const GameObject& go);

protected:
    void OnHierarchyChanged() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    Vector2 LocalXY() const;
    void WriteLocalXY(Vector2 xy);
    void EnsureFresh() const;
    void Refresh(int worldStaysMode);
    // The anchors, pivot or size changed: move to the new anchor point, tell the children.
    void Reanchor();
    void AfterRectChanged();

    Vector2 anchorMinValue{0.5f, 0.5f};
    Vector2 anchorMaxValue{0.5f, 0.5f};
    Vector2 pivotValue{0.5f, 0.5f};
    Vector2 sizeDeltaValue{100.0f, 100.0f};
    // The parent-space point anchoredPosition is measured from, as last computed.
    Vector2 anchorRef;
    Vector2 writtenLocal;
    Vector2 lastSize{-1.0f, -1.0f};
    Transform* refParent = nullptr;
    std::uint64_t rectVersion = 0;
    bool initialized = false;
    int pendingWorldStays = -1; // set by our SetParent for the hook: 1 world stays, 0 not
};

} // namespace Engine

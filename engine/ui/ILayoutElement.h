#pragma once
// What a component tells layout about the size it wants. A negative value means "no opinion";
// among the components of one object the highest layoutPriority with an opinion wins, and
// among equal priorities the largest value.
namespace Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called bottom-up before the getters are read, horizontal values first (the vertical ones
    // may depend on the width just set).
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

// A component that sets rectangles during a layout pass: its own (a self controller such as
// ContentSizeFitter) or its children's (a layout group). Self controllers run first.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool isSelfController() const { return false; }
};

// Marks a layout group: the parent of children it places.
class ILayoutGroup : public ILayoutController {};

// Lets a child opt out of its parent's layout group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace Engine

#pragma once
// Places its children in cells of one size, filling rows (or columns) from a start corner.
// The number of columns comes from the constraint, or from the width when it is flexible; the
// block of cells is aligned in the rectangle by childAlignment.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cell; }
    void SetCellSize(Vector2 v) { SetProperty(cell, v); }
    Vector2 spacing() const { return gap; }
    void SetSpacing(Vector2 v) { SetProperty(gap, v); }
    Corner startCorner() const { return corner; }
    void SetStartCorner(Corner v) { SetProperty(corner, v); }
    Axis startAxis() const { return axisValue; }
    void SetStartAxis(Axis v) { SetProperty(axisValue, v); }
    Constraint constraint() const { return constraintValue; }
    void SetConstraint(Constraint v) { SetProperty(constraintValue, v); }
    int constraintCount() const { return count; }
    // At least 1.
    void SetConstraintCount(int v);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    Vector2 cell{100, 100};
    Vector2 gap{0, 0};
    Corner corner = Corner::UpperLeft;
    Axis axisValue = Axis::Horizontal;
    Constraint constraintValue = Constraint::Flexible;
    int count = 2;
};

} // namespace Engine

#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
int CeilDiv(int a, int b) { return (a + b - 1) / b; }
} // namespace

void GridLayoutGroup::SetConstraintCount(int v) { SetProperty(count, std::max(1, v)); }

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (constraintValue == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = count;
    } else if (constraintValue == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, count);
    } else {
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = static_cast<float>(padding().horizontal());
    auto width = [&](int columns) { return columns > 0 ? pad + (cell.x + gap.x) * static_cast<float>(columns) - gap.x : pad; };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren().size());
    int rows;
    if (constraintValue == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, count);
    } else if (constraintValue == Constraint::FixedRowCount) {
        rows = count;
    } else {
        float width = rectTransform().rect().width;
        int columns = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding().horizontal()) + gap.x + 0.001f) /
                                                              (cell.x + gap.x))));
        rows = CeilDiv(n, columns);
    }
    float pad = static_cast<float>(padding().vertical());
    float h = rows > 0 ? pad + (cell.y + gap.y) * static_cast<float>(rows) - gap.y : pad;
    SetLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& kids = rectChildren();
    int n = static_cast<int>(kids.size());
    if (n == 0) return;
    Rect r = rectTransform().rect();
    int cellsX = 1, cellsY = 1;
    if (constraintValue == Constraint::FixedColumnCount) {
        cellsX = count;
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (constraintValue == Constraint::FixedRowCount) {
        cellsY = count;
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        auto fit = [](float space, float c, float g) {
            if (c + g <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((space + g + 0.001f) / (c + g))));
        };
        cellsX = fit(r.width - static_cast<float>(padding().horizontal()), cell.x, gap.x);
        cellsY = fit(r.height - static_cast<float>(padding().vertical()), cell.y, gap.y);
    }
    int cornerX = static_cast<int>(corner) % 2;
    int cornerY = static_cast<int>(corner) / 2;
    int perMainAxis, actualX, actualY;
    if (axisValue == Axis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
    }
    Vector2 required{static_cast<float>(actualX) * cell.x + static_cast<float>(actualX - 1) * gap.x,
                     static_cast<float>(actualY) * cell.y + static_cast<float>(actualY - 1) * gap.y};
    float start = GetStartOffset(axis, axis == 0 ? required.x : required.y);
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (axisValue == Axis::Horizontal) {
            px = i % perMainAxis;
            py = i / perMainAxis;
        } else {
            px = i / perMainAxis;
            py = i % perMainAxis;
        }
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        if (axis == 0) SetChildAlongAxis(*kids[static_cast<std::size_t>(i)], 0, start + (cell.x + gap.x) * static_cast<float>(px), cell.x, 1.0f);
        else SetChildAlongAxis(*kids[static_cast<std::size_t>(i)], 1, start + (cell.y + gap.y) * static_cast<float>(py), cell.y, 1.0f);
    }
}

} // namespace Engine

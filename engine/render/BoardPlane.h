#pragma once
// The ground grid the battle stands on: square cells in the local XZ plane, two halves in their
// own colours with lines between cells, and one cell that can be highlighted.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/DrawRegistry.h"
#include "engine/core/Math.h"

namespace Engine {

// Cell (x, z) is centred at local (x * cellSize, 0, z * cellSize), so the transform's origin is the
// centre of cell (0, 0). The grid covers `columns` cells along x from firstCell.x and `rows` along
// z from firstCell.z. It is split into halves by rows (across z) or by columns (across x): the
// first count / 2 lines make the first half, the last count / 2 the second; an odd count leaves a
// middle line that belongs to neither and is drawn in the mix of both colours.
class BoardPlane : public Component {
public:
    enum class Split { Rows, Columns };

    float cellSize = 1.0f;
    int columns = 8;
    int rows = 8;
    Vector3Int firstCell{0, 0, 0};
    Split split = Split::Rows;
    Color firstHalfColor{0.30f, 0.45f, 0.32f, 1.0f};
    Color secondHalfColor{0.45f, 0.32f, 0.30f, 1.0f};
    Color lineColor{0.12f, 0.14f, 0.16f, 1.0f};
    // World units between neighbouring cells.
    float lineWidth = 0.04f;

    bool ContainsCell(Vector3Int cell) const;
    // Lines [0, count / 2) from the first cell are the first half, [count - count / 2, count) the second.
    bool IsInFirstHalf(Vector3Int cell) const;
    bool IsInSecondHalf(Vector3Int cell) const;
    // The world position of a cell's centre (inside the grid or not).
    Vector3 CellCenter(Vector3Int cell) const;
    // The cell drawn at a world position: rounds the local position to the nearest cell; empty
    // outside the grid.
    std::optional<Vector3Int> CellAt(Vector3 worldPosition) const;

    // A cell outside the grid is ignored.
    void Highlight(Vector3Int cell, Color color);
    void ClearHighlight() { highlighted.reset(); }
    const std::optional<Vector3Int>& highlightedCell() const { return highlighted; }
    Color highlightColor() const { return highlight; }

    // The colour a cell is drawn with: the highlight, its half's colour, or the mix on a middle line.
    Color CellColor(Vector3Int cell) const;

    void OnEnable() override { DrawRegistry::Current().Add(DrawKind::Board, *this); }
    void OnDisable() override { DrawRegistry::Current().Remove(DrawKind::Board, *this); }

private:
    std::optional<Vector3Int> highlighted;
    Color highlight{0.95f, 0.85f, 0.35f, 1.0f};
};

} // namespace Engine

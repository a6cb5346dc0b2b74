#include "engine/render/BoardPlane.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

bool BoardPlane::ContainsCell(Vector3Int cell) const {
    return cell.x >= firstCell.x && cell.x < firstCell.x + columns && cell.z >= firstCell.z && cell.z < firstCell.z + rows;
}

namespace {

struct Line {
    int index;
    int count;
};

Line SplitLine(const BoardPlane& board, Vector3Int cell) {
    if (board.split == BoardPlane::Split::Columns) return {cell.x - board.firstCell.x, board.columns};
    return {cell.z - board.firstCell.z, board.rows};
}

} // namespace

bool BoardPlane::IsInFirstHalf(Vector3Int cell) const {
    Line line = SplitLine(*this, cell);
    return line.index < line.count / 2;
}

bool BoardPlane::IsInSecondHalf(Vector3Int cell) const {
    Line line = SplitLine(*this, cell);
    return line.index >= line.count - line.count / 2;
}

Vector3 BoardPlane::CellCenter(Vector3Int cell) const {
    return transform().TransformPoint({static_cast<float>(cell.x) * cellSize, 0.0f, static_cast<float>(cell.z) * cellSize});
}

std::optional<Vector3Int> BoardPlane::CellAt(Vector3 worldPosition) const {
    if (!(cellSize > 0.0f)) return std::nullopt;
    Vector3 local = transform().InverseTransformPoint(worldPosition);
    float fx = std::floor(local.x / cellSize + 0.5f);
    float fz = std::floor(local.z / cellSize + 0.5f);
    if (!std::isfinite(fx) || !std::isfinite(fz) || std::fabs(fx) > 1e6f || std::fabs(fz) > 1e6f) return std::nullopt;
    Vector3Int cell{static_cast<int>(fx), firstCell.y, static_cast<int>(fz)};
    if (!ContainsCell(cell)) return std::nullopt;
    return cell;
}

void BoardPlane::Highlight(Vector3Int cell, Color color) {
    if (!ContainsCell(cell)) return;
    highlighted = cell;
    highlight = color;
}

Color BoardPlane::CellColor(Vector3Int cell) const {
    if (highlighted && highlighted->x == cell.x && highlighted->z == cell.z) return highlight;
    if (IsInFirstHalf(cell)) return firstHalfColor;
    if (IsInSecondHalf(cell)) return secondHalfColor;
    return Color::Lerp(firstHalfColor, secondHalfColor, 0.5f);
}

} // namespace Engine

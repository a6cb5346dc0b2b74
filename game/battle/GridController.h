#pragma once
// The battle board's cells: the cell convention of both sides, cell <-> world conversions over the
// engine's board grid, the shop-phase markers on the player's cells, and the free-cell queries.
// Characters stand on the board grid's cell centres, n * cellSize along each axis; a position is
// snapped to the middle of the span [n, n + 1) * cellSize first, then read as cell n.
#include <optional>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SingletonComponent.h"
#include "engine/events/Subscription.h"
#include "engine/render/BoardPlane.h"
#include "game/battle/CellIndicator.h"

namespace Quellor::Game {

struct CellOrder {
    bool operator()(Engine::Vector3Int a, Engine::Vector3Int b) const {
        if (a.x != b.x) return a.x < b.x;
        if (a.y != b.y) return a.y < b.y;
        return a.z < b.z;
    }
};
using CellSet = std::set<Engine::Vector3Int, CellOrder>;

class GridController : public Engine::SingletonComponent<GridController> {
public:
    static constexpr const char* AnimId = "GridVisualize";
    static constexpr float FadeDuration = 0.5f;

    // Editor data. A missing marker template gets a plain ground quad.
    Engine::PrefabRef markerTemplate;
    Engine::Handle<Engine::BoardPlane> grid;

    // Front column first, then outward; within a column z = 1, 0, -1, -2.
    static const std::vector<Engine::Vector3Int>& PlayerCellList();
    static const std::vector<Engine::Vector3Int>& EnemyCellList();

    const std::vector<Engine::Handle<CellIndicator>>& Indicators() const { return indicators; }
    const std::vector<Engine::Vector3Int>& PlayerCells() const { return playerCells; }
    const std::vector<Engine::Vector3Int>& EnemyCells() const { return enemyCells; }
    Engine::BoardPlane* Grid() const { return grid.Get(); }
    bool IsHidden() const { return isHidden; }

    // A free marked cell drawn uniformly on the gameplay stream; false and (0,0,0) when none.
    bool GetRandomGridCoordinate(Engine::Vector3Int& freeCoord) const;
    // True for a cell that carries a marker (one of the player's 16 cells).
    bool IsValid(Engine::Vector3Int coord) const;
    Engine::Vector3Int CalculateCoordFromPosition(Engine::Vector3 pos) const;
    // Snaps one world coordinate to the middle of its nearest cell span (ties to even).
    float RoundToClosestCell(float value) const;
    // The free cell nearest to `origin`, player cells before enemy cells on a tie; empty when all
    // 32 are taken, so that "no free cell" can never be mistaken for a real cell.
    std::optional<Engine::Vector3Int> GetClosestEmptyCoord(Engine::Vector3Int origin) const;
    // Asked afresh of every active roster in the scene.
    CellSet GetOccupiedCoordinates() const;
    // The world position a character on `cell` stands at.
    Engine::Vector3 CellToWorld(Engine::Vector3Int cell) const;

    void Show();
    void Hide();
    // The flow's hooks: the shop phase shows the markers, the fight hides them.
    void OnRoundStart() { Show(); }
    void OnSwitchToCombat() { Hide(); }

    void Start() override;
    void OnDestroy() override;

private:
    Engine::GameObject& CreateMarker(Engine::Vector3Int cell);
    float CellWidth() const;

    std::vector<Engine::Handle<CellIndicator>> indicators;
    bool isHidden = true;
    std::vector<Engine::Vector3Int> playerCells = PlayerCellList();
    std::vector<Engine::Vector3Int> enemyCells = EnemyCellList();
    Engine::SubscriptionSet subscriptions;
};

} // namespace Quellor::Game

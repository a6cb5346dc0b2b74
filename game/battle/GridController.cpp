#include "game/battle/GridController.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/DOTween.h"
#include "game/battle/IGridEntity.h"
#include "game/battle/IGridEntityManager.h"
#include "game/battle/IRoundFlow.h"

namespace Quellor::Game {

using Engine::Vector3;
using Engine::Vector3Int;

namespace {

std::vector<Vector3Int> SideCells(int direction) {
    std::vector<Vector3Int> cells;
    for (int column = 1; column <= 4; ++column) {
        for (int z = 1; z >= -2; --z) cells.emplace_back(direction * column, 0, z);
    }
    return cells;
}

Engine::ShapeRenderer* MarkerSprite(const Engine::Handle<CellIndicator>& marker) {
    return marker ? marker->SpriteRenderer() : nullptr;
}

} // namespace

const std::vector<Vector3Int>& GridController::PlayerCellList() {
    static const std::vector<Vector3Int> cells = SideCells(-1);
    return cells;
}

const std::vector<Vector3Int>& GridController::EnemyCellList() {
    static const std::vector<Vector3Int> cells = SideCells(1);
    return cells;
}

void GridController::OnDestroy() {
    SingletonComponent::OnDestroy();
    subscriptions = Engine::SubscriptionSet();
    Engine::DOTween::Kill(AnimId);
}

void GridController::Start() {
    if (auto* flow = IRoundFlow::Current()) {
        subscriptions.Add(flow->RoundStarted().Subscribe([this](int, const RoundData&) { OnRoundStart(); }));
        subscriptions.Add(flow->CombatSwitched().Subscribe([this](int, const RoundData&) { OnSwitchToCombat(); }));
    }
    for (Vector3Int cell : playerCells) {
        Engine::GameObject& markerObject = CreateMarker(cell);
        auto* marker = markerObject.GetComponent<CellIndicator>();
        if (marker == nullptr) {
            Engine::Log::Error("GridController: the marker template has no CellIndicator");
            continue;
        }
        marker->SetCoordinate(cell);
        // Markers start hidden; the first round start fades them in.
        markerObject.SetActive(false);
        indicators.emplace_back(marker);
    }
}

Engine::GameObject& GridController::CreateMarker(Vector3Int cell) {
    const Vector3 position = CellToWorld(cell);
    if (markerTemplate) {
        return markerTemplate->Instantiate(position, Engine::Quaternion::Identity(), &transform());
    }
    auto& go = Engine::GameObject::Create("CellIndicator", &transform());
    go.transform().SetPosition(position);
    auto& sprite = go.AddComponent<Engine::ShapeRenderer>();
    sprite.kind = Engine::ShapeKind::GroundQuad;
    const float width = CellWidth() * 0.9f;
    sprite.size = Vector3(width, 0.0f, width);
    sprite.color = Engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    auto& marker = go.AddComponent<CellIndicator>();
    marker.spriteRenderer = &sprite;
    return go;
}

float GridController::CellWidth() const { return grid ? grid->cellSize : 1.0f; }

Vector3 GridController::CellToWorld(Vector3Int cell) const {
    if (grid) return grid->CellCenter(cell);
    const float w = CellWidth();
    return Vector3(static_cast<float>(cell.x) * w, 0.0f, static_cast<float>(cell.z) * w);
}

CellSet GridController::GetOccupiedCoordinates() const {
    CellSet occupied;
    for (IGridEntityManager* manager : Engine::FindObjectsOfType<IGridEntityManager>()) {
        for (IGridEntity* entity : manager->GetGridEntities()) {
            if (entity != nullptr) occupied.insert(entity->Coordinate());
        }
    }
    return occupied;
}

bool GridController::GetRandomGridCoordinate(Vector3Int& freeCoord) const {
    const CellSet occupied = GetOccupiedCoordinates();
    std::vector<Vector3Int> free;
    for (const auto& marker : indicators) {
        if (!marker) continue;
        if (!occupied.contains(marker->Coordinate())) free.push_back(marker->Coordinate());
    }
    if (free.empty()) {
        freeCoord = Vector3Int(0, 0, 0);
        return false;
    }
    freeCoord = free[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
    return true;
}

bool GridController::IsValid(Vector3Int coord) const {
    for (const auto& marker : indicators) {
        if (marker && marker->Coordinate() == coord) return true;
    }
    return false;
}

float GridController::RoundToClosestCell(float value) const {
    const float w = CellWidth();
    // nearbyint follows the default rounding mode: ties go to the even integer.
    const float n = std::nearbyint(value / w);
    return (n + 0.5f) * w;
}

Vector3Int GridController::CalculateCoordFromPosition(Vector3 pos) const {
    const Vector3 snapped(RoundToClosestCell(pos.x), pos.y, RoundToClosestCell(pos.z));
    const float w = CellWidth();
    // Cell n spans [n, n + 1) widths from its centre, so the snapped middle of a span reads
    // as n without a rounding tie; off the drawn board the same rule still gives a cell.
    const Vector3 local = grid ? grid->transform().InverseTransformPoint(snapped) : snapped;
    return Vector3Int(static_cast<int>(std::floor(local.x / w)), 0, static_cast<int>(std::floor(local.z / w)));
}

std::optional<Vector3Int> GridController::GetClosestEmptyCoord(Vector3Int origin) const {
    const CellSet occupied = GetOccupiedCoordinates();
    std::optional<Vector3Int> best;
    float bestDistance = std::numeric_limits<float>::max();
    auto consider = [&](const std::vector<Vector3Int>& cells) {
        for (Vector3Int cell : cells) {
            if (occupied.contains(cell)) continue;
            const Vector3Int d = cell - origin;
            const float distance = std::sqrt(static_cast<float>(d.x * d.x + d.y * d.y + d.z * d.z));
            if (distance < bestDistance) {
                bestDistance = distance;
                best = cell;
            }
        }
    };
    consider(playerCells);
    consider(enemyCells);
    return best;
}

void GridController::Show() {
    if (!isHidden) return;
    Engine::DOTween::Kill(AnimId);
    isHidden = false;
    for (const auto& marker : indicators) {
        if (!marker) continue;
        marker->gameObject().SetActive(true);
        Engine::ShapeRenderer* sprite = MarkerSprite(marker);
        if (sprite == nullptr) continue;
        sprite->color.a = 0.0f;
        Engine::DOTween::To<float>(
            *sprite, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 1.0f,
            FadeDuration)
            .SetId(AnimId);
    }
}

void GridController::Hide() {
    if (isHidden) return;
    Engine::DOTween::Kill(AnimId);
    isHidden = true;
    for (const auto& marker : indicators) {
        if (!marker) continue;
        Engine::ShapeRenderer* sprite = MarkerSprite(marker);
        if (sprite == nullptr) {
            marker->gameObject().SetActive(false);
            continue;
        }
        sprite->color.a = 1.0f;
        Engine::Handle<CellIndicator> target = marker;
        Engine::DOTween::To<float>(
            *sprite, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 0.0f,
            FadeDuration)
            .SetId(AnimId)
            .OnComplete([target] {
                if (target) target->gameObject().SetActive(false);
            });
    }
}

} // namespace Quellor::Game

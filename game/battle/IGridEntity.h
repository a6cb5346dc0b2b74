#pragma once
// A board occupant: whatever stands on a cell of the battle board.
#include "engine/core/Math.h"

namespace Quellor::Game {

class IGridEntity {
public:
    virtual ~IGridEntity() = default;
    virtual Engine::Vector3Int Coordinate() const = 0;
    virtual void SetCoordinate(Engine::Vector3Int coordinate) = 0;
};

} // namespace Quellor::Game

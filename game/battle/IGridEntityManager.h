#pragma once
// An owner of board occupants (a roster); the grid asks every owner in the scene which cells are
// taken.
#include <vector>

#include "engine/core/Math.h"

namespace Quellor::Game {

class IGridEntity;

class IGridEntityManager {
public:
    virtual ~IGridEntityManager() = default;
    // The first occupant on that cell, or null.
    virtual IGridEntity* GetGridEntity(Engine::Vector3Int coordinate) const = 0;
    virtual std::vector<IGridEntity*> GetGridEntities() const = 0;
};

} // namespace Quellor::Game

#pragma once
// The marker drawn on one of the player's board cells during the shop phase.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ShapeRenderer.h"

namespace Quellor::Game {

class CellIndicator : public Engine::Component {
public:
    Engine::Handle<Engine::ShapeRenderer> spriteRenderer;

    Engine::ShapeRenderer* SpriteRenderer() const { return spriteRenderer.Get(); }
    Engine::Vector3Int Coordinate() const { return coordinate; }
    void SetCoordinate(Engine::Vector3Int value) { coordinate = value; }

private:
    Engine::Vector3Int coordinate;
};

} // namespace Quellor::Game

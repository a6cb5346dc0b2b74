#pragma once
// A world-space label on a board cell that a hero's passive ability affects, naming the stat the
// ability grants there.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ShapeRenderer.h"

namespace Quellor::Game {

class StatModifier;

class EffectPositionIndicator : public Engine::Component {
public:
    // The label is drawn as the shape's mark.
    Engine::Handle<Engine::ShapeRenderer> text;

    // An unknown stat id shows the id itself, so the cell is still marked.
    void Setup(const StatModifier& statModifier);
};

} // namespace Quellor::Game

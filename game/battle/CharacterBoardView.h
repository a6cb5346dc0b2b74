#pragma once
// Draws a board character that has no model: its body shape in the colour of its side's material
// (dimmed once it has fallen), its health, shield and mana bars as world bars that mirror the bar
// sliders of its canvas, and a marker with its star count. It only reads the character and its bars.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldBar.h"

namespace Quellor::Game {

class CharacterBase;
class CharacterHealthController;

class CharacterBoardView : public Engine::Component {
public:
    static constexpr float DeadShade = 0.35f;

    Engine::Handle<CharacterBase> character;
    Engine::Handle<CharacterHealthController> healthController;
    Engine::Handle<Engine::ShapeRenderer> body;
    Engine::Handle<Engine::WorldBar> healthBar;
    Engine::Handle<Engine::WorldBar> shieldBar;
    Engine::Handle<Engine::WorldBar> manaBar;
    Engine::Handle<Engine::ShapeRenderer> starMarker;
    // Where the star marker stands from the character, in world axes: the character turns to
    // face the other side, and the marker must stay at the bars' left end on either side.
    Engine::Vector3 starMarkerOffset;

    // The colour a character material name stands for; an unknown name reads as grey.
    static Engine::Color MaterialColor(const std::string& material);

    void LateUpdate() override;
};

} // namespace Quellor::Game

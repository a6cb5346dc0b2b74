#pragma once
// Builds the heroes screen (cards grid, sort buttons, found counter, back button) under a
// canvas rectangle, filling it; the menu scene calls it, and so does any scene that shows it.
namespace Engine {
class Transform;
}

namespace Quellor::Game {

class CharacterScreen;

CharacterScreen& BuildCharacterScreen(Engine::Transform& parent);

} // namespace Quellor::Game

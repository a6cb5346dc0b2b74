#pragma once
// Builds the hero detail screen under a canvas rectangle, filling it, with the model stage under
// `modelParent` (a world object; none shows no model).
namespace Engine {
class Transform;
}

namespace Quellor::Game {

class DetailedCardMenuController;

DetailedCardMenuController& BuildDetailedCharacterScreen(Engine::Transform& parent, Engine::Transform* modelParent = nullptr);

} // namespace Quellor::Game

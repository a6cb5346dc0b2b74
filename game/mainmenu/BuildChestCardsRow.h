#pragma once
// Builds the menu's chest row (cards and empty slots side by side) under a canvas rectangle,
// centred on it; the caller may move the returned row's rectangle.
namespace Engine {
class Transform;
}

namespace Quellor::Game {

class ChestCardsController;

ChestCardsController& BuildChestCardsRow(Engine::Transform& parent);

} // namespace Quellor::Game

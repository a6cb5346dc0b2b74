#pragma once
// The store's own test scene ("store_test", build index 7): the store screen alone on a portrait
// canvas, with the store and the daily deals over the base scene's systems, so that the store can
// be tried and tested without the menu (`--scene store_test`).
namespace Engine {
class Scene;
}

namespace Quellor::Game {

class StoreTestScene {
public:
    static constexpr int BuildIndex = 8;
    static constexpr const char* SceneName = "store_test";

    static void Register();
    static void Build(Engine::Scene& scene);
};

} // namespace Quellor::Game

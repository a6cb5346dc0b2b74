#pragma once
// The combat-end screen's ad offer: a panel with its watch button where the continue button
// comes, hidden until the screen offers it.
namespace Engine {
class RectTransform;
}

namespace Quellor::Game {

class CombatEndAdsSection;

struct CombatEndAdsBuilder {
    static constexpr const char* WatchLabel = "Watch Ad";

    static CombatEndAdsSection& Build(Engine::RectTransform& screen);
};

} // namespace Quellor::Game

#pragma once
// The shop phase's strip of five round markers around the current round: past fights won or
// lost, the current round under the pin and the rounds to come, locked. Rebuilt from pooled
// markers at every round start, hidden from the switch to combat.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace Quellor::Game {

class RoundData;

class ExpeditionRoundIndicators : public Engine::Component {
public:
    static constexpr int MarkerCount = 5;

    Engine::Handle<Engine::RectTransform> indicatorsParent;
    Engine::Handle<Engine::RectTransform> pinTransform;
    std::string monsterRoundSprite;
    std::string enemyRoundSprite;
    std::string expeditionStartIndicator;
    // A template carrying a TrophyUI.
    Engine::PrefabRef trophyUI;
    Engine::PrefabRef betweenRoundsIndicator;
    std::vector<Engine::Handle<Engine::GameObject>> trophyUIs;
    std::vector<Engine::Handle<Engine::GameObject>> betweenUIs;

    void OnRoundStart(int round, const RoundData& roundData);
    void OnSwitchToCombat(int round, const RoundData& roundData);

    void Start() override;

private:
    void ReturnMarkers();
    Engine::GameObject* SpawnUnderStrip(const Engine::PrefabRef& prefab);
};

} // namespace Quellor::Game

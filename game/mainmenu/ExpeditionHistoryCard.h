#pragma once
// One finished run in the menu's run history: its lives left, its wins against bot players and
// its heroes with their items.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/expedition/ExpeditionHistoryEntity.h"

namespace Quellor::Game {

class ExpeditionHistoryCard : public Engine::Component {
public:
    // Set by the card's template.
    Engine::Handle<Engine::Text> healthText;
    Engine::Handle<Engine::Text> cupText;
    Engine::Handle<Engine::RectTransform> charactersParent;
    Engine::PrefabRef characterCardTemplate;

    // The index is the entry's place in the history; the card does not show it.
    void Initialize(const ExpeditionHistoryEntity::ExpeditionHistoryData& data, int index);
};

} // namespace Quellor::Game

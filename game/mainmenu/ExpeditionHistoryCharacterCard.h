#pragma once
// One hero of a finished run in the run history: its icon and the icons of the items it wore.
// Items no longer in the catalogue are left out; a hero no longer defined keeps the template's icon.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameCharacterData.h"

namespace Quellor::Game {

class ExpeditionHistoryCharacterCard : public Engine::Component {
public:
    // Set by the card's template: the hero's icon and one image per item place, in order.
    Engine::Handle<Engine::Image> characterIcon;
    std::vector<Engine::Handle<Engine::Image>> itemSlots;

    void Initialize(const GameCharacterData& gameCharacterData);
};

} // namespace Quellor::Game

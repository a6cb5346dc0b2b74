#pragma once
// A hero explained in a few lines: its name and description.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/expedition/Tooltip.h"

namespace Quellor::Game {

class CharacterData;

class CharacterDetailTooltip : public Tooltip {
public:
    Engine::Handle<Engine::RectTransform> parent;
    Engine::Handle<Engine::Text> characterName;
    Engine::Handle<Engine::Text> characterDescription;

    void Setup(const CharacterData& character);
};

} // namespace Quellor::Game

#pragma once
// An item explained: its icon, name, description and one stat row per stat modifier it gives.
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/expedition/Tooltip.h"

namespace Quellor::Game {

class ItemData;

class ItemTooltip : public Tooltip {
public:
    Engine::Handle<Engine::Image> iconImage;
    Engine::Handle<Engine::Text> title;
    Engine::Handle<Engine::Text> description;
    Engine::PrefabRef statUI;

    void Setup(const ItemData& data);
};

} // namespace Quellor::Game

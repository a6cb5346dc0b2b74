#pragma once
// An ability explained: its icon, name and description (with the trigger of a passive one) and
// one pooled stat row per modifier it gives at the character's star level.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/expedition/StatUI.h"
#include "game/expedition/Tooltip.h"

namespace Quellor::Game {

class BaseAbility;
class CharacterBase;

class AbilityTooltip : public Tooltip {
public:
    Engine::Handle<Engine::Image> iconImage;  // may be absent
    Engine::Handle<Engine::Text> title;       // may be absent
    Engine::Handle<Engine::Text> description; // may be absent
    Engine::PrefabRef statUI;

    const std::vector<Engine::Handle<StatUI>>& Stats() const { return stats; }

    // For no character the first star level's modifiers are shown. A failure leaves the view
    // empty, its rows returned.
    void Setup(const BaseAbility* data, const CharacterBase* character);
    // Returns every row still there to the pool.
    void Clear();

    void OnDestroy() override;

private:
    void Fill(const BaseAbility& data, const CharacterBase* character);

    std::vector<Engine::Handle<StatUI>> stats;
};

} // namespace Quellor::Game

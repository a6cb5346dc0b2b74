#pragma once
// A character's stat rows: rebuilt only when another source is shown, otherwise refreshed in
// place; stats that say nothing get no row (zero damage of a kind, zero regeneration, mana
// regeneration without mana, range). A board character is keyed by its identity, so a new
// character never inherits the rows of a gone one; texts key the rest (a definition, a hero id).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/expedition/StatUI.h"

namespace Quellor::Game {

class CharacterStats;

class StatsUI : public Engine::Component {
public:
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Handle<Engine::RectTransform> statsParent;
    Engine::PrefabRef statTemplate;

    const std::vector<Engine::Handle<StatUI>>& StatUIs() const { return statUIs; }
    bool IsHidden() const { return isHidden; }

    void Setup(const std::string& source, const CharacterStats& characterStats, bool hideHealthAndMana);
    void Setup(const Engine::Object& source, const CharacterStats& characterStats, bool hideHealthAndMana);
    // Destroys every row.
    void Clear();
    // Fade the list in and out (0.5 s, sine in-out); the object is inactive while hidden.
    void Show();
    void Hide();

    void OnDestroy() override;

private:
    void Rebuild(const CharacterStats& characterStats, bool hideHealthAndMana);
    void Refresh(const CharacterStats& characterStats);

    std::vector<Engine::Handle<StatUI>> statUIs;
    bool hasSource = false;
    std::string source;
    Engine::Handle<Engine::Object> sourceObject;
    bool isHidden = true;
};

} // namespace Quellor::Game

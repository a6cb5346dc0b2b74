#pragma once
// Keeps the bars over a board character in step with it: health in the side's colour, shield,
// mana, and the marker of its star level. It only listens to the character and reads its values.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/ValueSlider.h"

namespace Quellor::Game {

class CharacterBase;

class CharacterHealthController : public Engine::Component {
public:
    Engine::Handle<CharacterBase> character;
    Engine::Handle<Engine::RectTransform> levelBoundaryParent;
    Engine::Handle<ValueSlider> healthSlider;
    Engine::Handle<ValueSlider> shieldSlider;
    Engine::Handle<ValueSlider> manaSlider;
    Engine::Handle<Engine::Image> healthFillImage;
    Engine::Handle<Engine::Image> manaFillImage;
    Engine::PrefabRef level1Boundary;
    Engine::PrefabRef level2Boundary;
    Engine::PrefabRef level3Boundary;
    Engine::PrefabRef level4Boundary;
    Engine::Color allyHealthColor{0.30f, 0.85f, 0.35f, 1.0f};
    Engine::Color enemyHealthColor{0.90f, 0.25f, 0.25f, 1.0f};
    Engine::Color manaColor{0.25f, 0.50f, 0.95f, 1.0f};

    Engine::GameObject* CurrentLevelBoundary() const { return currentLevelBoundary.Get(); }
    int CurrentLevelBoundaryStarCount() const { return currentLevelBoundaryStarCount; }

    void SetUI();
    void UpdateHealthSlider(CharacterBase& shown);
    void UpdateManaSlider(CharacterBase& shown);
    void UpdateShieldSlider();
    void OnStatsChange(CharacterBase& shown);
    void OnTakeDamage(CharacterBase& shown);
    // Shows the marker of the star count one frame later, when a merge has settled it.
    void OnStarChange(CharacterBase& shown);

    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<void> ChangeLevelBoundary();
    void ReleaseLevelBoundary();

    Engine::Handle<Engine::GameObject> currentLevelBoundary;
    int currentLevelBoundaryStarCount = 0;
};

} // namespace Quellor::Game

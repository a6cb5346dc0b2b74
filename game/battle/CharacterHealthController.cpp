#include "game/battle/CharacterHealthController.h"

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/CharacterBase.h"
#include "game/content/StatIds.h"

namespace Quellor::Game {

namespace {

// Null when the character lacks the stat (or has no stats yet).
const Stat* FindStat(const CharacterBase& shown, std::string_view id) { return shown.Stats().GetStatById(id); }

} // namespace

void CharacterHealthController::Start() {
    CharacterBase* shown = character.Get();
    if (shown == nullptr) return;
    // Tied to this component: a handler of a destroyed bar never runs.
    shown->OnStatsChange.Subscribe(*this, [this](CharacterBase& c) { OnStatsChange(c); });
    shown->OnCharacterTakeDamage.Subscribe(*this, [this](CharacterBase& c) { OnTakeDamage(c); });
    shown->OnLevelUp.Subscribe(*this, [this](CharacterBase& c) { OnStarChange(c); });
    SetUI();
    UpdateHealthSlider(*shown);
    UpdateManaSlider(*shown);
    UpdateShieldSlider();
    OnStarChange(*shown);
}

void CharacterHealthController::OnDestroy() {
    // A marker inside this object's own tree goes with it: handing it back to the pool now would
    // move an object that is being freed under the pool's root.
    const Engine::GameObject* marker = currentLevelBoundary.Get();
    if (marker != nullptr && marker->transform().IsChildOf(transform())) {
        currentLevelBoundary = nullptr;
        return;
    }
    ReleaseLevelBoundary();
}

void CharacterHealthController::SetUI() {
    if (!character) return;
    if (healthFillImage) healthFillImage->SetColor(character->IsFriend() ? allyHealthColor : enemyHealthColor);
    if (manaFillImage) manaFillImage->SetColor(manaColor);
}

void CharacterHealthController::UpdateHealthSlider(CharacterBase& shown) {
    if (!healthSlider) return;
    const Stat* maxHealth = FindStat(shown, StatIds::MaxHealth);
    if (maxHealth == nullptr) return;
    healthSlider->UpdateSlider(shown.CurrentHealth, maxHealth->Value());
}

void CharacterHealthController::UpdateManaSlider(CharacterBase& shown) {
    if (!manaSlider) return;
    const Stat* maxMana = FindStat(shown, StatIds::MaxMana);
    if (maxMana == nullptr) return;
    manaSlider->UpdateSlider(shown.CurrentMana, maxMana->Value());
}

void CharacterHealthController::UpdateShieldSlider() {
    CharacterBase* shown = character.Get();
    if (!shieldSlider || shown == nullptr) return;
    const Stat* maxHealth = FindStat(*shown, StatIds::MaxHealth);
    if (maxHealth == nullptr) return;
    if (shown->CurrentShield <= 0.0f) {
        shieldSlider->UpdateSlider(0.0f, 1.0f);
    } else {
        // Drawn behind the health fill, so it reaches as far past it as the shield is large.
        shieldSlider->UpdateSlider(shown->CurrentShield + shown->CurrentHealth, maxHealth->Value());
    }
}

void CharacterHealthController::OnStatsChange(CharacterBase& shown) {
    UpdateHealthSlider(shown);
    UpdateManaSlider(shown);
    UpdateShieldSlider();
}

void CharacterHealthController::OnTakeDamage(CharacterBase& shown) {
    UpdateHealthSlider(shown);
    UpdateShieldSlider();
}

void CharacterHealthController::OnStarChange(CharacterBase&) { ChangeLevelBoundary().Forget(*this); }

void CharacterHealthController::ReleaseLevelBoundary() {
    Engine::GameObject* marker = currentLevelBoundary.Get();
    currentLevelBoundary = nullptr;
    if (marker == nullptr) return;
    if (auto* pool = Tovane::BaseServices::TovaneServices::PoolService()) {
        pool->Despawn(marker, 0.0f);
    } else {
        Engine::Destroy(marker);
    }
}

Engine::Task<void> CharacterHealthController::ChangeLevelBoundary() {
    co_await Engine::NextFrame();
    CharacterBase* shown = character.Get();
    if (shown == nullptr || currentLevelBoundaryStarCount == shown->StarCount) co_return;
    const int stars = shown->StarCount;
    const Engine::PrefabRef& marker = stars == 1   ? level1Boundary
                                      : stars == 2 ? level2Boundary
                                      : stars == 3 ? level3Boundary
                                                   : level4Boundary;
    if (!marker) co_return;
    ReleaseLevelBoundary();
    Engine::Vector3 position;
    Engine::Transform* parent = nullptr;
    if (levelBoundaryParent) {
        const Engine::Vector2 anchored = levelBoundaryParent->anchoredPosition();
        position = Engine::Vector3(anchored.x, anchored.y, 0.0f);
        parent = levelBoundaryParent.Get();
    }
    Engine::GameObject* clone = nullptr;
    if (auto* pool = Tovane::BaseServices::TovaneServices::PoolService()) {
        clone = pool->Spawn(marker, position, Engine::Quaternion::Identity(), parent);
    } else {
        clone = &marker->Instantiate(position, Engine::Quaternion::Identity(), parent);
    }
    currentLevelBoundary = clone;
    currentLevelBoundaryStarCount = stars;
}

} // namespace Quellor::Game

#pragma once
// One hero or monster standing on the board: its definition, its own stats and star level, its
// health, mana, shield and stun, its items and its side. Turns hits, heals, mana, shields, stuns
// and kills into state changes and events; its combat controller decides what it does.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "game/battle/IDamegable.h"
#include "game/battle/IDamegeSource.h"
#include "game/battle/IGridEntity.h"
#include "game/content/CharacterStats.h"
#include "game/content/StatModifier.h"

namespace Engine {
class GameObject;
class Canvas;
class Collider;
} // namespace Engine

namespace Quellor::Game {

class BaseAbility;
class CharacterCombatController;
class CharacterData;
class DamageData;
class ItemData;
class RoundData;

class CharacterBase : public Engine::Component, public IGridEntity, public IDamegable, public IDamegeSource {
public:
    using OnStatsChangeEvent = Engine::Event<CharacterBase&>;
    using OnCharacterStateChangedEvent = Engine::Event<CharacterBase&>;

    // Index = star count - 1.
    static const std::vector<float> StarCountStatMultipliers;
    static constexpr const char* StarCountModifierKey = "star_count_power";

    // Set on the template.
    const CharacterData* characterData = nullptr;
    Engine::Handle<Engine::Collider> characterCollider;
    Engine::Handle<Engine::Canvas> characterCanvas;
    bool selfInit = false;

    OnStatsChangeEvent OnStatsChange;
    OnStatsChangeEvent OnLevelUp;
    OnCharacterStateChangedEvent OnCharacterDeath;
    OnCharacterStateChangedEvent OnCharacterTakeDamage;
    OnCharacterStateChangedEvent OnCharacterStun;
    OnCharacterStateChangedEvent OnAnEnemyKilled;

    float CurrentHealth = 0.0f;
    float CurrentMana = 0.0f;
    float CurrentShield = 0.0f;
    float StunTimer = 0.0f;
    bool IsTemporary = false;
    int StarCount = 1;

    CharacterBase();
    ~CharacterBase() override;

    CharacterCombatController* CombatController() const;
    const CharacterData* GetCharacterData() const { return characterData; }
    const std::vector<std::unique_ptr<ItemData>>& EquippedItems() const { return equippedItems; }
    CharacterStats& GetStats() { return stats; }
    const CharacterStats& Stats() const override { return stats; }
    bool IsFriend() const { return isFriend; }
    Engine::Collider* CharacterCollider() const { return characterCollider.Get(); }
    // This character's own copies of its definition's abilities.
    BaseAbility* ActiveAbility() const { return activeAbility.get(); }
    const std::vector<std::unique_ptr<BaseAbility>>& PassiveAbilities() const { return passiveAbilities; }
    const std::vector<std::string>& KilledCharacterIds() const { return killedCharacterIds; }
    bool IsDead() const override { return CurrentHealth <= 0.0f; }
    const StatModifier& StarStatModifier() const { return *starStatModifier; }
    Engine::GameObject* StunParticleObject() const { return stunParticleObject.Get(); }
    // The current value of a stat, 0 for a stat the character lacks.
    float StatValue(std::string_view id) const;

    // The board cell; the roster and the input controller write it, Setup moves the character there.
    Engine::Vector3Int Coordinate() const override { return coordinate; }
    void SetCoordinate(Engine::Vector3Int value) override { coordinate = value; }

    Engine::Transform& SourceTransform() const override { return transform(); }
    Engine::Transform& TargetTransform() const override { return transform(); }

    // Life cycle.
    void Init();
    void Setup();
    void OnRoundStart(int round, const RoundData& roundData);
    void SetupAbilities();
    void ResetAbilities();
    void Clear();
    void StatsInitWhileComabat();
    void BounceCharacter();

    // Stars and stats.
    void IncreaseCharacterStars();
    void SetCharacterStars(int count);
    void AddStatModifier(const std::string& uniqueModifierKey, const StatModifier& modifier);
    void RemoveStatModifier(const std::string& uniqueModifierKey, const std::string& statId);
    // Outside a fight: full health, no mana, no shield. Then OnStatsChange.
    void OnStatsChangeHandler();

    // Items: callers check CanAddItem; AddItem equips its own copy of the item.
    bool CanAddItem() const;
    void AddItem(const ItemData* itemData);
    void RemoveItem(const ItemData* itemInstance);

    // Side.
    void SetIsFriend(bool value);
    void UpdateMaterial();

    // Fight.
    void TakeDamage(const IDamegeSource* source, DamageData& damageData) override;
    void OnKillEnemy(CharacterBase& killed);
    void Heal(float amount);
    void GainMana(float amount);
    void SetMana(float value);
    void GainShield(float amount);
    void Stun(float duration);
    void UpdateStunTimer(float duration);

    void Start() override;
    void OnDestroy() override;

private:
    static bool FightRunning();
    void RaiseStatsChange(bool resetOutsideFight);
    void FaceSide();
    void SpawnHitParticle(const DamageData& damageData);
    void ReleaseStunParticle();
    // A bone of the model (head or chest), or null when the model has no bone references.
    Engine::Transform* Bone(bool head) const;

    bool isFriend = true;
    Engine::Vector3Int coordinate;
    bool initialised = false;
    bool cleared = false;
    Engine::Handle<CharacterCombatController> combatController;
    std::vector<std::unique_ptr<ItemData>> equippedItems;
    std::unique_ptr<BaseAbility> activeAbility;
    std::vector<std::unique_ptr<BaseAbility>> passiveAbilities;
    CharacterStats stats;
    std::shared_ptr<StatModifier> starStatModifier;
    std::vector<std::string> killedCharacterIds;
    Engine::Subscription roundStartSubscription;
    Engine::Handle<Engine::GameObject> stunParticleObject;
};

} // namespace Quellor::Game

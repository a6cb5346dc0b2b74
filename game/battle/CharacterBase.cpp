#include "game/battle/CharacterBase.h"

#include "game/battle/abilities/BaseAbility.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "game/battle/CharacterAnimationController.h"
#include "game/battle/CharacterBoneReferences.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/CombatManager.h"
#include "game/battle/DamageData.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/GridController.h"
#include "game/battle/ICombatNumbers.h"
#include "game/battle/IRoundFlow.h"
#include "game/battle/abilities/BaseAbility.h"
#include "game/content/CharacterData.h"
#include "game/content/ItemData.h"
#include "game/content/StatIds.h"
#include "game/progression/CharacterSystem.h"

namespace Quellor::Game {

namespace {

constexpr float MaxMitigatedDamage = 1000000.0f;
constexpr float StunCap = 5.0f;
const Engine::Vector3 NumberOffset{0.0f, 2.0f, 0.0f};
const Engine::Color StunTextColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

// Range, speeds, mana and crit power keep their level values at every star count.
bool IsStarScaled(const std::string& id) {
    return id != StatIds::Range && id != StatIds::MoveSpeed && id != StatIds::MaxMana && id != StatIds::ManaRegen &&
           id != StatIds::AttackSpeed && id != StatIds::CriticalPower;
}

} // namespace

const std::vector<float> CharacterBase::StarCountStatMultipliers = {1.0f, 1.8f, 3.8f, 7.5f};

CharacterBase::CharacterBase() : starStatModifier(std::make_shared<StatModifier>("star_count", 0.0f, 1.0f)) {}

CharacterBase::~CharacterBase() = default;

CharacterCombatController* CharacterBase::CombatController() const { return combatController.Get(); }

float CharacterBase::StatValue(std::string_view id) const {
    const Stat* stat = stats.GetStatById(id);
    return stat == nullptr ? 0.0f : stat->Value();
}

bool CharacterBase::FightRunning() {
    const CombatManager* combat = CombatManager::Instance();
    return combat != nullptr && combat->isCombat;
}

void CharacterBase::Start() {
    if (selfInit && !initialised) Init();
}

void CharacterBase::OnDestroy() { Clear(); }

void CharacterBase::Init() {
    initialised = true;
    combatController = GetComponent<CharacterCombatController>();
    if (characterData != nullptr) {
        // A hero stands at its collection level; without a running collection, at level 1.
        CharacterSystem* collection = CharacterSystem::Instance();
        stats = characterData->NewStatsForLevel(collection != nullptr ? collection->GetCharacterLevel(characterData->id) : 1);
    }
    for (Stat& stat : stats.stats)
        if (IsStarScaled(stat.Id)) stat.AddModifier(StarCountModifierKey, starStatModifier);
    SetupAbilities();
    OnStatsChangeHandler();
    if (IRoundFlow* run = IRoundFlow::Current())
        roundStartSubscription = run->RoundStarted().Subscribe(
            [this](int round, const RoundData& roundData) { OnRoundStart(round, roundData); });
    if (combatController) combatController->Init();
    Setup();
    BounceCharacter();
}

void CharacterBase::Setup() {
    gameObject().SetActive(true);
    if (characterCanvas) characterCanvas->gameObject().SetActive(true);
    transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    if (auto* animator = GetComponentInChildren<Engine::Animator>(true)) animator->Rebind();
    if (const GridController* grid = GridController::Instance()) transform().SetPosition(grid->CellToWorld(coordinate));
    if (characterCollider) characterCollider->SetEnabled(true);
    StunTimer = 0.0f;
    ResetAbilities();
    OnStatsChangeHandler();
    if (combatController) combatController->Setup();
    killedCharacterIds.clear();
}

void CharacterBase::OnRoundStart(int, const RoundData&) { Setup(); }

void CharacterBase::SetupAbilities() {
    if (characterData == nullptr) return;
    if (characterData->activeAbilityData != nullptr) {
        activeAbility = characterData->activeAbilityData->Clone();
        activeAbility->Listener(*this);
    }
    passiveAbilities.clear();
    for (std::size_t i = 0; i < characterData->passiveAbilities.size() || i < characterData->passiveAbilityDatas.size(); ++i) {
        const BaseAbility* data =
            i < characterData->passiveAbilityDatas.size() ? characterData->passiveAbilityDatas[i] : nullptr;
        if (data == nullptr) {
            Engine::Log::Info("Null passive ability found in character " + characterData->id +
                              ". Please check the character data.");
            continue;
        }
        passiveAbilities.push_back(data->Clone());
        passiveAbilities.back()->Listener(*this);
    }
}

void CharacterBase::ResetAbilities() {
    if (activeAbility) activeAbility->ResetAbility(*this);
    for (const auto& ability : passiveAbilities) ability->ResetAbility(*this);
}

void CharacterBase::Clear() {
    if (cleared) return;
    cleared = true;
    roundStartSubscription = Engine::Subscription();
    if (activeAbility) {
        activeAbility->ClearAbility(*this);
        activeAbility.reset();
    }
    for (const auto& ability : passiveAbilities) ability->ClearAbility(*this);
    passiveAbilities.clear();
    equippedItems.clear();
}

void CharacterBase::StatsInitWhileComabat() {
    if (CombatManager::Instance() == nullptr) return;
    CurrentHealth = StatValue(StatIds::MaxHealth);
    CurrentMana = 0.0f;
    CurrentShield = 0.0f;
}

void CharacterBase::BounceCharacter() {
    const std::string id = "BounceCharacter_" + std::to_string(gameObject().GetInstanceID());
    Engine::DOTween::Kill(id);
    Engine::Handle<CharacterBase> self(this);
    Engine::DOPunchScale(transform(), {0.0f, 0.2f, 0.0f}, 0.5f, 10, 1.0f)
        .SetEase(Engine::Ease::InOutBounce)
        .SetId(id)
        .OnComplete([self] {
            if (self) self->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        });
}

void CharacterBase::IncreaseCharacterStars() {
    SetCharacterStars(StarCount + 1);
    OnLevelUp.Raise(*this);
}

void CharacterBase::SetCharacterStars(int count) {
    const int maxStars = static_cast<int>(StarCountStatMultipliers.size());
    count = std::clamp(count, 1, maxStars);
    StarCount = count;
    starStatModifier->MultValue = StarCountStatMultipliers[static_cast<std::size_t>(count - 1)];
    OnStatsChangeHandler();
}

void CharacterBase::AddStatModifier(const std::string& uniqueModifierKey, const StatModifier& modifier) {
    stats.AddStatModifier(uniqueModifierKey, modifier);
    if (FightRunning()) {
        if (modifier.Id == StatIds::MaxHealth) Heal(modifier.AddValue);
        else if (modifier.Id == StatIds::MaxMana) GainMana(modifier.AddValue);
    }
    OnStatsChangeHandler();
}

void CharacterBase::RemoveStatModifier(const std::string& uniqueModifierKey, const std::string& statId) {
    stats.RemoveStatModifier(uniqueModifierKey, statId);
    OnStatsChangeHandler();
}

void CharacterBase::OnStatsChangeHandler() { RaiseStatsChange(true); }

void CharacterBase::RaiseStatsChange(bool resetOutsideFight) {
    if (resetOutsideFight && CombatManager::Instance() != nullptr && !FightRunning()) {
        CurrentHealth = StatValue(StatIds::MaxHealth);
        CurrentMana = 0.0f;
        CurrentShield = 0.0f;
    }
    OnStatsChange.Raise(*this);
}

bool CharacterBase::CanAddItem() const {
    return static_cast<int>(equippedItems.size()) < GameCharacterManager::MaxItemCount;
}

void CharacterBase::AddItem(const ItemData* itemData) {
    if (itemData == nullptr) return;
    equippedItems.push_back(std::make_unique<ItemData>(*itemData));
    const ItemData& clone = *equippedItems.back();
    const std::string key = clone.UniqueId().ToString();
    for (const StatModifier& modifier : clone.statModifiers) AddStatModifier(key, modifier);
    OnStatsChangeHandler();
}

void CharacterBase::RemoveItem(const ItemData* itemInstance) {
    auto it = std::find_if(equippedItems.begin(), equippedItems.end(),
                           [itemInstance](const auto& item) { return item.get() == itemInstance; });
    if (it == equippedItems.end()) return;
    std::unique_ptr<ItemData> item = std::move(*it);
    equippedItems.erase(it);
    const std::string key = item->UniqueId().ToString();
    for (const StatModifier& modifier : item->statModifiers) RemoveStatModifier(key, modifier.Id);
    OnStatsChangeHandler();
}

void CharacterBase::SetIsFriend(bool value) {
    if (value != isFriend) {
        isFriend = value;
        UpdateMaterial();
    }
    FaceSide();
}

void CharacterBase::FaceSide() { transform().SetEulerAngles({0.0f, isFriend ? 90.0f : -90.0f, 0.0f}); }

void CharacterBase::UpdateMaterial() {}

void CharacterBase::TakeDamage(const IDamegeSource* source, DamageData& damageData) {
    if (IsDead() || !FightRunning()) return;
    try {
        const float armor = StatValue(damageData.type == DamageType::Physical ? StatIds::Armor : StatIds::MagicArmor);
        damageData.amount = std::clamp(damageData.amount * 25.0f / (armor + 25.0f), 0.0f, MaxMitigatedDamage);
        // At armour -25 the factor is infinite, and 0 * infinity must not slip past the clamp.
        if (std::isnan(damageData.amount)) damageData.amount = 0.0f;
        if (ICombatNumbers* numbers = ICombatNumbers::Current())
            numbers->Create(damageData, transform().position() + NumberOffset);

        if (CurrentShield > 0.0f) {
            CurrentShield -= damageData.amount;
            if (CurrentShield < 0.0f) {
                CurrentHealth += CurrentShield;
                CurrentShield = 0.0f;
            }
        } else {
            CurrentHealth -= damageData.amount;
        }
        SpawnHitParticle(damageData);

        const bool diedNow = CurrentHealth <= 0.0f;
        if (diedNow) {
            CharacterBase* killer =
                source != nullptr ? source->SourceTransform().GetComponentInParent<CharacterBase>() : nullptr;
            if (killer != nullptr && killer != this) killer->OnKillEnemy(*this);
            UpdateStunTimer(StunCap);
            if (characterCollider) characterCollider->SetEnabled(false);
            CurrentHealth = 0.0f;
            Engine::Handle<CharacterBase> self(this);
            OnCharacterDeath.Raise(*this);
            if (!self) return;
            if (characterCanvas) characterCanvas->gameObject().SetActive(false);
        }
        OnCharacterTakeDamage.Raise(*this);
        // The hit that ended the fight must not bring its victim back to full health.
        RaiseStatsChange(!diedNow);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Error in TakeDamage: ") + e.what());
    }
}

void CharacterBase::OnKillEnemy(CharacterBase& killed) {
    if (killed.characterData != nullptr) killedCharacterIds.push_back(killed.characterData->id);
    OnAnEnemyKilled.Raise(*this);
}

void CharacterBase::Heal(float amount) {
    const float maxHealth = StatValue(StatIds::MaxHealth);
    if (IsDead() || !FightRunning() || amount == 0.0f || CurrentHealth >= maxHealth) return;
    if (ICombatNumbers* numbers = ICombatNumbers::Current())
        numbers->Create(amount, transform().position() + NumberOffset);
    CurrentHealth = std::clamp(CurrentHealth + amount, 0.0f, maxHealth);
    OnStatsChangeHandler();
}

void CharacterBase::GainMana(float amount) {
    const float maxMana = StatValue(StatIds::MaxMana);
    if (IsDead() || !FightRunning() || amount == 0.0f || CurrentMana >= maxMana) return;
    CurrentMana = std::clamp(CurrentMana + amount, 0.0f, maxMana);
    OnStatsChangeHandler();
}

void CharacterBase::SetMana(float value) {
    CurrentMana = value;
    OnStatsChangeHandler();
}

void CharacterBase::GainShield(float amount) {
    if (IsDead()) return;
    CurrentShield = std::clamp(CurrentShield + 2.0f * amount, 0.0f, std::max(0.0f, StatValue(StatIds::MaxHealth)));
    OnStatsChangeHandler();
}

void CharacterBase::Stun(float duration) {
    if (IsDead()) return;
    StunTimer += duration;
    if (ICombatNumbers* numbers = ICombatNumbers::Current())
        numbers->Create("Stun!", StunTextColor, transform().position() + NumberOffset);
    Engine::Handle<CharacterBase> self(this);
    OnCharacterStun.Raise(*this);
    if (!self || stunParticleObject) return;
    const GameCharacterManager* roster = GameCharacterManager::Instance();
    auto* pool = Tovane::BaseServices::TovaneServices::PoolService();
    if (roster == nullptr || pool == nullptr || !roster->StunParticle()) return;
    Engine::Transform* head = Bone(true);
    Engine::Transform* parent = head != nullptr ? head : &transform();
    stunParticleObject = pool->Spawn(roster->StunParticle(), parent->position(), Engine::Quaternion::Identity(), parent);
    if (stunParticleObject) stunParticleObject->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

Engine::Transform* CharacterBase::Bone(bool head) const {
    const CharacterCombatController* brain = combatController.Get();
    if (brain == nullptr || !brain->animationController) return nullptr;
    const CharacterBoneReferences* bones = brain->animationController->CharacterBoneReferences();
    if (bones == nullptr) return nullptr;
    return head ? bones->Head() : bones->Chest();
}

void CharacterBase::ReleaseStunParticle() {
    if (!stunParticleObject) return;
    if (auto* pool = Tovane::BaseServices::TovaneServices::PoolService()) pool->Despawn(stunParticleObject.Get(), 0.0f);
    stunParticleObject = nullptr;
}

void CharacterBase::SpawnHitParticle(const DamageData& damageData) {
    const GameCharacterManager* roster = GameCharacterManager::Instance();
    auto* pool = Tovane::BaseServices::TovaneServices::PoolService();
    if (roster == nullptr || pool == nullptr) return;
    const Engine::PrefabRef& prefab = roster->TakeDamageParticles().GetDamageParticle(damageData);
    if (!prefab) return;
    const Engine::Transform* chest = Bone(false);
    const Engine::Vector3 at = chest != nullptr ? chest->position() : transform().position();
    Engine::GameObject* hit = pool->Spawn(prefab, at, Engine::Quaternion::Identity());
    if (hit == nullptr) return;
    const auto* particles = hit->GetComponent<Engine::ParticleSystem>();
    pool->Despawn(hit, particles != nullptr ? particles->main.duration : 0.0f);
}

void CharacterBase::UpdateStunTimer(float duration) {
    const float t = StunTimer - duration;
    if (t < 0.0f) {
        StunTimer = 0.0f;
        ReleaseStunParticle();
    } else if (t > StunCap) {
        StunTimer = StunCap;
    } else {
        StunTimer = t;
        if (t == 0.0f) ReleaseStunParticle();
    }
}

} // namespace Quellor::Game

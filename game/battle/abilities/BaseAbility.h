#pragma once
// The common base of every hero and monster ability. An ability asset is loaded once; each
// character acts through its own clone (fresh UniqueId, its own state), which records its owner in
// Listener and subscribes itself to its trigger. Activations always complete normally: a
// cancellation ends them quietly and any other failure is logged.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LifetimeToken.h"
#include "engine/json/Guid.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Subscription.h"
#include "engine/json/Guid.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/battle/abilities/TriggerType.h"
#include "game/content/StatModifier.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class CharacterBase;
class ConfigDatabase;
class RoundData;

class BaseAbility {
public:
    struct AbilityStatModifiers {
        std::vector<StatModifier> StatModifiers;
    };

    std::string AbilityId;
    std::string Name;
    std::string Description;
    std::string Icon;
    std::string Background;
    bool IsActive = false;
    float ManaCost = 0.0f;
    // Entry 0 for one star.
    std::vector<AbilityStatModifiers> CharacterStarStatModifiers;
    ::Quellor::Game::TriggerType TriggerType = ::Quellor::Game::TriggerType::None;
    std::vector<Engine::Vector3Int> effectingPositions;
    // The owner; null on the asset itself.
    Engine::Handle<CharacterBase> character;

    BaseAbility();
    // A copy takes the fields but gets a fresh UniqueId and no subscriptions.
    BaseAbility(const BaseAbility& other);
    BaseAbility& operator=(const BaseAbility&) = delete;
    virtual ~BaseAbility();

    // The class name the assets use in "type".
    virtual const char* TypeName() const = 0;
    // A per-character copy with its constructor's run-time state.
    virtual std::unique_ptr<BaseAbility> Clone() const = 0;

    virtual bool CanUse(CharacterBase& character) = 0;
    virtual Engine::Task<void> Activate(CharacterBase& character, Engine::CancellationToken cancellationToken) = 0;
    // Records the owner and subscribes the trigger.
    virtual void Listener(CharacterBase& character);
    virtual void ResetAbility(CharacterBase& character);
    // Removes the trigger subscription.
    virtual void ClearAbility(CharacterBase& character);
    virtual std::string GetDescription() const;

    const Engine::Guid& UniqueId() const { return uniqueId; }
    // Expires when this copy is destroyed: a suspended activation's clean-up (run when its owner's
    // tasks are torn down) checks it before touching the ability.
    Engine::LifetimeToken::Watcher LifeToken() const { return lifeToken.Watch(); }
    // "<guid>_<AbilityId>": the key of the stat modifiers this copy puts on characters.
    std::string UniqueAbilityId() const;

    // The modifiers of the owner's star level: an empty list without a table, the last entry for
    // star counts beyond it.
    std::vector<StatModifier> GetCharacterStatModifiers(const CharacterBase& owner) const;
    // The entry of a per-star table for the owner's star level: 0 for an empty table, entry 0
    // without an owner, the last entry for star counts beyond the table.
    float StarValue(const std::vector<float>& table) const;
    int StarValue(const std::vector<int>& table) const;

    // Trigger handlers: start Activate with a token that is never cancelled; the task belongs
    // to the owner (it stops when the owner is destroyed).
    void _Activate(CharacterBase& dying);
    void OnRoundStart(int round, const RoundData& roundData);
    void OnRoundEnd(int round, const RoundData& roundData);
    void OnCombatStart();
    void OnCombatEnd(bool hasWin);

    // Reads the fields common to every ability, then the kind's own through LoadFields; the
    // database has every character definition loaded already.
    void Load(Engine::AssetReader& reader, const ConfigDatabase& database);

protected:
    // The kind's own asset fields; the base has none. Refuse bad values with reader.Fail.
    virtual void LoadFields(Engine::AssetReader& reader, const ConfigDatabase& database);
    // `text` with every "{val}" replaced by `value` (general decimal form) inside `wrapper`
    // ("{0}" marks the value there); an empty text comes back unchanged.
    static std::string ReplaceValue(const std::string& text, std::string_view placeholder, float value,
                                    std::string_view wrapper = "{0}");
    // The index of the owner's star level into a table of `size` entries.
    int StarIndex(std::size_t size) const;
    // Logs "<prefix><what>" as an error: the one line an activation writes for a failure.
    static void LogActivationError(const std::string& prefix, const std::exception& error);
    static void LogActivationError(const std::string& prefix, std::string_view what);
    // The full text of the exception being handled (its kind and message).
    static std::string FullText(const std::exception& error);

private:
    void StartTriggered(CharacterBase& owner);

    Engine::Guid uniqueId;
    Engine::Subscription triggerSubscription;
    Engine::LifetimeToken lifeToken;
};

// The cast pattern of the abilities whose effect lands on the caster's ability-animation hit
// ("OnAttack"): listen, play the ability animation, wait its duration, stop listening. The first
// hit event of a cast applies the effect; a cast whose animation never reaches it has none.
class AnimationAbility : public BaseAbility {
public:
    AnimationAbility() = default;
    // A copy does not listen.
    AnimationAbility(const AnimationAbility& other) : BaseAbility(other) {}

    bool IsListeningAttackEvent() const { return listeningAttackEvent; }

protected:
    // Subscribes OnAttackEventReceived to the caster's animation hit event, once.
    void ListenAttackEvent(CharacterBase& caster);
    void StopListeningAttackEvent();
    // The effect; called at most once per cast, after the subscription is already removed.
    virtual void OnAttackEventReceived() = 0;
    // Plays ability animation 0 on the caster and waits its ability-animation duration in real
    // time with `token`. The listening ends however the wait ends; a cancellation propagates.
    Engine::Task<void> PlayAbilityAnimationAndWait(CharacterBase& caster, Engine::CancellationToken token);
    // The caster's ability-animation duration in seconds (1 without an animation controller).
    static float AbilityAnimationDuration(const CharacterBase& caster);

    bool listeningAttackEvent = false;

private:
    Engine::Subscription attackEventSubscription;
};

// Implements Clone for a concrete ability kind derived from `Base`.
template <class Derived, class Base = BaseAbility>
class AbilityKind : public Base {
public:
    std::unique_ptr<BaseAbility> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace Quellor::Game

/*
 * Holds what the ability kinds share: loading the common asset fields, hooking a clone to its
 * trigger, picking values by star level and building description text. Load fills the asset; on a
 * character's clone, Listener stores the owner and subscribes one handler by TriggerType, and that
 * handler goes through StartTriggered to the kind's own Activate. ClearAbility drops the
 * subscription but keeps the owner, so StarValue still follows the owner's stars afterwards.
 * StarValue and the round and combat handlers read the stored owner handle and cope with it being
 * empty.
 */
#include "game/battle/abilities/BaseAbility.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/IRoundFlow.h"
#include "engine/json/AssetReader.h"

namespace Quellor::Game {

namespace {

// Nested names start with N: N6Engine26OperationCanceledExceptionE skips the N, reads Engine, then
// OperationCanceledException, and stops at the E. A name with no length at the front, such as
// St13runtime_error, is returned whole.
std::string DemangledName(const std::exception& error) {
    std::string name = typeid(error).name();
    // Itanium names are "<length><name>" per component; show the last component, enough to tell
    // the kind of failure apart.
    std::string result;
    std::size_t i = 0;
    if (!name.empty() && name[0] == 'N') i = 1;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9') {
        std::size_t length = 0;
        while (i < name.size() && name[i] >= '0' && name[i] <= '9') length = length * 10 + static_cast<std::size_t>(name[i++] - '0');
        if (i + length > name.size()) break;
        result = name.substr(i, length);
        i += length;
    }
    return result.empty() ? name : result;
}

} // namespace

BaseAbility::BaseAbility() : uniqueId(Engine::Guid::NewGuid()) {}

// The list is written by hand, so a new field must be added here or clones lose its value. The
// owner handle is copied as well; triggerSubscription and lifeToken are left out and start new, so
// watchers of the source say nothing about the copy.
BaseAbility::BaseAbility(const BaseAbility& other)
    : AbilityId(other.AbilityId),
      Name(other.Name),
      Description(other.Description),
      Icon(other.Icon),
      Background(other.Background),
      IsActive(other.IsActive),
      ManaCost(other.ManaCost),
      CharacterStarStatModifiers(other.CharacterStarStatModifiers),
      TriggerType(other.TriggerType),
      effectingPositions(other.effectingPositions),
      character(other.character),
      uniqueId(Engine::Guid::NewGuid()) {}

BaseAbility::~BaseAbility() = default;

std::string BaseAbility::UniqueAbilityId() const { return uniqueId.ToString() + "_" + AbilityId; }

void BaseAbility::Listener(CharacterBase& owner) {
    character = &owner;
    // Dropping the old subscription first keeps a repeated call from leaving an earlier trigger
    // active, also when the new setup finds nothing to subscribe to.
    triggerSubscription = Engine::Subscription();
    // The member hides the enum of the same name, but a name before :: is looked up only among
    // types, namespaces and templates, so the case labels still reach the enum.
    switch (TriggerType) {
    case TriggerType::OnDeath:
        triggerSubscription = owner.OnCharacterDeath.Subscribe([this](CharacterBase& dying) { _Activate(dying); });
        break;
    case TriggerType::OnRoundStart:
        // Nothing here tries again later, so Listener has to run while a round flow exists for
        // this trigger to work.
        if (IRoundFlow* run = IRoundFlow::Current())
            triggerSubscription = run->RoundStarted().Subscribe(
                [this](int round, const RoundData& data) { OnRoundStart(round, data); });
        break;
    case TriggerType::OnRoundEnd:
        if (IRoundFlow* run = IRoundFlow::Current())
            triggerSubscription =
                run->RoundEnded().Subscribe([this](int round, const RoundData& data) { OnRoundEnd(round, data); });
        break;
    case TriggerType::OnCombatStart:
        if (CombatManager* combat = CombatManager::Instance())
            triggerSubscription = combat->onBeforeCombatStart.Subscribe([this] { OnCombatStart(); });
        break;
    case TriggerType::OnCombatEnd:
        if (CombatManager* combat = CombatManager::Instance())
            triggerSubscription = combat->onCombatEnd.Subscribe([this](bool hasWin) { OnCombatEnd(hasWin); });
        break;
    default:
        break;
    }
}

void BaseAbility::ResetAbility(CharacterBase&) {}

void BaseAbility::ClearAbility(CharacterBase&) { triggerSubscription = Engine::Subscription(); }

std::string BaseAbility::GetDescription() const {
    switch (TriggerType) {
    case TriggerType::OnDeath: return "<u>On Death:</u> " + Description;
    case TriggerType::OnRoundStart: return "<u>On Round Start:</u> " + Description;
    case TriggerType::OnRoundEnd: return "<u>On Round End:</u> " + Description;
    case TriggerType::OnCombatStart: return "<u>On Combat Start:</u> " + Description;
    case TriggerType::OnCombatEnd: return "<u>On Combat End:</u> " + Description;
    default: return Description;
    }
}

int BaseAbility::StarIndex(std::size_t size) const {
    if (size == 0) return -1;
    const CharacterBase* owner = character.Get();
    if (owner == nullptr) return 0;
    // Stars count from 1 and entries from 0: with 3 entries, 2 stars give index 1 and 5 stars give
    // 2, while 0 stars give 0.
    return std::clamp(owner->StarCount - 1, 0, static_cast<int>(size) - 1);
}

// Uses the owner passed in rather than the stored handle, so it also works on an asset that has no
// owner.
std::vector<StatModifier> BaseAbility::GetCharacterStatModifiers(const CharacterBase& owner) const {
    if (CharacterStarStatModifiers.empty()) return {};
    const int index = std::clamp(owner.StarCount - 1, 0, static_cast<int>(CharacterStarStatModifiers.size()) - 1);
    return CharacterStarStatModifiers[static_cast<std::size_t>(index)].StatModifiers;
}

float BaseAbility::StarValue(const std::vector<float>& table) const {
    const int index = StarIndex(table.size());
    return index < 0 ? 0.0f : table[static_cast<std::size_t>(index)];
}

int BaseAbility::StarValue(const std::vector<int>& table) const {
    const int index = StarIndex(table.size());
    return index < 0 ? 0 : table[static_cast<std::size_t>(index)];
}

void BaseAbility::StartTriggered(CharacterBase& owner) {
    // Neither CanUse nor ManaCost is consulted on this path; a triggered ability goes straight to
    // Activate.
    Activate(owner, Engine::CancellationToken::None()).Forget(owner);
}

// Takes the character the event reports, where the other handlers use the stored owner.
void BaseAbility::_Activate(CharacterBase& dying) { StartTriggered(dying); }

void BaseAbility::OnRoundStart(int, const RoundData&) {
    if (CharacterBase* owner = character.Get()) StartTriggered(*owner);
}

void BaseAbility::OnRoundEnd(int, const RoundData&) {
    if (CharacterBase* owner = character.Get()) StartTriggered(*owner);
}

void BaseAbility::OnCombatStart() {
    if (CharacterBase* owner = character.Get()) StartTriggered(*owner);
}

void BaseAbility::OnCombatEnd(bool) {
    if (CharacterBase* owner = character.Get()) StartTriggered(*owner);
}

std::string BaseAbility::ReplaceValue(const std::string& text, std::string_view placeholder, float value,
                                      std::string_view wrapper) {
    if (text.empty()) return text;
    std::string shown(wrapper);
    const std::string number = Engine::NumberFormat::FormatFloat(value);
    if (const std::size_t at = shown.find("{0}"); at != std::string::npos) shown.replace(at, 3, number);
    std::string result = text;
    // The search resumes behind the inserted text, so a placeholder inside it is not replaced
    // again.
    for (std::size_t at = result.find(placeholder); at != std::string::npos;
         at = result.find(placeholder, at + shown.size()))
        result.replace(at, placeholder.size(), shown);
    return result;
}

std::string BaseAbility::FullText(const std::exception& error) {
    return DemangledName(error) + ": " + error.what();
}

void BaseAbility::LogActivationError(const std::string& prefix, const std::exception& error) {
    Engine::Log::Error(prefix + FullText(error));
}

void BaseAbility::LogActivationError(const std::string& prefix, std::string_view what) {
    Engine::Log::Error(prefix + std::string(what));
}

void BaseAbility::Load(Engine::AssetReader& reader, const ConfigDatabase& database) {
    reader.Required("AbilityId", AbilityId);
    if (AbilityId.empty()) reader.Fail("AbilityId", "must not be empty");
    reader.Optional("Name", Name);
    reader.Optional("Description", Description);
    reader.Optional("Icon", Icon);
    reader.Optional("Background", Background);
    reader.Required("IsActive", IsActive);
    reader.Optional("ManaCost", ManaCost);
    // Emptied first so that a repeated Load replaces the entries instead of appending to them.
    CharacterStarStatModifiers.clear();
    reader.OptionalObjects("CharacterStarStatModifiers", Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& entry, std::size_t) {
        AbilityStatModifiers level;
        entry.Objects("StatModifiers", Engine::ListRule::AllowEmpty, [&](Engine::AssetReader& modifier, std::size_t) {
            StatModifier loaded;
            StatModifier::Load(modifier, loaded);
            level.StatModifiers.push_back(std::move(loaded));
        });
        CharacterStarStatModifiers.push_back(std::move(level));
    });
    reader.Optional("TriggerType", TriggerType);
    std::vector<std::vector<int>> cells;
    reader.Optional("effectingPositions", cells);
    effectingPositions.clear();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // An entry of [1, 0, -1] is accepted as an offset; [1, 0] is refused with its index in the
        // list.
        if (cells[i].size() != 3) reader.FailAt("effectingPositions", i, "must be a cell offset [x, y, z]");
        effectingPositions.push_back({cells[i][0], cells[i][1], cells[i][2]});
    }
    // Runs last, so a kind's LoadFields can rely on the common fields above.
    LoadFields(reader, database);
}

void BaseAbility::LoadFields(Engine::AssetReader&, const ConfigDatabase&) {}

} // namespace Quellor::Game

#include "game/battle/DamageData.h"

#include "engine/text/Format.h"
#include "game/content/StatIds.h"

namespace Quellor::Game {

namespace {

float StatValue(const CharacterStats& stats, std::string_view id) {
    const Stat* stat = stats.GetStatById(id);
    return stat == nullptr ? 0.0f : stat->Value();
}

std::string_view DamageStatId(DamageType type) {
    return type == DamageType::Magical ? StatIds::MagicalDamage : StatIds::PhysycalDamage;
}

} // namespace

const char* DamageTypeName(DamageType type) {
    switch (type) {
    case DamageType::Physical: return "Physical";
    case DamageType::Magical: return "Magical";
    case DamageType::Auto: return "Auto";
    }
    return "Physical";
}

DamageData::DamageData(DamageType damageType, const CharacterStats& stats) { Init(damageType, stats); }

DamageData::DamageData(DamageType damageType, const CharacterStats& stats,
                       const std::vector<StatModifier>& statModifiers) {
    Init(damageType, stats);
    for (const StatModifier& modifier : statModifiers) ApplyModifier(modifier);
}

DamageData::DamageData(DamageType damageType, const CharacterStats& stats,
                       const std::vector<std::shared_ptr<StatModifier>>& statModifiers) {
    Init(damageType, stats);
    for (const auto& modifier : statModifiers)
        if (modifier) ApplyModifier(*modifier);
}

void DamageData::Init(DamageType damageType, const CharacterStats& stats) {
    Init(damageType, stats, Engine::Random::Gameplay());
}

void DamageData::Init(DamageType damageType, const CharacterStats& stats, Engine::RandomStream& random) {
    const float physical = StatValue(stats, StatIds::PhysycalDamage);
    const float magical = StatValue(stats, StatIds::MagicalDamage);
    if (damageType == DamageType::Auto) damageType = physical < magical ? DamageType::Magical : DamageType::Physical;
    type = damageType;
    amount = type == DamageType::Magical ? magical : physical;

    const float roll = random.Value();
    isCrit = roll < StatValue(stats, StatIds::CriticalChange) / 100.0f;
    if (isCrit) amount *= (StatValue(stats, StatIds::CriticalPower) + 100.0f) / 100.0f;
}

void DamageData::ApplyModifier(const StatModifier& modifier) {
    if (modifier.Id == DamageStatId(type)) amount = modifier.Modify(amount);
}

std::string DamageData::ToString() const {
    return Engine::Format("Type:{0}, Amount:{1}, Crit:{2}", DamageTypeName(type), amount, isCrit);
}

} // namespace Quellor::Game

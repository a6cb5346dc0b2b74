/*
 * Keeps the one table behind both the id list and the membership test, so a new id constant counts
 * as a stat only once it is entered here as well.
 */
#include "game/content/StatIds.h"

#include <algorithm>
#include <array>

namespace Quellor::Game {

namespace {

constexpr std::array<std::string_view, 13> AllStatIds = {
    StatIds::MaxHealth,      StatIds::HealthRegen,   StatIds::MaxMana,    StatIds::ManaRegen, StatIds::PhysycalDamage,
    StatIds::MagicalDamage,  StatIds::Armor,         StatIds::MagicArmor, StatIds::MoveSpeed, StatIds::AttackSpeed,
    StatIds::CriticalChange, StatIds::CriticalPower, StatIds::Range,
};

} // namespace

std::vector<std::string> StatIds::GetStatIds() {
    return {AllStatIds.begin(), AllStatIds.end()};
}

bool StatIds::IsStatId(std::string_view id) {
    // The match is exact, including case.
    return std::find(AllStatIds.begin(), AllStatIds.end(), id) != AllStatIds.end();
}

} // namespace Quellor::Game

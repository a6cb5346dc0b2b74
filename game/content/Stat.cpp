/*
 * Folds the keyed modifiers over InitialValue on each read, so nothing is cached and no change has
 * to be announced. Both AddModifier overloads ask the list for the key first and update the stored
 * object in place, handing the list an object only for a new key.
 */
#include "game/content/Stat.h"

#include <utility>

#include "engine/text/Format.h"
#include "engine/json/AssetReader.h"
#include "game/content/StatIds.h"

namespace Quellor::Game {

Stat::Stat(std::string id, float initialVal) : Id(std::move(id)), InitialValue(initialVal) {}

float Stat::CalculateStatValue() const {
    float value = InitialValue;
    // Order matters: from 100, (+10, x2) then (+5, x0) gives 220 and then 225, while the reverse
    // order gives 105 and then 230.
    ModifierList.ForEach([&](const std::string&, const StatModifier& modifier) { value = modifier.Modify(value); });
    return value;
}

void Stat::AddModifier(const std::string& key, std::shared_ptr<StatModifier> statModifier) {
    // A null is dropped before the lookup, so it neither disturbs an existing key nor reaches the
    // assert in the list's Add.
    if (statModifier == nullptr) return;
    if (StatModifier* stored = ModifierList.Find(key)) {
        // Whoever shares the stored object sees these new values too.
        stored->AddValue = statModifier->AddValue;
        stored->MultValue = statModifier->MultValue;
        return;
    }
    ModifierList.Add(key, std::move(statModifier));
}

void Stat::AddModifier(const std::string& key, const StatModifier& statModifier) {
    if (StatModifier* stored = ModifierList.Find(key)) {
        stored->AddValue = statModifier.AddValue;
        stored->MultValue = statModifier.MultValue;
        return;
    }
    ModifierList.Add(key, std::make_shared<StatModifier>(statModifier));
}

void Stat::RemoveModifier(const std::string& key) {
    ModifierList.Remove(key);
}

std::string Stat::ToString() const {
    return Engine::ToString(Value(), "F1");
}

std::vector<std::string> Stat::GetStatIds() const {
    return StatIds::GetStatIds();
}

void Stat::Load(Engine::AssetReader& reader, Stat& out) {
    reader.Required("Id", out.Id);
    if (!StatIds::IsStatId(out.Id)) reader.Fail("Id", "unknown stat id '" + out.Id + "'");
    reader.Required("InitialValue", out.InitialValue);
}

} // namespace Quellor::Game

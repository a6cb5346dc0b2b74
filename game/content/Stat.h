#pragma once
// One named stat of a character: a base value and keyed modifiers. The value is computed on every
// read, so a change to a stored modifier object shows at once.
#include <memory>
#include <string>
#include <vector>

#include "game/content/StatModifier.h"
#include "game/content/StatModifierList.h"

namespace Engine {
class AssetReader;
}

namespace Quellor::Game {

class Stat {
public:
    std::string Id;
    float InitialValue = 0.0f;
    StatModifierList ModifierList;

    Stat() = default;
    Stat(std::string id, float initialVal);

    // InitialValue with each modifier applied in slot order; no rounding, clamping or bound.
    float Value() const { return CalculateStatValue(); }
    float CalculateStatValue() const;

    // A new key stores the given object itself; an existing key copies AddValue and MultValue into
    // the stored object, which keeps its Id and its slot.
    void AddModifier(const std::string& key, std::shared_ptr<StatModifier> statModifier);
    // The same for a modifier held by value: a new key stores a copy of it.
    void AddModifier(const std::string& key, const StatModifier& statModifier);
    // An absent key is no error.
    void RemoveModifier(const std::string& key);

    // The value with one decimal ("120.0").
    std::string ToString() const;
    std::vector<std::string> GetStatIds() const;

    // Reads {"Id", "InitialValue"}: definition assets carry no modifiers.
    static void Load(Engine::AssetReader& reader, Stat& out);
};

} // namespace Quellor::Game

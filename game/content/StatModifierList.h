#pragma once
// The keyed modifiers of one stat, kept in slots: a new key takes the most recently vacated slot,
// else a new one at the end, and replacing a key's values keeps its slot. Slot order is the order
// in which a stat applies its modifiers, and each one multiplies everything before it.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/StatModifier.h"

namespace Quellor::Game {

class StatModifierList {
public:
    // The modifier stored under the key, or null.
    StatModifier* Find(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    // Stores the object itself (shared, not copied) under a new key. Returns false, storing
    // nothing, when the key is taken.
    bool Add(const std::string& key, std::shared_ptr<StatModifier> modifier);
    bool Remove(std::string_view key);
    std::size_t Count() const { return count; }

    // Visits the modifiers in slot order.
    template <class F>
    void ForEach(F&& visit) const {
        for (const Slot& slot : slots)
            if (slot.modifier) visit(slot.key, *slot.modifier);
    }

private:
    struct Slot {
        std::string key;
        std::shared_ptr<StatModifier> modifier; // null while the slot is vacant
    };
    std::vector<Slot> slots;
    std::vector<std::size_t> vacant; // most recently vacated last
    std::size_t count = 0;
};

} // namespace Quellor::Game

/*
 * Keeps shared modifiers under unique keys in slots that are emptied rather than erased, so
 * removing one leaves the others' order alone. The slot total is count plus the size of vacant.
 */
#include "game/content/StatModifierList.h"

#include <cassert>
#include <utility>

namespace Quellor::Game {

StatModifier* StatModifierList::Find(std::string_view key) const {
    for (const Slot& slot : slots)
        if (slot.modifier && slot.key == key) return slot.modifier.get();
    return nullptr;
}

bool StatModifierList::Add(const std::string& key, std::shared_ptr<StatModifier> modifier) {
    assert(modifier != nullptr);
    if (Find(key) != nullptr) return false;
    if (!vacant.empty()) {
        // After slots 1 and then 0 are vacated, the next new key takes slot 0 and is applied
        // first.
        Slot& slot = slots[vacant.back()];
        vacant.pop_back();
        slot.key = key;
        slot.modifier = std::move(modifier);
    } else {
        slots.push_back(Slot{key, std::move(modifier)});
    }
    ++count;
    return true;
}

bool StatModifierList::Remove(std::string_view key) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        if (!slot.modifier || slot.key != key) continue;
        slot.modifier.reset();
        slot.key.clear();
        vacant.push_back(i);
        --count;
        return true;
    }
    return false;
}

} // namespace Quellor::Game

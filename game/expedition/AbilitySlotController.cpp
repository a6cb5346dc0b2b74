/*
 * Matches a row of icon slots to a list of abilities. Setup drops dead slots, creates or destroys
 * slots at the end of the row until the numbers agree, then binds slot i to ability i. AddSlot
 * appends a ready-made slot and its ability instead, and the next Setup treats that slot like the
 * others.
 */
#include "game/expedition/AbilitySlotController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "game/battle/abilities/AbilitySystem.h"

namespace Quellor::Game {

void AbilitySlotController::Setup(const std::vector<const BaseAbility*>& abilites, CharacterBase* character) {
    abilities = abilites;
    Engine::RectTransform* parent = abilitiesParent.Get();
    // Without a parent the new list is stored but the existing icons stay as they were.
    if (parent == nullptr) return;
    parent->gameObject().SetActive(!abilities.empty());
    // Slots whose objects went with something else are dropped first.
    std::erase_if(abilitySlotUIs, [](const Engine::Handle<AbilitySlotUI>& slot) { return !slot; });

    const AbilitySystem* system = AbilitySystem::Instance();
    // The ability system's template names come first; the built-in defaults serve when there is no
    // system.
    const std::string name =
        system != nullptr ? (inGame ? system->AbilitySlotPrefab() : system->AbilitySlotBigPrefab())
                          : (inGame ? AbilitySystem::DefaultAbilitySlotPrefab : AbilitySystem::DefaultAbilitySlotBigPrefab);
    while (abilitySlotUIs.size() < abilities.size()) {
        const Engine::PrefabRef prefab = Engine::Prefabs::Find(name);
        AbilitySlotUI* slot = prefab ? prefab->Instantiate(parent).GetComponent<AbilitySlotUI>() : nullptr;
        if (slot == nullptr) {
            Engine::Log::Error("AbilitySlotController: no ability slot template '" + name + "'");
            // Retrying would fail the same way and never end. The row is then shorter than the
            // list, which the last loop allows for by counting slots.
            break;
        }
        abilitySlotUIs.emplace_back(slot);
    }
    while (abilitySlotUIs.size() > abilities.size()) {
        if (AbilitySlotUI* last = abilitySlotUIs.back().Get()) {
            // Hidden first, so the icon is out of sight even while its destruction is only
            // requested.
            last->gameObject().SetActive(false);
            Engine::Destroy(&last->gameObject());
        }
        abilitySlotUIs.pop_back();
    }
    // Slots are reused by position, so each is bound again even if only one ability changed.
    for (std::size_t i = 0; i < abilitySlotUIs.size(); ++i) abilitySlotUIs[i]->Setup(abilities[i], character);
}

void AbilitySlotController::AddSlot(AbilitySlotUI& abilitySlot) {
    if (Engine::RectTransform* parent = abilitiesParent.Get()) {
        abilitySlot.transform().SetParent(parent, false);
        abilitySlot.transform().SetAsLastSibling();
    }
    abilitySlotUIs.emplace_back(&abilitySlot);
    abilities.push_back(abilitySlot.AbilityData());
}

} // namespace Quellor::Game

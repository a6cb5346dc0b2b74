/*
 * The tutorial waits for an item in the inventory, then reopens the shop and shows a drag from the
 * first slot to the first suitable hero. Giving any item ends it through the subscription, and a
 * missing slot, hero or hand ends it at once. Each step asks for the inventory singleton again, so
 * no pointer to it is kept between steps.
 */
#include "game/tutorials/ItemTutorial.h"

#include "engine/ui/RectTransformUtility.h"
#include "game/battle/CharacterBase.h"
#include "game/expedition/GameUIController.h"
#include "game/expedition/ItemInventory.h"
#include "game/expedition/ItemSlotUI.h"
#include "game/menu/GameTutorialHand.h"

namespace Quellor::Game {

std::unique_ptr<BaseGameTutorial> ItemTutorial::Clone() const {
    auto copy = std::make_unique<ItemTutorial>();
    CopyTo(*copy);
    copy->itemDialog = itemDialog;
    return copy;
}

bool ItemTutorial::CanStartTutorial() const {
    const ItemInventory* inventory = ItemInventory::Instance();
    // Only the item is checked here; whether a hero can take it is settled in PointAtTarget.
    return inventory != nullptr && !inventory->ItemSlots().empty();
}

Engine::Subscription ItemTutorial::ListenForCompletion() {
    ItemInventory* inventory = ItemInventory::Instance();
    if (inventory == nullptr) return {};
    return inventory->OnItemGivenToCharacter.Subscribe([this](ItemSlotUI&) { OnTutorialCompleted(); });
}

void ItemTutorial::PointAtTarget() {
    const ItemInventory* inventory = ItemInventory::Instance();
    // A missing inventory becomes an empty list, so the single test below covers that case as
    // well.
    const std::vector<ItemSlotUI*> slots = inventory != nullptr ? inventory->ItemSlots() : std::vector<ItemSlotUI*>{};
    const std::vector<CharacterBase*> heroes =
        inventory != nullptr ? inventory->GetCharactersWithItemRoles() : std::vector<CharacterBase*>{};
    GameUIController* screens = GameUIController::Instance();
    GameTutorialHand* hand = screens != nullptr ? screens->GameTutorialHand() : nullptr;
    if (slots.empty() || slots[0] == nullptr || heroes.empty() || heroes[0] == nullptr || hand == nullptr) {
        OnTutorialCompleted();
        return;
    }
    // The item waits in the shop's bar, so the shop comes back for the drag; hidden, the item
    // could never be given and the tutorial would keep the shop closed for good.
    screens->canOpenShop = true;
    // Runs after canOpenShop is set, so the screens are set up with the shop allowed.
    screens->SetupUIs();
    // Read after the screens are back. The start is passed as a screen point with z 0, while the
    // hero is passed as a transform.
    const Engine::Vector2 from = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, slots[0]->transform().position());
    hand->Setup(Engine::Vector3(from.x, from.y, 0.0f), heroes[0]->transform());
}

} // namespace Quellor::Game

/*
 * Creates the row with a centred horizontal layout, 18 between neighbours, and attaches a
 * controller that gets the row itself as the parent for its cards along with the two templates.
 */
#include "game/mainmenu/BuildChestCardsRow.h"

#include "engine/core/Core.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/mainmenu/ChestCardsController.h"
#include "game/mainmenu/ProgressionWidgets.h"
#include "game/mainmenu/ProgressionUITemplates.h"
#include "game/menu/UiKit.h"

namespace Quellor::Game {

ChestCardsController& BuildChestCardsRow(Engine::Transform& parent) {
    // Comes first because the two Find calls below look up templates registered here.
    ProgressionUITemplates::RegisterAll();
    Engine::RectTransform& row = ProgressionWidgets::MakeRect("ChestCards", &parent, {0.5f, 0.5f}, {0, 0}, {516, 210});
    UiKit::Row(row.gameObject(), 18, Engine::TextAnchor::MiddleCenter);
    auto& controller = row.gameObject().AddComponent<ChestCardsController>();
    controller.chestCardsParent = &row;
    controller.chestCardTemplate = Engine::Prefabs::Find(ProgressionUITemplates::ChestCard);
    controller.chestSlotTemplate = Engine::Prefabs::Find(ProgressionUITemplates::ChestSlot);
    return controller;
}

} // namespace Quellor::Game

#include "game/mainmenu/BuildChestCardsRow.h"

#include "engine/core/Core.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/mainmenu/ChestCardsController.h"
#include "game/mainmenu/ProgressionWidgets.h"
#include "game/mainmenu/ProgressionUITemplates.h"

namespace Quellor::Game {

ChestCardsController& BuildChestCardsRow(Engine::Transform& parent) {
    ProgressionUITemplates::RegisterAll();
    Engine::RectTransform& row = ProgressionWidgets::MakeRect("ChestCards", &parent, {0.5f, 0.5f}, {0, 0}, {516, 210});
    auto& layout = row.gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(18);
    layout.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    auto& controller = row.gameObject().AddComponent<ChestCardsController>();
    controller.chestCardsParent = &row;
    controller.chestCardTemplate = Engine::Prefabs::Find(ProgressionUITemplates::ChestCard);
    controller.chestSlotTemplate = Engine::Prefabs::Find(ProgressionUITemplates::ChestSlot);
    return controller;
}

} // namespace Quellor::Game

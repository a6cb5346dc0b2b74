#include "game/expedition/ItemTooltip.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/content/ItemData.h"
#include "game/expedition/StatUI.h"

namespace Quellor::Game {

void ItemTooltip::Setup(const ItemData& data) {
    if (Engine::Image* icon = iconImage.Get()) {
        const bool hasIcon = !data.icon.empty();
        icon->SetSprite(data.icon);
        icon->gameObject().SetActive(hasIcon);
        if (Engine::Transform* frame = icon->transform().parent(); frame != nullptr && frame != &transform())
            frame->gameObject().SetActive(hasIcon);
    }
    if (Engine::Text* text = title.Get()) {
        text->SetText(data.name);
        text->gameObject().SetActive(data.name.find_first_not_of(" \t\r\n") != std::string::npos);
    }
    if (Engine::Text* text = description.Get()) {
        text->SetText(data.description);
        text->SetWordWrap(true);
        text->SetOverflowMode(Engine::TextOverflow::Overflow);
    }
    if (!statUI) return;
    // The rows live and die with the view.
    for (const StatModifier& modifier : data.statModifiers)
        if (auto* row = statUI->Instantiate(&transform()).GetComponent<StatUI>()) row->Setup(modifier);
}

} // namespace Quellor::Game

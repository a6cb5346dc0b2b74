#include "game/mainmenu/UpdateLogItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Quellor::Game {

void UpdateLogItem::Setup(const NewsItemData& data) {
    if (Engine::Text* text = titleText.Get()) text->SetText(data.title);
    if (Engine::Text* text = descriptionText.Get()) text->SetText(data.description);
    if (Engine::Text* text = dateText.Get()) text->SetText(data.date);
    if (Engine::Image* background = tagBackground.Get()) {
        const bool hasTag = !data.tag.empty();
        background->gameObject().SetActive(hasTag);
        if (hasTag) {
            if (Engine::Text* text = tagText.Get()) text->SetText(data.tag);
            background->SetColor(data.color);
        }
    }
    if (Engine::RectTransform* rect = Engine::RectTransform::Of(gameObject()))
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

} // namespace Quellor::Game

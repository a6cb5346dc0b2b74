#include "game/mainmenu/TabPanelUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

namespace {

Engine::Image* ImageOf(BaseButton* tab) {
    Engine::Button* button = tab != nullptr ? tab->Button() : nullptr;
    if (button == nullptr) return nullptr;
    if (auto* image = dynamic_cast<Engine::Image*>(button->targetGraphic.Get())) return image;
    return button->GetComponent<Engine::Image>();
}

} // namespace

void TabPanelUI::OnTabButtonClick(BaseButton* baseButton) {
    for (const auto& tab : tabs)
        if (Engine::Image* image = ImageOf(tab.Get())) image->SetSprite(passiveTabSprite);
    if (Engine::Image* image = ImageOf(baseButton)) image->SetSprite(activeTabSprite);
}

} // namespace Quellor::Game

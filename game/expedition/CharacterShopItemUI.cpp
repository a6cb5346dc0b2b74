/*
 * Fills a shop card from its offer and turns a long press on it into a short preview window. Setup
 * keeps the offer under its hero type, and OnHold reads it from there to know whom to show. Hold
 * and release share no pointer to the sheet: both ask the window service about the same window id,
 * so the release finds whatever sheet is open under it.
 */
#include "game/expedition/CharacterShopItemUI.h"

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/ui/Image.h"
#include "game/content/CharacterData.h"
#include "game/content/CharacterDatas.h"
#include "game/expedition/CharacterSheetUI.h"
#include "game/progression/CharacterSystem.h"

namespace Quellor::Game {

void CharacterShopItemUI::Setup(std::shared_ptr<ShopItemData> data) {
    ShopItemUI::Setup(data);
    // The cast gives null for an offer of another kind; hero and sprite then come out null too,
    // and the icon is switched off below.
    characterShopItemData = std::dynamic_pointer_cast<CharacterShopItemData>(data);
    Engine::Image* image = roleIcon.Get();
    if (image == nullptr) return;
    const CharacterSystem* collection = CharacterSystem::Instance();
    const CharacterDatas* list = collection != nullptr ? collection->CharacterDatas() : nullptr;
    const CharacterData* hero = characterShopItemData ? characterShopItemData->characterData : nullptr;
    const std::string* sprite = list != nullptr && hero != nullptr ? list->GetRoleIcon(hero->characterRole) : nullptr;
    // Set in both directions, so a card given a new offer can lose or regain its icon.
    image->SetEnabled(sprite != nullptr);
    if (sprite != nullptr) image->SetSprite(*sprite);
}

void CharacterShopItemUI::OnHold() {
    ShopItemUI::OnHold();
    auto* windows = Tovane::BaseServices::TovaneServices::WindowService();
    Tovane::BaseServices::Windows::Window* open = nullptr;
    // A selected board hero's sheet is not replaced by a preview.
    if (windows == nullptr || windows->IsWindowOpen(CharacterSheetUI::WindowId, open)) return;
    const CharacterData* hero = characterShopItemData ? characterShopItemData->characterData : nullptr;
    CharacterSheetUI* sheet = windows->Create<CharacterSheetUI>(CharacterSheetUI::WindowId);
    if (sheet == nullptr) return;
    // The handle tells whether the sheet still exists after Show; the raw pointer could not.
    Engine::Handle<CharacterSheetUI> made(sheet);
    sheet->Show();
    if (made && hero != nullptr) sheet->Setup(*hero);
}

void CharacterShopItemUI::OnPointerUp(Engine::PointerEventData& data) {
    ShopItemUI::OnPointerUp(data);
    auto* windows = Tovane::BaseServices::TovaneServices::WindowService();
    Tovane::BaseServices::Windows::Window* sheet = nullptr;
    if (windows != nullptr && windows->IsWindowOpen(CharacterSheetUI::WindowId, sheet)) windows->Close(sheet);
}

} // namespace Quellor::Game

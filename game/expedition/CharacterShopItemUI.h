#pragma once
// A hero offer of the shop: the card with the hero's role icon. A hold previews the hero in the
// character sheet window (unless a board hero's sheet is open); any release closes an open
// character sheet, so a sheet never stays over the shop after a press on an offer.
#include "game/expedition/ShopItemUI.h"

namespace Quellor::Game {

class CharacterData;

class CharacterShopItemUI : public ShopItemUI {
public:
    class CharacterShopItemData : public ShopItemData {
    public:
        const CharacterData* characterData = nullptr;
    };

    // Set by the card's template.
    Engine::Handle<Engine::Image> roleIcon;

    // Null when the card shows an offer of another kind.
    const CharacterShopItemData* GetCharacterShopItemData() const { return characterShopItemData.get(); }

    void Setup(std::shared_ptr<ShopItemData> data) override;
    void OnHold() override;
    void OnPointerUp(Engine::PointerEventData& data) override;

private:
    std::shared_ptr<CharacterShopItemData> characterShopItemData;
};

} // namespace Quellor::Game

/*
 * Lets the base card set itself up, then looks up the hero named by the product's SubType and puts
 * that hero's picture and name over the base content.
 */
#include "game/mainmenu/CharacterStoreCard.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/CharacterData.h"
#include "game/progression/CharacterSystem.h"

namespace Quellor::Game {

void CharacterStoreCard::Init(const StoreData& storeData) {
    // The code below reads data rather than the parameter, so the base call has to come first.
    StoreCard::Init(storeData);
    const CharacterSystem* characters = CharacterSystem::Instance();
    const CharacterData* hero = characters != nullptr && data.SubType ? characters->GetCharacterDataById(*data.SubType) : nullptr;
    // A missing system, an absent SubType and an unknown id all end here; the label then uses the
    // product's own title.
    if (hero == nullptr) {
        Engine::Log::Warning("Store: no hero '" + data.SubType.value_or("") + "' for a hero card");
        if (Engine::Text* name = nameText.Get()) name->SetText(Engine::Format("{0} x{1}", data.Title, data.Amount));
        return;
    }
    if (Engine::Image* item = itemImage.Get()) item->SetSprite(hero->icon);
    if (Engine::Text* name = nameText.Get()) name->SetText(Engine::Format("{0} x{1}", hero->name, data.Amount));
}

} // namespace Quellor::Game

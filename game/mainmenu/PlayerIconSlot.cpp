/*
 * Ties one icon id to a button: Init stores the id and draws its sprite, a click passes the id to
 * the profile service, and both compare it with the profile's icon to show or hide the frame.
 */
#include "game/mainmenu/PlayerIconSlot.h"

#include "engine/core/GameObject.h"
#include "game/online/PlayerDataService.h"

namespace Quellor::Game {

void PlayerIconSlot::Init(const std::string& id) {
    iconId = id;
    // Needs iconId to be set first, since the frame depends on comparing it with the profile.
    UpdateFrame();
    PlayerDataService* profiles = PlayerDataService::Instance();
    if (profiles == nullptr || profiles->PlayerIcons == nullptr) return;
    if (const PlayerIcons::PlayerIconData* entry = profiles->PlayerIcons->GetPlayerIcon(id))
        if (Engine::Image* image = icon.Get()) image->SetSprite(entry->Icon);
}

void PlayerIconSlot::BaseOnClick() {
    BaseButton::BaseOnClick();
    PlayerDataService* profiles = PlayerDataService::Instance();
    if (profiles != nullptr && profiles->PlayerData() != nullptr) profiles->UpdateIcon(iconId);
    // Runs after UpdateIcon so that the comparison reads the profile as that call left it.
    UpdateFrame();
}

void PlayerIconSlot::UpdateFrame() {
    Engine::Image* frame = selectedFrame.Get();
    if (frame == nullptr) return;
    PlayerDataService* profiles = PlayerDataService::Instance();
    const PlayerData* profile = profiles != nullptr ? profiles->PlayerData() : nullptr;
    frame->gameObject().SetActive(profile != nullptr && profile->PlayerIcon == iconId);
}

} // namespace Quellor::Game

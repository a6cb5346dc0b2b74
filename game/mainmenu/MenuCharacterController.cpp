/*
 * Keeps at most one model under characterParent. The old one is destroyed first, even when the new
 * hero can't be shown, so null data clears the stage.
 */
#include "game/mainmenu/MenuCharacterController.h"

#include "engine/core/Core.h"
#include "game/content/CharacterData.h"

namespace Quellor::Game {

void MenuCharacterController::ShowCharacter(const CharacterData* data) {
    if (Engine::GameObject* shown = currentCharacter.Get()) Engine::Destroy(shown);
    currentCharacter = nullptr;
    // Without a stage there is nowhere to show a model.
    if (data == nullptr || characterParent.Get() == nullptr || data->meshPrefab.empty() ||
        !Engine::Prefabs::Has(data->meshPrefab))
        return;
    // Has was checked above, so Find has a template to give.
    Engine::GameObject& model = Engine::Prefabs::Find(data->meshPrefab)->Instantiate(characterParent.Get());
    model.transform().SetRotation(Engine::Quaternion::Euler(0, ModelYaw, 0));
    currentCharacter = &model;
}

} // namespace Quellor::Game

/*
 * Fills the engine's scene registry in one pass, together with the prefab templates and the
 * characters' animations. Nothing is built here: each call only hands over builders or data for
 * later use, so it has to run before the first scene is loaded. The animations must go in ahead of
 * the character templates.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "game/battle/CharacterPrefabs.h"
#include "game/mainmenu/MenuWindowPrefabs.h"
#include "game/expedition/CharacterSheetPrefabs.h"
#include "game/expedition/ItemDetailPrefabs.h"
#include "game/expedition/TooltipPrefabs.h"
#include "game/mainmenu/MenuScene.h"
#include "game/mainmenu/ProgressionUITemplates.h"
#include "game/scenes/BaseScene.h"
#include "game/scenes/BattleEffects.h"
#include "game/scenes/FightScene.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/ProgressionTestScene.h"
#include "game/scenes/StoreTestScene.h"
#include "game/scenes/TestScene.h"

namespace Quellor::Game {

void GameScenes::RegisterAll() {
    Engine::SceneManager::Register(BaseSceneIndex, "Base", BuildBaseScene);
    TestScene::Register();
    // The characters' models name their animator controllers, so those load before any template.
    CharacterPrefabs::LoadAnimations();
    CharacterPrefabs::RegisterAll();
    BattleEffects::RegisterTemplates();
    TooltipPrefabs::RegisterAll();
    CharacterSheetPrefabs::Register();
    ItemDetailPrefabs::Register();
    FightScene::Register();
    MenuWindowPrefabs::RegisterAll();
    GameScene::Register();
    MenuScene::Register();
    ProgressionUITemplates::RegisterAll();
    ProgressionTestScene::Register();
    StoreTestScene::Register();
}

// The match is exact, so an unknown or empty name gives false, as does every scene other than the
// fight.
bool GameScenes::EndsByItself(const std::string& sceneName) { return sceneName == FightScene::SceneName; }

} // namespace Quellor::Game

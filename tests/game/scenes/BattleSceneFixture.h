#pragma once
// The battle scene entered as the game enters it (the base scene's services open the first
// level), once the run has placed its starting heroes; and the tooltip controllers on a canvas
// of their own after a board input controller, so the character tooltip follows its selections.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/expedition/CharacterTooltipController.h"
#include "game/expedition/GameInputController.h"
#include "game/expedition/GameUIController.h"
#include "game/expedition/TooltipController.h"
#include "game/expedition/TooltipPrefabs.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"
#include "BaseScripts/Runtime/SaveService/EncryptedSaveHandler.h"
#include "BaseScripts/Runtime/SaveService/SaveFileKey.h"
#include "game/tutorials/BaseGameTutorial.h"
#include "game/tutorials/GameTutorialAssets.h"
#include "game/tutorials/GameTutorialManagerEntity.h"
#include "game/tutorials/VideoTutorialController.h"

namespace GameTests {

struct TooltipStage {
    Quellor::Game::GameInputController* board = nullptr;
    Quellor::Game::TooltipController* tooltips = nullptr;
    Quellor::Game::CharacterTooltipController* characterTooltips = nullptr;

    // The battle scene's own board input and item tooltips, with the compact character tooltip
    // on a canvas of its own in place of the sheet the screen switcher would open.
    static TooltipStage Build() {
        TooltipStage stage;
        if (auto* screens = Quellor::Game::GameUIController::Instance()) Engine::DestroyImmediate(screens);
        stage.board = Engine::FindObjectOfType<Quellor::Game::GameInputController>();
        if (stage.board == nullptr)
            stage.board = &Engine::GameObject::Create("Board input").AddComponent<Quellor::Game::GameInputController>();
        auto& canvasObject = Engine::GameObject::Create<Engine::RectTransform>("TooltipCanvas");
        canvasObject.AddComponent<Engine::Canvas>().sortingOrder = 20;
        canvasObject.AddComponent<Engine::CanvasScaler>().referenceResolution = {540, 960};
        if (Quellor::Game::TooltipController::Instance() == nullptr)
            Quellor::Game::TooltipPrefabs::BuildControllers(canvasObject.transform());
        else
            Quellor::Game::TooltipPrefabs::BuildCharacterTooltips(canvasObject.transform());
        stage.characterTooltips = canvasObject.GetComponentInChildren<Quellor::Game::CharacterTooltipController>(true);
        stage.tooltips = Quellor::Game::TooltipController::Instance();
        return stage;
    }
};

// The first battle's video tutorial covers the screen until it is confirmed; a player who has
// seen it has this key saved. Written before the game starts.
inline void MarkVideoTutorialSeen() {
    Tovane::BaseServices::SaveServices::EncryptedSaveHandler files(Tovane::BaseServices::SaveServices::SaveFileKey);
    files.SaveData(Quellor::Game::VideoTutorialController::VideoTutorialCompletedKey, "true");
}

// A player who has met every in-run tutorial: their ids saved as completed. Written before the
// game starts, so the shop and the board are the player's alone.
inline void MarkInRunTutorialsSeen() {
    Quellor::Game::GameTutorialManagerEntity seen;
    for (const auto& tutorial : Quellor::Game::GameTutorialAssets::LoadAsset())
        seen.completedTutorials.push_back(tutorial->TutorialId);
    Tovane::BaseServices::SaveServices::EncryptedSaveHandler files(Tovane::BaseServices::SaveServices::SaveFileKey);
    files.SaveData(Quellor::Game::GameTutorialManagerEntity::Key, seen.Serialize());
}

inline bool StartingHeroesPlaced() {
    auto* roster = Quellor::Game::GameCharacterManager::Instance();
    return roster != nullptr && !roster->LiveCharacters().empty();
}

class BattleSceneFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MarkVideoTutorialSeen();
        MarkInRunTutorialsSeen();
        Quellor::Game::GameScenes::RegisterAll();
        Engine::SceneManager::LoadScene(Quellor::Game::GameScenes::BaseSceneIndex);
        ASSERT_TRUE(RunUntil(StartingHeroesPlaced, 600));
        roster = Quellor::Game::GameCharacterManager::Instance();
        combat = Quellor::Game::CombatManager::Instance();
    }

    Quellor::Game::GameCharacterManager* roster = nullptr;
    Quellor::Game::CombatManager* combat = nullptr;
};

} // namespace GameTests

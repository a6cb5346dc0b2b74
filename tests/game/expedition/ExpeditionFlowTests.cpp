// The run's start and its switch to combat as the board sees them: the level's starting heroes
// come only with a fresh run, and the grid hides its markers for the fight.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/BoardPlane.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/GridController.h"
#include "game/content/CampaignLevelData.h"
#include "game/content/CharacterData.h"
#include "game/expedition/ExpeditionManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Quellor::Game;

class ExpeditionFlowTests : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Prefabs::Register("FlowCharacter", [](Engine::Transform* parent) -> Engine::GameObject& {
            Engine::GameObject& object = Engine::GameObject::Create("FlowCharacter", parent);
            object.AddComponent<Engine::NavMeshAgent>();
            object.AddComponent<CharacterCombatController>();
            object.AddComponent<CharacterBase>();
            return object;
        });
        hero.id = "knight";
        hero.characterPrefab = "FlowCharacter";
        hero.statsPerLevel.push_back(CharacterStats({{"max_health", 100}}));
        level.MaxHealth = 3;
        level.startingCharacters = {&hero, &hero};
    }

    // The battle scene's board and run; `startingRound` as a restorer left it (-1: nothing restored).
    void Load(int startingRound) {
        LoadTestScene([this, startingRound](Engine::Scene&) {
            auto& plane = Engine::GameObject::Create("Board").AddComponent<Engine::BoardPlane>();
            grid = &Engine::GameObject::Create("Grid").AddComponent<GridController>();
            grid->grid = &plane;
            roster = &Engine::GameObject::Create("Roster").AddComponent<GameCharacterManager>();
            expedition = &Engine::GameObject::Create("Expedition").AddComponent<ExpeditionManager>();
            expedition->levelData = &level;
            expedition->startingRound = startingRound;
        });
    }

    CharacterData hero;
    CampaignLevelData level;
    GridController* grid = nullptr;
    GameCharacterManager* roster = nullptr;
    ExpeditionManager* expedition = nullptr;
};

TEST_F(ExpeditionFlowTests, OnlyAFreshRunGetsTheLevelsLivesAndStartingHeroes) {
    struct Case {
        const char* name;
        int startingRound;
        std::size_t heroes;
        int lives;
    };
    for (const Case& c : {Case{"fresh", -1, 2, 3}, Case{"restored", 2, 0, 0}}) {
        SCOPED_TRACE(c.name);
        Load(c.startingRound);
        EXPECT_EQ(expedition->IsFreshRun(), c.startingRound < 0);
        // However long the start takes, the outcome is the run's own decision.
        StepFrames(60);
        EXPECT_EQ(roster->LiveCharacters().size(), c.heroes);
        EXPECT_EQ(expedition->PlayerHealth(), c.lives);
        for (CharacterBase* placed : roster->LiveCharacters()) EXPECT_TRUE(grid->IsValid(placed->Coordinate()));
    }
}

TEST_F(ExpeditionFlowTests, TheGridHidesForTheFightAndStopsListeningOnceDestroyed) {
    Load(2);
    StepFrames(1);
    grid->Show();
    StepSeconds(1.0);
    ASSERT_FALSE(grid->IsHidden());
    expedition->SwitchToCombat();
    EXPECT_TRUE(grid->IsHidden());

    // A destroyed grid's handlers never run again (under the sanitizer a stale one would be caught).
    Engine::Destroy(&grid->gameObject());
    StepFrames(1);
    expedition->onSwitchToCombat.Raise(0, expedition->GetRoundData());
    expedition->onRoundStart.Raise(0, expedition->GetRoundData());
    EXPECT_EQ(GridController::Instance(), nullptr);
}

} // namespace

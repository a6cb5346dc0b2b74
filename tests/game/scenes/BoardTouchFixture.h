#pragma once
// The battle scene of the first campaign level on a 540x960 portrait screen, played by scripted
// touches (and the mouse) at screen points found through the main camera, as a player would.
// The enemy side stays empty unless a test scripts one.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/Screen.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/GridController.h"
#include "game/content/CampaignLevelData.h"
#include "game/content/CharacterData.h"
#include "game/content/ConfigDatabase.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/ExpeditionSaveSystem.h"
#include "game/expedition/GameEconomyManager.h"
#include "game/expedition/GameInputController.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/scenes/BattleSceneFixture.h"
#include "tests/support/EngineFixture.h"

namespace BoardTouch {

using namespace Quellor::Game;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector3Int;

template <class Base>
class BoardTouchFixtureOn : public Base {
protected:
    using Base::RunUntil;
    using Base::StepFrames;
    using Base::StepSeconds;

    void SetUp() override {
        Base::SetUp();
        Engine::Screen::SetSize(540, 960);
        Engine::Screen::SetDpi(200); // one scaled unit per pixel
    }

    void TearDown() override {
        subscriptions = Engine::SubscriptionSet();
        input.reset();
        Base::TearDown();
        Engine::Screen::SetSize(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
        Engine::Screen::SetDpi(Engine::Screen::DefaultDpi);
    }

    // Opens the battle scene; `adjust` changes the level copy before its first round, and
    // `beforeRun` runs once the run's objects exist but before the first round starts.
    void Open(const std::function<void(CampaignLevelData&)>& adjust = {}, const std::function<void()>& beforeRun = {}) {
        GameScenes::RegisterAll();
        GameTests::MarkVideoTutorialSeen();
        GameTests::MarkInRunTutorialsSeen();
        Engine::SceneManager::LoadScene(GameScenes::BaseSceneIndex);
        ASSERT_TRUE(RunUntil([] { return ExpeditionManager::Instance() != nullptr; }, 600));
        run = ExpeditionManager::Instance();
        level = std::make_unique<CampaignLevelData>(*run->GetCurrentLevelData());
        level->possibleEnemyHeroes.clear();
        level->RoundGolds = {0};
        for (RoundData& round : level->RoundDatas) {
            round.isMonsterRound = false;
            round.enemyData.clear();
            round.shopDatas.clear();
        }
        if (adjust) adjust(*level);
        run->levelData = level.get();
        if (beforeRun) beforeRun();
        subscriptions.Add(run->onRoundStart.Subscribe([this](int, const RoundData&) { ++started; }));
        ASSERT_TRUE(RunUntil([this] { return started > 0; }, 120));
        roster = GameCharacterManager::Instance();
        combat = CombatManager::Instance();
        grid = GridController::Instance();
        board = GameInputController::Instance();
        ASSERT_NE(board, nullptr);
        input = std::make_unique<Engine::InputSystem>(&source);
        // The shop camera has settled and the starting hero stands on its cell.
        StepSeconds(2.0);
        ASSERT_EQ(roster->LiveCharacters().size(), 1u);
        subscriptions.Add(board->onCharacterSelected.Subscribe([this](CharacterBase&) { ++selected; }));
        subscriptions.Add(board->onCharacterDeselected.Subscribe([this](CharacterBase&) { ++deselected; }));
        subscriptions.Add(board->onCharacterDragged.Subscribe([this](CharacterBase&) { ++dragged; }));
        subscriptions.Add(board->onCharacterReleased.Subscribe([this](CharacterBase&) { ++released; }));
    }

    static Vector2 ScreenOf(Vector3 world) {
        const Vector3 p = Engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    Vector2 CellPoint(Vector3Int cell) const { return ScreenOf(grid->CellToWorld(cell)); }
    bool GroundUnder(Vector2 point) const {
        Engine::RaycastHit hit;
        return board->Raycast(point, board->GroundLayermask(), hit);
    }

    // Delivers what is scripted, then lets the frame's consequences settle.
    void Play() {
        for (int i = 0; i < 600 && !source.Idle(); ++i) StepFrames(1);
        StepFrames(2);
    }
    void Tap(Vector2 at) {
        source.Touch(0, at);
        source.NextFrame(2);
        source.Release(0);
        Play();
    }
    // Press, hold past the pick-up time, slide to `to` in steps, lift.
    void Drag(Vector2 from, Vector2 to) {
        Press(from);
        SlideTo(from, to);
        source.Release(0);
        Play();
    }
    void Press(Vector2 at) {
        source.Touch(0, at);
        source.NextFrame(20);
    }
    void SlideTo(Vector2 from, Vector2 to) {
        for (int step = 1; step <= 8; ++step) {
            source.Move(0, from + (to - from) * (static_cast<float>(step) / 8.0f));
            source.NextFrame();
        }
    }

    // A fight won by the heroes on the board against an empty enemy side, then the end screen's
    // continue button and the shop camera's return.
    void WinAndContinue() {
        const std::size_t before = combat->CombatResults().size();
        run->SwitchToCombat(); // the intro starts the fight when it has played
        ASSERT_TRUE(RunUntil([&] { return combat->CombatResults().size() > before && !combat->isCombat; }, 1200));
        if (run->IsGameCompleted()) return;
        const int round = started;
        run->EndRound();
        ASSERT_TRUE(RunUntil([&] { return started > round; }, 30));
        StepSeconds(2.0);
    }

    CharacterBase* Buy(const std::string& id) {
        const CharacterData* hero = ConfigDatabase::Game().FindCharacter(id);
        if (hero == nullptr) return nullptr;
        return roster->CreateCharacter(hero);
    }
    // A hero of `stars` on `cell`, placed as a restored run places it.
    CharacterBase* Place(const std::string& id, int stars, Vector3Int cell) {
        GameCharacterData record;
        record.characterId = id;
        record.starCount = stars;
        record.coordinate = cell;
        return roster->CreateCharacterWithGameCharacterData(record, true, false);
    }
    // A free player cell other than those given.
    Vector3Int FreeCell() const {
        const CellSet taken = grid->GetOccupiedCoordinates();
        for (Vector3Int cell : grid->PlayerCells())
            if (!taken.contains(cell)) return cell;
        return {};
    }

    Engine::ScriptedInputSource source;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<CampaignLevelData> level;
    ExpeditionManager* run = nullptr;
    GameCharacterManager* roster = nullptr;
    CombatManager* combat = nullptr;
    GridController* grid = nullptr;
    GameInputController* board = nullptr;
    Engine::SubscriptionSet subscriptions;
    int started = 0, selected = 0, deselected = 0, dragged = 0, released = 0;
};

using BoardTouchFixture = BoardTouchFixtureOn<TestSupport::EngineFixture>;

} // namespace BoardTouch

#pragma once
// Opens the battle scene on a level of the test's own and plays its shop phase as a player does:
// touches at the screen points of the shop's cards, buttons and item slots (read from their
// rectangles) and of the heroes on the board (read through the camera).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/content/CampaignLevelData.h"
#include "game/content/ConfigDatabase.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/GameEconomyManager.h"
#include "game/expedition/ItemInventory.h"
#include "game/expedition/ItemSlotUI.h"
#include "game/expedition/ShopItemUI.h"
#include "game/expedition/ShopUI.h"
#include "game/menu/BaseButton.h"
#include "game/progression/CharacterSystem.h"
#include "game/scenes/GameScenes.h"
#include "game/tutorials/VideoTutorialController.h"
#include "tests/game/scenes/BattleSceneFixture.h"
#include "BaseScripts/Runtime/SaveService/EncryptedSaveHandler.h"
#include "BaseScripts/Runtime/SaveService/SaveFileKey.h"

namespace ShopTests {

using namespace Quellor::Game;

inline ShopData Step(ShopType type, int count, bool oneSelection) { return {type, count, oneSelection}; }

// A round fought against one scripted goblin, so no bot is simulated through the shop steps.
inline RoundData Round(std::vector<ShopData> steps, bool closeAfter = false) {
    RoundData round;
    round.shopDatas = std::move(steps);
    round.closeShopAfterShopDatas = closeAfter;
    round.isMonsterRound = true;
    GameCharacterData goblin;
    goblin.characterId = "goblin";
    goblin.starCount = 1;
    goblin.coordinate = {1, 0, 0};
    round.enemyData = {goblin};
    return round;
}

template <class Base>
class ShopPhaseDriver : public Base {
protected:
    // The base scene, then the battle scene with `rounds`, `gold` each round and one starting
    // barbarian; the player owns only `owned`, so every hero offer is one of them.
    void Open(std::vector<RoundData> rounds, int gold, std::vector<std::string> owned = {"barbarian"}) {
        input = std::make_unique<Engine::InputSystem>(&source);
        // The first battle's video tutorial would cover the shop; these players have seen it.
        if (videoTutorialSeen) GameTests::MarkVideoTutorialSeen();
        if (inRunTutorialsSeen) GameTests::MarkInRunTutorialsSeen();
        GameScenes::RegisterAll();
        Engine::SceneManager::LoadScene(GameScenes::BaseSceneIndex);
        ASSERT_TRUE(this->RunUntil([] { return ExpeditionManager::Instance() != nullptr; }, 600));
        run = ExpeditionManager::Instance();
        level = std::make_unique<CampaignLevelData>();
        level->RoundDatas = std::move(rounds);
        level->RoundGolds = {gold};
        level->MaxHealth = 3;
        level->MaxWinCount = 3;
        level->startingCharacters = {ConfigDatabase::Game().FindCharacter("barbarian")};
        run->levelData = level.get();
        if (beforeRun) beforeRun();
        auto& levels = CharacterSystem::Instance()->GetEntity().characterLevels;
        levels.Clear();
        for (const std::string& id : owned) levels.Set(id, 1);
        ASSERT_TRUE(this->RunUntil([] { return ShopUI::Instance() != nullptr && !ShopUI::Instance()->IsHidden(); }, 120));
        shop = ShopUI::Instance();
        roster = GameCharacterManager::Instance();
        economy = GameEconomyManager::Instance();
        inventory = ItemInventory::Instance();
        // The shop camera's blend and the panel's fade are over.
        this->StepSeconds(1.5);
    }

    void TearDown() override {
        input.reset();
        Base::TearDown();
    }

    static Engine::Vector2 Centre(const Engine::Component& c) {
        const Engine::Rect r = Engine::RectTransform::Of(c.gameObject())->ScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    Engine::Vector2 ScreenPointOf(const CharacterBase& character) const {
        const Engine::Vector3 p =
            Engine::Camera::main()->WorldToScreenPoint(character.transform().position() + Engine::Vector3{0, 0.6f, 0});
        return {p.x, p.y};
    }

    void Tap(Engine::Vector2 at) {
        source.Touch(0, at);
        source.NextFrame();
        source.Release(0);
        this->StepFrames(3);
    }

    void Drag(Engine::Vector2 from, Engine::Vector2 to) {
        source.Touch(0, from);
        constexpr int Steps = 8;
        for (int i = 1; i <= Steps; ++i) {
            source.NextFrame();
            source.Move(0, from + (to - from) * (static_cast<float>(i) / Steps));
        }
        source.NextFrame();
        source.Release(0);
        this->StepFrames(Steps + 4);
    }

    std::vector<ShopItemUI*> Cards() const { return shop->ShopItemUIs(); }
    bool Shown(const BaseButton* button) const { return button != nullptr && button->gameObject().activeInHierarchy(); }

    bool videoTutorialSeen = true;
    // Likewise the tutorials of the shop phase, which would hide the shop while they talk.
    bool inRunTutorialsSeen = true;
    // Runs once the run's objects exist, before its first round starts.
    std::function<void()> beforeRun;
    Engine::ScriptedInputSource source;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<CampaignLevelData> level;
    ExpeditionManager* run = nullptr;
    ShopUI* shop = nullptr;
    GameCharacterManager* roster = nullptr;
    GameEconomyManager* economy = nullptr;
    ItemInventory* inventory = nullptr;
};

} // namespace ShopTests

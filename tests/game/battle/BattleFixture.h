#pragma once
// A headless battle scene: a fight manager, a run, a player roster, and characters made from a
// small definition whose stats each test sets.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/CombatManager.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/content/CharacterData.h"
#include "game/content/Stat.h"
#include "game/expedition/ExpeditionManager.h"
#include "tests/support/EngineFixture.h"

namespace GameTests {

class BattleFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene([](Engine::Scene&) {});
        combat = &Engine::GameObject::Create("Combat").AddComponent<Quellor::Game::CombatManager>();
        expedition = &Engine::GameObject::Create("Expedition").AddComponent<Quellor::Game::ExpeditionManager>();
        roster = &Engine::GameObject::Create("Roster").AddComponent<Quellor::Game::GameCharacterManager>();
        enemies = &Engine::GameObject::Create("Enemies").AddComponent<Quellor::Game::EnemyManager>();
        Engine::Prefabs::Register("TestCharacter", [](Engine::Transform* parent) -> Engine::GameObject& {
            Engine::GameObject& object = Engine::GameObject::Create("TestCharacter", parent);
            object.AddComponent<Engine::NavMeshAgent>().radius = 0.5f;
            object.AddComponent<Quellor::Game::CharacterCombatController>();
            object.AddComponent<Quellor::Game::CharacterBase>();
            return object;
        });
        Engine::NavMesh::SetBounds(-20, 20, -20, 20);
        StepFrames(1);
    }

    // A hero of the player roster, made by the roster's factory.
    Quellor::Game::CharacterBase& Hero(const Quellor::Game::CharacterData& data, int stars = 1,
                                       Engine::Vector3Int cell = {0, 0, 0}) {
        Quellor::Game::GameCharacterData record;
        record.characterId = data.id;
        record.starCount = stars;
        record.coordinate = cell;
        return *roster->CreateCharacterWithGameCharacterData(&data, record, true, false);
    }

    // A unit of the enemy side.
    Quellor::Game::CharacterBase& Enemy(const Quellor::Game::CharacterData& data, Engine::Vector3Int cell = {1, 0, 0}) {
        Quellor::Game::GameCharacterData record;
        record.characterId = data.id;
        record.starCount = 1;
        record.coordinate = cell;
        return *enemies->PlaceCharacter(&data, record);
    }

    // A definition with the given level-1 stats; the test keeps it alive.
    Quellor::Game::CharacterData& Definition(const std::string& id, std::vector<Quellor::Game::Stat> stats) {
        auto data = std::make_unique<Quellor::Game::CharacterData>();
        data->id = id;
        data->name = id;
        data->characterPrefab = "TestCharacter";
        data->statsPerLevel.push_back(Quellor::Game::CharacterStats(std::move(stats)));
        definitions.push_back(std::move(data));
        return *definitions.back();
    }

    static std::vector<Quellor::Game::Stat> BasicStats(float maxHealth, float armor = 0, float magicArmor = 0) {
        return {{"max_health", maxHealth}, {"max_mana", 100},     {"physical_damage", 10},
                {"magical_damage", 0},     {"armor", armor},      {"magic_armor", magicArmor},
                {"attack_speed", 1},       {"range", 1},          {"move_speed", 3},
                {"health_regen", 0},       {"mana_regen", 0},     {"critical_damage_chance", 0},
                {"critical_power", 50}};
    }

    // A character on the board, initialised, outside any roster.
    Quellor::Game::CharacterBase& Character(const Quellor::Game::CharacterData& data, const std::string& name = "C") {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        object.AddComponent<Quellor::Game::CharacterCombatController>();
        auto& character = object.AddComponent<Quellor::Game::CharacterBase>();
        character.characterData = &data;
        character.Init();
        return character;
    }

    void SetFight(bool on) { combat->isCombat = on; }

    Quellor::Game::CombatManager* combat = nullptr;
    Quellor::Game::ExpeditionManager* expedition = nullptr;
    Quellor::Game::GameCharacterManager* roster = nullptr;
    Quellor::Game::EnemyManager* enemies = nullptr;
    std::vector<std::unique_ptr<Quellor::Game::CharacterData>> definitions;
};

} // namespace GameTests

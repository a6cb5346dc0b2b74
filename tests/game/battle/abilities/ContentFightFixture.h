#pragma once
// A fight with the game's own characters: their models, animations and abilities as the content
// defines them, on a board of unit cells.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/BoardPlane.h"
#include "game/battle/CharacterPrefabs.h"
#include "game/battle/GridController.h"
#include "game/content/ConfigDatabase.h"
#include "game/progression/CharacterSystem.h"
#include "tests/game/battle/BattleFixture.h"

namespace GameTests {

class ContentFightFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Quellor::Game::CharacterPrefabs::LoadAnimations();
        Quellor::Game::CharacterPrefabs::RegisterAll();
        auto& plane = Engine::GameObject::Create("board").AddComponent<Engine::BoardPlane>();
        plane.cellSize = 1.0f;
        auto& grid = Engine::GameObject::Create("grid").AddComponent<Quellor::Game::GridController>();
        grid.grid = &plane;
        auto& system = Engine::GameObject::Create("collection").AddComponent<Quellor::Game::CharacterSystem>();
        system.wholeCharacterDatas = &Quellor::Game::ConfigDatabase::Game().GetWholeCharacterDatas();
        StepFrames(1);
    }

    // The content's definition of that character.
    const Quellor::Game::CharacterData& Find(const std::string& id) {
        const Quellor::Game::CharacterData* data = Quellor::Game::ConfigDatabase::Game().FindCharacter(id);
        EXPECT_NE(data, nullptr) << id;
        return *data;
    }
};

} // namespace GameTests

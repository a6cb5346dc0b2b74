#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/BoardPlane.h"
#include "game/battle/DamageData.h"
#include "game/battle/GridController.h"
#include "game/content/CampaignLevelData.h"
#include "game/content/ItemData.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using Quellor::Game::CharacterBase;
using Quellor::Game::ItemData;
using Quellor::Game::StatModifier;

class RosterTests : public GameTests::BattleFixture {
protected:
    static ItemData Item(const std::string& id) {
        ItemData item;
        item.id = id;
        item.statModifiers = {StatModifier("armor", 1, 0)};
        return item;
    }
};

TEST_F(RosterTests, MergeRaisesTheTargetAndRemovesTheDraggedHero) {
    auto& knight = Definition("knight", BasicStats(100));
    knight.gold = 3;
    CharacterBase& dragged = Hero(knight, 1, {-1, 0, 0});
    CharacterBase& target = Hero(knight, 1, {-2, 0, 0});
    const ItemData a = Item("a"), b = Item("b"), c = Item("c");
    dragged.AddItem(&a);
    target.AddItem(&b);
    target.AddItem(&c);
    ASSERT_TRUE(roster->CanMerge(dragged, target));

    std::vector<std::string> events;
    roster->onCharacterMerge.Subscribe(*roster, [&](CharacterBase& m, CharacterBase& t) {
        EXPECT_EQ(&m, &dragged);
        EXPECT_EQ(&t, &target);
        events.push_back("merge");
    });
    roster->onCharacterSold.Subscribe(*roster, [&](CharacterBase& s) {
        EXPECT_EQ(&s, &dragged);
        events.push_back("sold");
    });
    roster->MergeCharacters(dragged, target);

    EXPECT_EQ(events, (std::vector<std::string>{"merge", "sold"}));
    EXPECT_EQ(target.StarCount, 2);
    ASSERT_EQ(target.EquippedItems().size(), 2u);
    EXPECT_EQ(target.EquippedItems()[0]->id, "b");
    EXPECT_EQ(target.EquippedItems()[1]->id, "c");
    EXPECT_FALSE(roster->IsCharacterOwned(dragged));
    EXPECT_EQ(roster->CalculateSellPrice(target), 5);
    StepFrames(1);
    EXPECT_EQ(roster->LiveCharacters().size(), 1u);
}

TEST_F(RosterTests, MergeCandidatesStopAtTheHighestStarCount) {
    auto& a = Definition("a", BasicStats(100));
    auto& b = Definition("b", BasicStats(100));
    CharacterBase& a4 = Hero(a, 4);
    CharacterBase& a4b = Hero(a, 4);
    EXPECT_FALSE(roster->CanMerge(a4, a4b)) << "two 4-star heroes have nothing to merge into";
    EXPECT_TRUE(roster->GetCharactersToMerge().empty());

    CharacterBase& a1 = Hero(a, 1);
    CharacterBase& b1 = Hero(b, 1);
    CharacterBase& a1b = Hero(a, 1);
    Hero(b, 1);
    CharacterBase& a2 = Hero(a, 2);
    EXPECT_FALSE(roster->CanMerge(a1, a2));
    EXPECT_FALSE(roster->CanMerge(a1, b1));
    EXPECT_EQ(roster->GetCharactersToMerge(), (std::vector<CharacterBase*>{&a1, &a1b}));
    EXPECT_TRUE(roster->IsThereCharactersToMerge());
}

TEST_F(RosterTests, SellPriceDoublesPerStarLessTheMergeCost) {
    auto& hero = Definition("h", BasicStats(100));
    hero.gold = 3;
    for (const auto& [stars, price] : std::vector<std::pair<int, int>>{{1, 3}, {2, 5}, {3, 10}, {4, 21}}) {
        CharacterBase& c = Hero(hero, stars);
        EXPECT_EQ(roster->CalculateSellPrice(c), price) << stars;
    }
    CharacterBase& foe = Enemy(hero);
    EXPECT_EQ(roster->CalculateSellPrice(foe), 0);
    EXPECT_EQ(roster->SellCharacter(foe), 0);
    StepFrames(1);
    EXPECT_EQ(enemies->LiveCharacters().size(), 1u) << "selling a unit of the other side does nothing";

    CharacterBase& sold = Hero(hero, 2);
    EXPECT_EQ(roster->SellCharacter(sold), 5);
    EXPECT_FALSE(roster->IsCharacterOwned(sold));
}

TEST_F(RosterTests, LastDeathReportsAllDiedBeforeTheCharacterDiedAndOnlyOnce) {
    auto& hero = Definition("h", BasicStats(10));
    CharacterBase& first = Hero(hero);
    CharacterBase& last = Hero(hero);
    std::vector<std::string> events;
    roster->OnAllCharactersDied.Subscribe(*roster, [&] { events.push_back("all"); });
    roster->onCharacterDied.Subscribe(*roster, [&](CharacterBase& c) { events.push_back(&c == &first ? "first" : "last"); });
    SetFight(true);
    first.CurrentHealth = 10;
    last.CurrentHealth = 10;
    Quellor::Game::DamageData hit;
    hit.amount = 50;
    first.TakeDamage(nullptr, hit);
    roster->OnCharacterDied(first);
    hit.amount = 50;
    last.TakeDamage(nullptr, hit);
    EXPECT_EQ(events, (std::vector<std::string>{"first", "all", "last"}));
}

TEST_F(RosterTests, ADestroyedCharacterLeavesTheRosterLookups) {
    auto& hero = Definition("h", BasicStats(10));
    CharacterBase& gone = Hero(hero, 1, {-1, 0, 1});
    Engine::Destroy(&gone.gameObject());
    StepFrames(1);
    EXPECT_EQ(roster->GetGridEntity({-1, 0, 1}), nullptr);
    EXPECT_TRUE(roster->LiveCharacters().empty());

    CharacterBase& here = Hero(hero, 1, {-1, 0, 1});
    CharacterBase* found = nullptr;
    EXPECT_TRUE(roster->TryGetCharacter({-1, 0, 1}, found));
    EXPECT_EQ(found, &here);
    EXPECT_FALSE(roster->TryGetCharacter({-3, 0, 1}, found));
}

class RosterOnBoardTests : public GameTests::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        auto& board = Engine::GameObject::Create("board");
        plane = &board.AddComponent<Engine::BoardPlane>();
        plane->cellSize = 2.0f;
        grid = &Engine::GameObject::Create("grid").AddComponent<Quellor::Game::GridController>();
        grid->grid = plane;
        StepFrames(1);
    }
    Engine::BoardPlane* plane = nullptr;
    Quellor::Game::GridController* grid = nullptr;
};

TEST_F(RosterOnBoardTests, StartingHeroesArePlacedOnlyOnAnEmptyBoard) {
    auto& knight = Definition("knight", BasicStats(100));
    Quellor::Game::CampaignLevelData level;
    level.startingCharacters = {&knight, &knight};

    EXPECT_EQ(roster->CreateStartingCharacters(level), 2);
    const auto heroes = roster->LiveCharacters();
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_NE(heroes[0]->Coordinate(), heroes[1]->Coordinate());
    for (CharacterBase* hero : heroes) {
        const Engine::Vector3 at = grid->CellToWorld(hero->Coordinate());
        EXPECT_FLOAT_EQ(hero->transform().position().x, at.x);
        EXPECT_FLOAT_EQ(hero->transform().position().z, at.z);
        EXPECT_FLOAT_EQ(hero->CombatController()->cellSize, 2.0f);
    }

    // A restored run has its heroes already: none are added on top.
    EXPECT_EQ(roster->CreateStartingCharacters(level), 0);
    EXPECT_EQ(roster->LiveCharacters().size(), 2u);
}

} // namespace

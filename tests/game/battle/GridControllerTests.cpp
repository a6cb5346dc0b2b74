#include <optional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/BoardPlane.h"
#include "game/battle/GridController.h"
#include "game/battle/IGridEntity.h"
#include "game/battle/IGridEntityManager.h"
#include "game/battle/StatsSystem.h"
#include "game/content/StatData.h"
#include "game/content/StatModifier.h"
#include "game/content/StatsData.h"
#include "game/expedition/EffectPositionIndicator.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Vector3;
using Engine::Vector3Int;
using Quellor::Game::GridController;
using Quellor::Game::IGridEntity;
using Quellor::Game::IGridEntityManager;

class Occupant : public IGridEntity {
public:
    explicit Occupant(Vector3Int c) : cell(c) {}
    Vector3Int Coordinate() const override { return cell; }
    void SetCoordinate(Vector3Int c) override { cell = c; }
    Vector3Int cell;
};

class Roster : public Engine::Component, public IGridEntityManager {
public:
    IGridEntity* GetGridEntity(Vector3Int coordinate) const override {
        for (auto& o : occupants)
            if (o.Coordinate() == coordinate) return const_cast<Occupant*>(&o);
        return nullptr;
    }
    std::vector<IGridEntity*> GetGridEntities() const override {
        std::vector<IGridEntity*> out;
        for (auto& o : occupants) out.push_back(const_cast<Occupant*>(&o));
        return out;
    }
    std::vector<Occupant> occupants;
};

constexpr float CellWidth = 2.0f;

class GridControllerTests : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene([this](Engine::Scene&) {
            auto& board = Engine::GameObject::Create("board");
            auto& plane = board.AddComponent<Engine::BoardPlane>();
            plane.cellSize = CellWidth;
            auto& go = Engine::GameObject::Create("grid");
            grid = &go.AddComponent<GridController>();
            grid->grid = &plane;
            // Two rosters, as in the battle: the grid asks both.
            player = &Engine::GameObject::Create("player").AddComponent<Roster>();
            enemy = &Engine::GameObject::Create("enemy").AddComponent<Roster>();
        });
        StepFrames(1);
    }

    void Occupy(Roster* roster, const std::vector<Vector3Int>& cells) {
        for (Vector3Int c : cells) roster->occupants.emplace_back(c);
    }

    float Alpha(int marker) const { return grid->Indicators()[marker]->SpriteRenderer()->color.a; }
    bool Active(int marker) const { return grid->Indicators()[marker]->gameObject().activeSelf(); }

    GridController* grid = nullptr;
    Roster* player = nullptr;
    Roster* enemy = nullptr;
};

TEST_F(GridControllerTests, CellListsAndMarkersFollowTheBoardConvention) {
    const auto& p = GridController::PlayerCellList();
    const auto& e = GridController::EnemyCellList();
    ASSERT_EQ(p.size(), 16u);
    ASSERT_EQ(e.size(), 16u);
    EXPECT_EQ(p[0], Vector3Int(-1, 0, 1));
    EXPECT_EQ(p[3], Vector3Int(-1, 0, -2));
    EXPECT_EQ(p[4], Vector3Int(-2, 0, 1));
    EXPECT_EQ(p[15], Vector3Int(-4, 0, -2));
    EXPECT_EQ(e[0], Vector3Int(1, 0, 1));
    EXPECT_EQ(e[15], Vector3Int(4, 0, -2));

    ASSERT_EQ(grid->Indicators().size(), 16u);
    for (std::size_t k = 0; k < 16; ++k) {
        EXPECT_EQ(grid->Indicators()[k]->Coordinate(), p[k]);
        EXPECT_TRUE(grid->IsValid(p[k]));
        EXPECT_FALSE(grid->IsValid(e[k])) << k;
        EXPECT_EQ(grid->Indicators()[k]->transform().position(), grid->CellToWorld(p[k]));
    }
    for (Vector3Int off : {Vector3Int(0, 0, 0), Vector3Int(-5, 0, 0), Vector3Int(-1, 0, 2), Vector3Int(-1, 1, 0)})
        EXPECT_FALSE(grid->IsValid(off));
}

TEST_F(GridControllerTests, SnappingAndCellUnderAPosition) {
    struct Case {
        float widths;
        float expectedWidths;
    };
    for (Case c : {Case{1.5f, 2.5f}, Case{2.5f, 2.5f}, Case{-0.5f, 0.5f}, Case{0.2f, 0.5f}, Case{-1.7f, -1.5f}})
        EXPECT_FLOAT_EQ(grid->RoundToClosestCell(c.widths * CellWidth), c.expectedWidths * CellWidth) << c.widths;

    // Where a character stands, and anywhere near it, maps back to its cell, always with y = 0.
    std::vector<Vector3Int> all = GridController::PlayerCellList();
    for (Vector3Int c : GridController::EnemyCellList()) all.push_back(c);
    for (Vector3Int cell : all) {
        const Vector3 at = grid->CellToWorld(cell);
        EXPECT_EQ(grid->CalculateCoordFromPosition(at), cell);
        EXPECT_EQ(grid->CalculateCoordFromPosition(at + Vector3(0.45f * CellWidth, 3.0f, -0.45f * CellWidth)), cell);
    }
}

TEST_F(GridControllerTests, RandomFreeCellUsesOnlyFreePlayerCells) {
    Occupy(player, {GridController::PlayerCellList().begin(), GridController::PlayerCellList().end() - 1});
    for (int k = 0; k < 5; ++k) {
        Vector3Int cell(9, 9, 9);
        ASSERT_TRUE(grid->GetRandomGridCoordinate(cell));
        EXPECT_EQ(cell, GridController::PlayerCellList().back());
    }
    // The last player cell taken by the other roster: no cell left, though enemy cells are free.
    Occupy(enemy, {GridController::PlayerCellList().back()});
    Vector3Int cell(9, 9, 9);
    EXPECT_FALSE(grid->GetRandomGridCoordinate(cell));
    EXPECT_EQ(cell, Vector3Int(0, 0, 0));

    // Two free cells: both are drawn.
    player->occupants.clear();
    enemy->occupants.clear();
    Occupy(player, {GridController::PlayerCellList().begin() + 2, GridController::PlayerCellList().end()});
    std::set<int> seenZ;
    for (int k = 0; k < 64; ++k) {
        ASSERT_TRUE(grid->GetRandomGridCoordinate(cell));
        seenZ.insert(cell.z);
    }
    EXPECT_EQ(seenZ, (std::set<int>{1, 0}));
}

TEST_F(GridControllerTests, ClosestEmptyCellBreaksTiesByOrderAndReportsNone) {
    // (0,0,0) is 1 away from both front columns: the player's comes first.
    EXPECT_EQ(grid->GetClosestEmptyCoord(Vector3Int(0, 0, 0)), Vector3Int(-1, 0, 0));
    // Taken cells are skipped; (-1,0,1) and (-1,0,-1) tie, the earlier one wins.
    Occupy(player, {Vector3Int(-1, 0, 0), Vector3Int(1, 0, 0)});
    EXPECT_EQ(grid->GetClosestEmptyCoord(Vector3Int(-1, 0, 0)), Vector3Int(-1, 0, 1));
    EXPECT_EQ(grid->GetClosestEmptyCoord(Vector3Int(3, 0, 0)), Vector3Int(3, 0, 0));

    player->occupants.clear();
    Occupy(player, GridController::PlayerCellList());
    Occupy(enemy, GridController::EnemyCellList());
    EXPECT_EQ(grid->GetClosestEmptyCoord(Vector3Int(-1, 0, 0)), std::nullopt);
}

TEST_F(GridControllerTests, MarkersFadeAndTheLastCallWins) {
    EXPECT_TRUE(grid->IsHidden());
    EXPECT_FALSE(Active(0));

    grid->Show();
    EXPECT_TRUE(Active(0));
    EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
    StepSeconds(0.25);
    EXPECT_GT(Alpha(0), 0.0f);
    EXPECT_LT(Alpha(0), 1.0f);

    // Hiding mid fade-in fades out from full alpha and deactivates at the end.
    grid->Hide();
    EXPECT_FLOAT_EQ(Alpha(5), 1.0f);
    StepSeconds(0.1);
    EXPECT_LT(Alpha(5), 1.0f);
    EXPECT_TRUE(Active(5));
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Alpha(5), 0.0f);
    EXPECT_FALSE(Active(5));

    // Show right after Hide: the fade-out never completes, so no marker is switched off.
    grid->Show();
    grid->Hide();
    grid->Show();
    StepSeconds(1.0);
    for (int k = 0; k < 16; ++k) {
        EXPECT_TRUE(Active(k));
        EXPECT_FLOAT_EQ(Alpha(k), 1.0f);
    }
    grid->Show(); // already shown: nothing restarts
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
}

} // namespace

namespace {

class EffectPositionIndicatorTests : public TestSupport::EngineFixture {};

TEST_F(EffectPositionIndicatorTests, LabelNamesTheStatAndFallsBackToItsId) {
    Quellor::Game::StatsData data;
    Quellor::Game::StatData armor;
    armor.id = "armor";
    armor.name = "Armor";
    data.statDatas.push_back(armor);
    LoadTestScene([&](Engine::Scene&) {
        Engine::GameObject::Create("stats").AddComponent<Quellor::Game::StatsSystem>().statsData = &data;
    });
    auto& go = Engine::GameObject::Create("label");
    auto& label = go.AddComponent<Quellor::Game::EffectPositionIndicator>();
    label.text = &go.AddComponent<Engine::ShapeRenderer>();

    label.Setup(Quellor::Game::StatModifier("armor", 5.0f, 0.0f));
    EXPECT_EQ(label.text->mark, "Armor");
    label.Setup(Quellor::Game::StatModifier("no_such_stat", 5.0f, 0.0f));
    EXPECT_EQ(label.text->mark, "no_such_stat");
    EXPECT_TRUE(logs->Contains("unknown stat 'no_such_stat'"));
}

} // namespace

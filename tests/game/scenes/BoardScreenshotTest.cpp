// Renders the battle scene's board as a player sees it in the shop phase (a selected hero with its
// marker and ability labels, another held mid-drag, a ripe herb) and in a fight (the potion bar,
// with an icon dragged over the board and the area marker under it), and checks that the markers,
// the herb and the bar are drawn where the scene put them, inside the portrait frame.
#include <string>

#include "engine/render/ShapeRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/content/FeatureConfig.h"
#include "game/expedition/CharacterIndicatorController.h"
#include "game/expedition/EffectPositionIndicator.h"
#include "game/expedition/GameIngredientController.h"
#include "game/expedition/GamePotionController.h"
#include "game/expedition/GamePotionUISlot.h"
#include "game/expedition/Ingredient.h"
#include "game/expedition/PotionAreaPreview.h"
#include "game/progression/FeatureSystem.h"
#include "game/progression/PotionSystem.h"
#include "tests/engine/sdl/SdlFixture.h"
#include "tests/game/scenes/BoardTouchFixture.h"

namespace BoardTouch {
namespace {

class BoardScreenshotTest : public BoardTouchFixtureOn<SdlTests::SdlFixture> {
protected:
    BoardScreenshotTest() { buildScene = false; }

    static bool Drawn(const Engine::RenderFrame& frame, const Engine::Component* c) {
        return c != nullptr && !frame.CommandsOf(c).empty();
    }
    static bool InFrame(Vector2 p) { return p.x > 0 && p.x < 540 && p.y > 0 && p.y < 960; }
};

void UnlockHerbs() {
    FeatureSystem* features = FeatureSystem::Instance();
    for (const FeatureConfig* config : features->FeatureConfigs())
        if (config->featureType == FeatureConfig::FeatureType::Potion) features->UnlockFeature(config);
    PotionSystem::Instance()->UnlockPotion("healing_potion");
    for (const char* potion : {"healing_potion", "mana_potion", "stone_skin_potion", "weakness_potion", "swiftness_potion"})
        PotionSystem::Instance()->GainPotion(potion, 1);
}

TEST_F(BoardScreenshotTest, EveryPlayerCellMarkerIsDrawnOverTheMeadow) {
    Attach();
    Open();
    StepSeconds(1.0);
    Engine::PngImage shot = Shoot("board_cells.png");
    const Engine::RenderFrame& frame = renderer->lastFrame();
    ASSERT_EQ(grid->Indicators().size(), 16u);
    // A hero stands over its cell's middle, its bars over the cell behind.
    const CellSet taken = grid->GetOccupiedCoordinates();
    for (const auto& marker : grid->Indicators()) {
        SCOPED_TRACE(std::to_string(marker->Coordinate().x) + "," + std::to_string(marker->Coordinate().z));
        const Engine::ShapeRenderer* quad = marker->SpriteRenderer();
        ASSERT_TRUE(Drawn(frame, quad));
        // Nothing of the scenery is painted over it: the far row once vanished under the grass.
        bool after = false;
        const Engine::RenderCommand* first = frame.CommandsOf(quad).front();
        const Vector2 at = CellPoint(marker->Coordinate());
        for (const Engine::RenderCommand& command : frame.commands) {
            if (&command == first) after = true;
            const auto* source = dynamic_cast<const Engine::Component*>(command.source);
            if (after && source != nullptr && source->gameObject().name == "Scenery") {
                EXPECT_FALSE(frame.Bounds(command).Contains(at)) << "scenery covers the cell";
            }
        }
        const Vector3Int cell = marker->Coordinate();
        if (!taken.contains(cell) && !taken.contains(cell + Vector3Int{0, 0, -1})) EXPECT_PIXEL(shot, at.x, at.y, quad->color);
    }
}

TEST_F(BoardScreenshotTest, TheShopBoardShowsMarkersLabelsAndHerbs) {
    Attach();
    Open([](CampaignLevelData& l) { l.IngredientSpawnRounds = {0}; }, UnlockHerbs);
    CharacterBase* guard = Place("iron_heart", 2, {-2, 0, 0});
    ASSERT_NE(guard, nullptr);
    StepFrames(2);
    Tap(CellPoint(guard->Coordinate()));
    ASSERT_EQ(board->SelectedCharacter(), guard);
    auto* herbs = Engine::FindObjectOfType<GameIngredientController>();
    ASSERT_EQ(herbs->SpawnedIngredients().size(), 1u);
    Ingredient* herb = herbs->SpawnedIngredients().front().Get();
    // Ripe, as after two more round starts.
    herb->OnRoundStart();
    herb->OnRoundStart();
    StepSeconds(0.6);
    // The starting hero held mid-drag over a free cell.
    CharacterBase* hero = roster->LiveCharacters().front();
    Press(CellPoint(hero->Coordinate()));
    SlideTo(CellPoint(hero->Coordinate()), CellPoint({-4, 0, 1}));
    Play();
    ASSERT_EQ(board->DraggingCharacter(), hero);

    Engine::PngImage shot = Shoot("board_shop.png");
    const Engine::RenderFrame& frame = renderer->lastFrame();
    auto* markers = CharacterIndicatorController::Instance();
    Engine::GameObject* ring = markers->SelectionMarker(*guard);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(Drawn(frame, ring->GetComponent<Engine::ShapeRenderer>()));
    for (const auto& [offset, label] : markers->PositionLabels(*guard)) {
        SCOPED_TRACE(offset.x * 10 + offset.z);
        EXPECT_TRUE(Drawn(frame, label->text.Get()));
        EXPECT_TRUE(InFrame(ScreenOf(label->transform().position())));
    }
    EXPECT_TRUE(InFrame(ScreenOf(herb->transform().position())));
    bool herbDrawn = false;
    for (const Engine::ShapeRenderer* shape : herb->gameObject().GetComponentsInChildren<Engine::ShapeRenderer>())
        herbDrawn = herbDrawn || Drawn(frame, shape);
    EXPECT_TRUE(herbDrawn);
    source.Release(0);
    Play();
}

TEST_F(BoardScreenshotTest, TheFightShowsThePotionBarAndTheDraggedPotionsArea) {
    Attach();
    Open(
        [](CampaignLevelData& l) {
            GameCharacterData enemy;
            enemy.characterId = "archer";
            enemy.starCount = 4;
            enemy.coordinate = {2, 0, 1};
            l.RoundDatas[0].enemyData = {enemy};
        },
        UnlockHerbs);
    // The heroes hold out, so the fight lasts through the drag.
    for (CharacterBase* c : roster->LiveCharacters()) {
        c->AddStatModifier("test_unbreakable", {"armor", 100000.0f, 0.0f});
        c->AddStatModifier("test_unbreakable_magic", {"magic_armor", 100000.0f, 0.0f});
    }
    run->SwitchToCombat(); // the intro starts the fight when it has played
    ASSERT_TRUE(RunUntil([this] { return combat->isCombat; }, 600));
    StepSeconds(1.2);
    auto* bar = Engine::FindObjectOfType<GamePotionController>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->Slots().size(), 5u);
    // Every slot and its name inside the frame, the names apart from each other.
    for (std::size_t i = 0; i < bar->Slots().size(); ++i) {
        const Engine::Rect name = bar->Slots()[i]->nameText->rectTransform()->ScreenRect();
        EXPECT_GE(name.xMin(), 0.0f);
        EXPECT_LE(name.xMax(), 540.0f);
        if (i > 0) {
            EXPECT_LE(bar->Slots()[i - 1]->nameText->rectTransform()->ScreenRect().xMax(), name.xMin());
        }
    }
    GamePotionUISlot* slot = bar->Slots().front().Get();
    const Vector3 p = slot->transform().position();
    const Vector2 from{p.x, p.y};
    ASSERT_TRUE(InFrame(from));
    source.Touch(0, from);
    source.NextFrame(2);
    const Vector2 over = ScreenOf(roster->LiveCharacters().front()->transform().position());
    SlideTo(from, over);
    Play();
    ASSERT_TRUE(slot->IsDragging());
    const Vector3 icon = slot->iconImage->transform().position();
    EXPECT_TRUE(InFrame({icon.x, icon.y}));
    EXPECT_GT(icon.y, over.y) << "held above the finger, so the finger does not hide it";

    Engine::PngImage shot = Shoot("board_fight_potion.png");
    const Engine::RenderFrame& frame = renderer->lastFrame();
    EXPECT_TRUE(Drawn(frame, slot->iconImage.Get()));
    EXPECT_TRUE(Drawn(frame, bar->GetPotionAreaPreview()->mesh->GetComponent<Engine::ShapeRenderer>()));
    source.Release(0);
    Play();
}

} // namespace
} // namespace BoardTouch

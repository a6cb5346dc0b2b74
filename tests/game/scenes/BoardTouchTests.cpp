// The board's touch input in the battle scene, played by scripted touches and the mouse: heroes
// moved, swapped and merged by dragging, drops that put a hero back, a drag cut short by the
// switch to combat, and taps that select and deselect, with the markers that follow them.
#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/expedition/CharacterIndicatorController.h"
#include "game/expedition/CharacterTooltipController.h"
#include "game/expedition/EffectPositionIndicator.h"
#include "game/expedition/ExpeditionEntity.h"
#include "tests/game/scenes/BoardTouchFixture.h"

namespace BoardTouch {
namespace {

// The match is on the whole string, so "Level 3" alone would not find "Level 3 " plus a name. A
// label under an inactive parent does not count, because the check is on the hierarchy and not on
// the label's own flag.
bool TextShown(const std::string& text) {
    for (const Engine::Text* label : Engine::FindObjectsOfType<Engine::Text>())
        if (label->text() == text && label->gameObject().activeInHierarchy()) return true;
    return false;
}

// rfind with start position 0 can match only at the very beginning, which makes this a prefix
// test: whatever follows the prefix in an object's name is ignored. The particle system must sit
// on the named object itself, since a child's name is what would be compared otherwise.
bool ActiveObjectNamed(const std::string& prefix) {
    for (const Engine::ParticleSystem* p : Engine::FindObjectsOfType<Engine::ParticleSystem>())
        if (p->gameObject().name.rfind(prefix, 0) == 0) return true;
    return false;
}

class BoardTouchTests : public BoardTouchFixture {};

// Checks the whole result of a plain move: the cell, the position in the world, the events, the
// effect and the saved run.
TEST_F(BoardTouchTests, DraggingAHeroToAnEmptyCellMovesItThereAndSavesTheRun) {
    Open();
    CharacterBase* hero = roster->LiveCharacters().front();
    const Vector3Int from = hero->Coordinate();
    const Vector3Int to = FreeCell();
    // If both were the same cell, the coordinate check after the drag would pass without the hero
    // having moved.
    ASSERT_NE(from, to);

    Drag(CellPoint(from), CellPoint(to));

    EXPECT_EQ(hero->Coordinate(), to);
    // The distance must be exactly zero: a dropped hero is put on the cell's point, not left near
    // it where the finger lifted.
    EXPECT_EQ(Vector3::Distance(hero->transform().position(), grid->CellToWorld(to)), 0.0f);
    EXPECT_EQ(dragged, 1);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(board->DraggingCharacter(), nullptr);
    EXPECT_TRUE(ActiveObjectNamed("CharacterDropParticle")) << "the drop effect plays where the hero lands";
    // The save is read half a second after the drop, so it need not have been written in the very
    // frame of the release.
    StepSeconds(0.5);
    const ExpeditionEntity* saved = ExpeditionSaveSystem::Instance()->GetExpeditionData();
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->characterDatas.size(), 1u);
    EXPECT_EQ(saved->characterDatas.front().coordinate, to);
}

// Repeats by mouse the gesture that Drag scripts for a finger: hold button 0 for 20 frames, slide
// in eight steps, let go. The hero must react in the same way, with a single release.
TEST_F(BoardTouchTests, TheMouseDragsAHeroAsOneTouch) {
    Open();
    CharacterBase* hero = roster->LiveCharacters().front();
    const Vector3Int to = FreeCell();
    const Vector2 from = CellPoint(hero->Coordinate());
    source.MouseDown(0, from);
    source.NextFrame(20);
    // Each step covers an eighth of the way from the fixed start, so step 4 is the midpoint and
    // step 8 lands exactly on the target cell's point.
    for (int step = 1; step <= 8; ++step) {
        source.MouseMove(from + (CellPoint(to) - from) * (static_cast<float>(step) / 8.0f));
        source.NextFrame();
    }
    source.MouseUp(0, CellPoint(to));
    Play();
    EXPECT_EQ(hero->Coordinate(), to);
    EXPECT_EQ(released, 1);
}

TEST_F(BoardTouchTests, DroppingOnAnotherHeroSwapsTheirCells) {
    Open();
    CharacterBase* barbarian = roster->LiveCharacters().front();
    CharacterBase* other = Buy("archer");
    ASSERT_NE(other, nullptr);
    // Both cells are copied before the drag, because each hero's own coordinate changes in the
    // swap.
    const Vector3Int a = barbarian->Coordinate();
    const Vector3Int b = other->Coordinate();

    Drag(CellPoint(a), CellPoint(b));

    EXPECT_EQ(barbarian->Coordinate(), b);
    EXPECT_EQ(other->Coordinate(), a);
    EXPECT_EQ(Vector3::Distance(other->transform().position(), grid->CellToWorld(a)), 0.0f);
    // Two heroes left tells a swap from a merge, which would leave one.
    EXPECT_EQ(roster->LiveCharacters().size(), 2u);
    EXPECT_EQ(released, 1);
}

// Merges twice on the same surviving hero, first to two stars and then to three, since the text is
// announced for the third star only.
TEST_F(BoardTouchTests, DroppingOnAnEqualHeroMergesThemWithItsEffectAndText) {
    Open();
    CharacterBase* first = roster->LiveCharacters().front();
    CharacterBase* second = Buy(first->GetCharacterData()->id);
    ASSERT_NE(second, nullptr);
    int merges = 0;
    // The event passes the dragged hero first and the one it was dropped on second, so the hero
    // that stays is the one that was standing still.
    subscriptions.Add(roster->onCharacterMerge.Subscribe([&](CharacterBase& gone, CharacterBase& kept) {
        // Only the first merge is this pair's; a later hero may even reuse the gone one's memory.
        if (++merges > 1) return;
        EXPECT_EQ(&gone, second);
        EXPECT_EQ(&kept, first);
    }));

    // The direction matters: `second` is carried onto `first`, so `first` survives with its cell,
    // and the pointer stays usable for the second merge below.
    Drag(CellPoint(second->Coordinate()), CellPoint(first->Coordinate()));

    ASSERT_EQ(merges, 1);
    ASSERT_EQ(roster->LiveCharacters().size(), 1u);
    EXPECT_EQ(roster->LiveCharacters().front(), first);
    EXPECT_EQ(first->StarCount, 2);
    // Whatever has to be undone when a drag ends cannot rely on the release event alone, as this
    // path does not raise it.
    EXPECT_EQ(released, 0) << "a merge ends the drag without a release";
    EXPECT_EQ(board->DraggingCharacter(), nullptr);
    EXPECT_TRUE(ActiveObjectNamed("CharacterMergeParticle"));
    EXPECT_FALSE(TextShown("Level 2 " + first->GetCharacterData()->name)) << "only a third star is announced";

    // Two 2-star heroes make a 3-star one, and that is announced.
    CharacterBase* third = Place(first->GetCharacterData()->id, 2, FreeCell());
    // The hero is placed with two stars at once to equal `first`, which reached two in the merge
    // above; buying and merging another pair is not needed.
    ASSERT_NE(third, nullptr);
    StepFrames(2);
    Drag(CellPoint(third->Coordinate()), CellPoint(first->Coordinate()));
    EXPECT_EQ(first->StarCount, 3);
    EXPECT_TRUE(TextShown("Level 3 " + first->GetCharacterData()->name));
}

// Chooses how a case's screen point is found. Only Cell reads the case's `cell`; the other two
// leave it at its default.
enum class Target { Cell, OwnCell, OffGround };

struct PutBackCase {
    const char* name;
    Target target;
    Vector3Int cell;
};

// All cases run in one scene, so each must leave the hero on its own cell for the next, and the
// release count keeps growing from case to case.
TEST_F(BoardTouchTests, AHeroDroppedWhereItCannotGoReturnsToItsCell) {
    const PutBackCase cases[] = {
        {"an enemy cell", Target::Cell, {2, 0, 0}},
        {"the middle column", Target::Cell, {0, 0, 0}},
        {"its own cell", Target::OwnCell, {}},
        {"off the ground", Target::OffGround, {}},
    };
    Open();
    CharacterBase* hero = roster->LiveCharacters().front();
    const Vector3Int own = hero->Coordinate();
    int expectedReleases = 0;
    for (const PutBackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The off-ground point is the middle of the 540-pixel width and 10 pixels inside the
        // 960-pixel height. It depends on the screen size and camera of the fixture, which is why
        // the next check confirms it.
        const Vector2 target = c.target == Target::Cell      ? CellPoint(c.cell)
                               : c.target == Target::OwnCell ? CellPoint(own)
                                                             : Vector2(270.0f, 950.0f);
        // Proves that the case tests what it says: the first three points must hit the ground and
        // the last must miss it. A camera or layout change fails here instead of quietly changing
        // the case.
        ASSERT_EQ(GroundUnder(target), c.target != Target::OffGround);
        // Past the board the hero stays where the ground was last under the finger.
        Press(CellPoint(own));
        SlideTo(CellPoint(own), target);
        // The script runs out with the finger still down, so the drag can be examined halfway
        // before the release is scripted.
        Play();
        ASSERT_EQ(board->DraggingCharacter(), hero);
        // Shows that the hero really left its cell, so that its return means something. For its
        // own cell the slide has no length and there is nothing to measure.
        if (c.target != Target::OwnCell) {
            EXPECT_GT(Vector3::Distance(hero->transform().position(), grid->CellToWorld(own)), 0.5f);
        }
        source.Release(0);
        Play();
        ++expectedReleases;
        EXPECT_EQ(hero->Coordinate(), own);
        EXPECT_LT(Vector3::Distance(hero->transform().position(), grid->CellToWorld(own)), 1e-4f);
        EXPECT_EQ(board->DraggingCharacter(), nullptr);
        EXPECT_EQ(released, expectedReleases);
    }
}

// The switch to combat must end a drag by itself, as a put-back with one release, and the finger's
// later lift must not count a second time.
TEST_F(BoardTouchTests, ADragHeldWhenTheRunSwitchesToCombatEndsWithTheHeroOnItsCell) {
    Open();
    CharacterBase* hero = roster->LiveCharacters().front();
    const Vector3Int own = hero->Coordinate();
    // The hero is selected first, so the switch meets a selection and a drag of the same hero.
    Tap(CellPoint(own));
    ASSERT_EQ(board->SelectedCharacter(), hero);
    Press(CellPoint(own));
    SlideTo(CellPoint(own), CellPoint(FreeCell()));
    Play();
    ASSERT_EQ(board->DraggingCharacter(), hero);
    ASSERT_EQ(CharacterIndicatorController::Instance()->DraggingCharacter(), hero);

    // No frame is stepped between this call and the checks, so the drag has to end inside the call
    // and not in a later update.
    run->SwitchToCombat();

    EXPECT_EQ(board->DraggingCharacter(), nullptr);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(hero->Coordinate(), own);
    EXPECT_LT(Vector3::Distance(hero->transform().position(), grid->CellToWorld(own)), 1e-4f);
    EXPECT_EQ(CharacterIndicatorController::Instance()->DraggingCharacter(), nullptr);
    EXPECT_TRUE(CharacterIndicatorController::Instance()->PositionLabels(*hero).empty());
    // The finger lifts later, over another cell: nothing more happens.
    source.Move(0, CellPoint(FreeCell()));
    // The move gets a frame of its own, so the board sees the finger over the other cell before it
    // lifts.
    source.NextFrame();
    source.Release(0);
    Play();
    EXPECT_EQ(released, 1);
    EXPECT_EQ(hero->Coordinate(), own);
}

// Follows one selection through a tap, a drag, a tap on an empty cell and a sale, with running
// event counts.
TEST_F(BoardTouchTests, TapsSelectAndDeselectAndTheMarkerFollows) {
    Open();
    CharacterBase* hero = roster->LiveCharacters().front();
    auto* markers = CharacterIndicatorController::Instance();
    ASSERT_NE(markers, nullptr);

    // Tap holds the touch for 2 frames where Press holds it for 20, which keeps it short of the
    // pick-up time.
    Tap(CellPoint(hero->Coordinate()));
    EXPECT_EQ(board->SelectedCharacter(), hero);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(dragged, 0) << "a quick tap never picks the hero up";
    ASSERT_EQ(markers->SelectedMarked().size(), 1u);
    EXPECT_EQ(markers->SelectedMarked().front(), hero);

    // Dragging the selected hero moves its marker along to the new cell.
    const Vector3Int to = FreeCell();
    Drag(CellPoint(hero->Coordinate()), CellPoint(to));
    ASSERT_NE(markers->SelectionMarker(*hero), nullptr);
    EXPECT_LT(Vector3::Distance(markers->SelectionMarker(*hero)->transform().position(), grid->CellToWorld(to)), 1e-4f);

    // The free cell is looked up anew, because the hero now stands on the one used for the drag.
    // Tapping that one would hit the hero.
    Tap(CellPoint(FreeCell()));
    EXPECT_EQ(board->SelectedCharacter(), nullptr);
    EXPECT_EQ(deselected, 1);
    EXPECT_TRUE(markers->SelectedMarked().empty());

    // Nothing selected: a tap on nothing raises nothing.
    Tap(CellPoint(FreeCell()));
    EXPECT_EQ(deselected, 1);

    // Selling the selected hero deselects it.
    Tap(CellPoint(hero->Coordinate()));
    ASSERT_EQ(board->SelectedCharacter(), hero);
    // The sale is made directly on the roster, without input, and the board must drop its
    // selection before the call returns. The count of 2 is the empty-cell tap plus this sale; the
    // tap with nothing selected added none.
    roster->SellCharacter(*hero);
    EXPECT_EQ(board->SelectedCharacter(), nullptr);
    EXPECT_EQ(deselected, 2);
    EXPECT_TRUE(markers->SelectedMarked().empty());
}

// Holding time alone starts a drag, with no movement needed, and a hold is not taken for a tap, so
// nothing gets selected.
TEST_F(BoardTouchTests, AHoldOnAHeroPicksItUpWithoutMoving) {
    Open();
    CharacterBase* hero = roster->LiveCharacters().front();
    Press(CellPoint(hero->Coordinate()));
    Play();
    StepFrames(20);
    EXPECT_EQ(board->DraggingCharacter(), hero);
    EXPECT_EQ(board->SelectedCharacter(), nullptr);
    source.Release(0);
    Play();
    EXPECT_EQ(released, 1);
}

TEST_F(BoardTouchTests, HoldsAndDragsAreIgnoredDuringAFightButTapsStillSelect) {
    // Open has already emptied every round's enemies when this runs, so this one is the whole
    // enemy side. The fight has to be still going during the touches below, and an empty side
    // would just be beaten.
    Open([](CampaignLevelData& l) {
        GameCharacterData enemy;
        enemy.characterId = "barbarian";
        enemy.starCount = 4;
        enemy.coordinate = {4, 0, -2};
        l.RoundDatas[0].enemyData = {enemy};
    });
    CharacterBase* hero = roster->LiveCharacters().front();
    run->SwitchToCombat(); // the intro starts the fight when it has played
    ASSERT_TRUE(RunUntil([this] { return combat->isCombat; }, 600));
    // The touch is aimed at the hero's present position and not its cell, since it may have walked
    // off during the fight.
    Press(ScreenOf(hero->transform().position()));
    Play();
    StepFrames(20);
    EXPECT_EQ(board->DraggingCharacter(), nullptr);
    source.Release(0);
    Play();
    // The position is read again after the frames played above, and the tap is aimed 0.8 units
    // higher, at the body instead of the ground below it.
    Tap(ScreenOf(hero->transform().position() + Vector3(0, 0.8f, 0)));
    EXPECT_EQ(board->SelectedCharacter(), hero) << "reached through its collider off its cell";
}

// Each label stands on the hero's cell (the one under it while dragged) plus its offset.
void ExpectLabelsAround(CharacterIndicatorController& markers, const CharacterBase& hero, Vector3Int cell,
                        const GridController& grid) {
    // Each entry pairs an offset with its label. With the hero over {-3, 0, 0}, an offset of {1,
    // 0, 0} puts the label on {-2, 0, 0}. A failed ASSERT here leaves only this helper, and the
    // calling test goes on.
    const auto labels = markers.PositionLabels(hero);
    ASSERT_EQ(labels.size(), 4u) << "the guard aura's four neighbours";
    for (const auto& [offset, label] : labels) {
        ASSERT_NE(label, nullptr);
        EXPECT_LT(Vector3::Distance(label->transform().position(), grid.CellToWorld(cell + offset)), 1e-4f);
        ASSERT_TRUE(label->text);
        EXPECT_FALSE(label->text->mark.empty()) << "names the stat it grants";
    }
}

// The labels have two reasons to be shown, a drag and a selection. The first half shows them
// ending with the drag, the second with the selection.
TEST_F(BoardTouchTests, AbilityLabelsFollowADraggedHeroAndStayWithASelectedOne) {
    Open();
    auto* markers = CharacterIndicatorController::Instance();
    CharacterBase* guard = Place("iron_heart", 1, {-2, 0, 0});
    ASSERT_NE(guard, nullptr);
    StepFrames(2);

    // Unselected: the labels follow the cell under the finger and go with the release.
    Press(CellPoint({-2, 0, 0}));
    SlideTo(CellPoint({-2, 0, 0}), CellPoint({-3, 0, 0}));
    Play();
    ASSERT_EQ(board->DraggingCharacter(), guard);
    // The finger is still down, so the labels already surround the new cell although the drop
    // comes only after this.
    ExpectLabelsAround(*markers, *guard, {-3, 0, 0}, *grid);
    source.Release(0);
    Play();
    EXPECT_EQ(guard->Coordinate(), Vector3Int(-3, 0, 0));
    EXPECT_TRUE(markers->PositionLabels(*guard).empty());

    // Selected: marker and labels, which stay after a drag; another selection takes them away.
    Tap(CellPoint(guard->Coordinate()));
    ASSERT_EQ(markers->SelectedMarked().size(), 1u);
    ExpectLabelsAround(*markers, *guard, {-3, 0, 0}, *grid);
    // The starting hero is at the front because the guard was added later; the check below holds
    // the test to that.
    CharacterBase* other = roster->LiveCharacters().front();
    ASSERT_NE(other, guard);
    // The selection's tooltip keeps the taps that land on it; the player taps the other hero
    // once it is out of the way.
    if (auto* tooltips = Engine::FindObjectOfType<Quellor::Game::CharacterTooltipController>()) tooltips->HideTooltip();
    Tap(CellPoint(other->Coordinate()));
    ASSERT_EQ(markers->SelectedMarked().size(), 1u);
    EXPECT_EQ(markers->SelectedMarked().front(), other);
    EXPECT_TRUE(markers->PositionLabels(*guard).empty());
}

TEST_F(BoardTouchTests, RoleMarkersPointAtSuitedHeroesAndAHeroReleaseClearsThem) {
    Open();
    auto* markers = CharacterIndicatorController::Instance();
    CharacterBase* barbarian = roster->LiveCharacters().front();
    CharacterBase* archer = Buy("iron_heart");
    ASSERT_NE(archer, nullptr);
    // With equal roles both heroes would be marked, and the counts of one below would say nothing
    // about the choice.
    ASSERT_NE(archer->GetCharacterData()->characterRole, barbarian->GetCharacterData()->characterRole);

    // What an item's drag asks on each of its updates.
    markers->IndicateCharactersWithRoles(archer->GetCharacterData()->characterRole);
    ASSERT_EQ(markers->RoleMarked().size(), 1u);
    EXPECT_EQ(markers->RoleMarked().front(), archer);
    markers->IndicateCharactersWithRoles(archer->GetCharacterData()->characterRole);
    EXPECT_EQ(markers->RoleMarked().size(), 1u) << "rebuilt, not piled up";

    // The hero dragged is the unmarked one: the release of a hero clears all role markers, not
    // just its own.
    Drag(CellPoint(barbarian->Coordinate()), CellPoint(FreeCell()));
    EXPECT_TRUE(markers->RoleMarked().empty());
}

TEST_F(BoardTouchTests, MarkersOfACharacterDestroyedWhileMarkedGoBackToThePool) {
    Open();
    auto* markers = CharacterIndicatorController::Instance();
    CharacterBase* guard = Place("iron_heart", 1, {-2, 0, 0});
    ASSERT_NE(guard, nullptr);
    StepFrames(2);
    Tap(CellPoint(guard->Coordinate()));
    ASSERT_EQ(markers->SelectedMarked().size(), 1u);
    Engine::GameObject* marker = markers->SelectionMarker(*guard);
    ASSERT_NE(marker, nullptr);
    // A handle can be asked later whether its object still exists, which a raw pointer cannot
    // tell. The checks at the end need both answers: still alive, and switched off.
    const Engine::Handle<Engine::GameObject> markerHandle(marker);
    const auto labels = markers->PositionLabels(*guard);
    ASSERT_FALSE(labels.empty());
    const Engine::Handle<EffectPositionIndicator> label(labels.front().second);

    // Gone without a sale (as a summon's clean-up or a scene change does it).
    Engine::Destroy(&guard->gameObject());
    // The destruction and the clean-up that follows it get a few frames to run; `guard` must not
    // be used from here on.
    StepFrames(3);

    EXPECT_TRUE(markers->SelectedMarked().empty());
    // Alive but inactive means the marker was handed back for reuse. Had it been destroyed along
    // with the character, the handle would be empty.
    ASSERT_TRUE(markerHandle);
    EXPECT_FALSE(markerHandle->activeSelf());
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->gameObject().activeSelf());
    EXPECT_EQ(logs->Count(Engine::LogLevel::Error), 0);
}

// Once the controller is destroyed, the board's events must not reach it, and the board must go on
// working without it.
TEST_F(BoardTouchTests, AGoneMarkerControllerNoLongerHearsTheBoard) {
    Open();
    CharacterBase* hero = roster->LiveCharacters().front();
    Engine::Destroy(&CharacterIndicatorController::Instance()->gameObject());
    StepFrames(2);
    ASSERT_EQ(CharacterIndicatorController::Instance(), nullptr);
    // The tap, the drag and the switch make the board raise its selection, drag and release
    // events, so a subscription left behind would be called here.
    Tap(CellPoint(hero->Coordinate()));
    Drag(CellPoint(hero->Coordinate()), CellPoint(FreeCell()));
    run->SwitchToCombat();
    EXPECT_EQ(board->SelectedCharacter(), hero);
    // The one release is the drag's; the switch adds none because no hero is held at that moment.
    EXPECT_EQ(released, 1);
    EXPECT_EQ(logs->Count(Engine::LogLevel::Error), 0);
}

} // namespace
} // namespace BoardTouch

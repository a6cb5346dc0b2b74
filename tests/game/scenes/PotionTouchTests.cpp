// The fight's potion bar, played by dragging a slot's icon with a scripted touch: a potion dropped
// off the board goes back unspent, one dropped on the board is spent once and leaves an area that
// gives its modifiers to the heroes inside until it expires, whatever becomes of them meanwhile.
#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/PotionData.h"
#include "game/content/Stat.h"
#include "game/expedition/GamePotionController.h"
#include "game/expedition/GamePotionUISlot.h"
#include "game/expedition/PotionAreaPreview.h"
#include "game/expedition/StatPotionEffect.h"
#include "game/progression/PotionSystem.h"
#include "tests/game/scenes/BoardTouchFixture.h"

namespace BoardTouch {
namespace {

// Two archers that shoot each other from where they stand, so the fight lasts and nobody walks.
void ArcherDuel(CampaignLevelData& level) {
    level.startingCharacters = {ConfigDatabase::Game().FindCharacter("archer")};
    GameCharacterData enemy;
    enemy.characterId = "archer";
    enemy.starCount = 4;
    enemy.coordinate = {2, 0, 1};
    for (RoundData& round : level.RoundDatas) round.enemyData = {enemy};
}

bool HasModifier(const CharacterBase& character, const std::string& statId, const std::string& key) {
    const Stat* stat = character.Stats().GetStatById(statId);
    if (stat == nullptr) return false;
    return stat->ModifierList.ContainsKey(key);
}

int StoredPotions(const std::string& id) {
    const int* count = PotionSystem::Instance()->GetEntity().potions.Find(id);
    return count != nullptr ? *count : 0;
}

class PotionTouchTests : public BoardTouchFixture {
protected:
    // The bar is built as the battle scene starts, so the potions are stored in a first visit and
    // the game is opened again.
    void OpenWithPotions() {
        Open(ArcherDuel);
        PotionSystem::Instance()->GetEntity().potions.Set("no_such_potion", 1);
        PotionSystem::Instance()->GainPotion("healing_potion", 2);
        subscriptions = Engine::SubscriptionSet();
        input.reset();
        started = 0;
        RestartApplication();
        Open(ArcherDuel);
        bar = Engine::FindObjectOfType<GamePotionController>();
        ASSERT_NE(bar, nullptr);
    }

    void StartFight() {
        run->SwitchToCombat(); // the intro starts the fight when it has played
        ASSERT_TRUE(RunUntil([this] { return combat->isCombat; }, 600));
        StepFrames(2);
    }

    Vector2 SlotPoint(const GamePotionUISlot& slot) const {
        const Vector3 p = slot.transform().position();
        return {p.x, p.y};
    }

    void DragSlot(const GamePotionUISlot& slot, Vector2 to) {
        const Vector2 from = SlotPoint(slot);
        source.Touch(0, from);
        source.NextFrame(2);
        SlideTo(from, to);
        source.Release(0);
        Play();
    }

    GamePotionController* bar = nullptr;
};

TEST_F(PotionTouchTests, APotionDroppedOffTheBoardReturnsAndOneDroppedOnItLeavesItsArea) {
    OpenWithPotions();
    EXPECT_TRUE(logs->Contains("no_such_potion")) << "an unknown stored potion is refused with a warning";
    ASSERT_EQ(bar->Slots().size(), 1u);
    GamePotionUISlot* slot = bar->Slots().front().Get();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->countText->text(), "2");
    EXPECT_FALSE(bar->potionsUI->gameObject().activeSelf()) << "the bar shows only in fights";

    StartFight();
    ASSERT_TRUE(bar->potionsUI->gameObject().activeInHierarchy());
    CharacterBase* archer = roster->LiveCharacters().front();
    const Vector2 at = SlotPoint(*slot);
    ASSERT_TRUE(at.x > 0 && at.x < 540 && at.y > 0 && at.y < 960);

    // Released off the ground: the icon goes home and nothing is spent.
    const Vector2 offBoard(270.0f, 950.0f);
    ASSERT_FALSE(GroundUnder(offBoard));
    DragSlot(*slot, offBoard);
    EXPECT_EQ(StoredPotions("healing_potion"), 2);
    EXPECT_TRUE(slot->CanDrag());
    EXPECT_FALSE(slot->IsDragging());
    EXPECT_EQ(slot->iconImage->transform().parent(), &slot->transform());
    EXPECT_EQ(board->DraggingPotionSlot(), nullptr);
    EXPECT_FALSE(bar->GetPotionAreaPreview()->gameObject().activeSelf());
    EXPECT_EQ(Engine::FindObjectOfType<StatPotionEffect>(), nullptr);

    // Dropped on the archer: spent once, the icon greys, and the area acts after its drop.
    DragSlot(*slot, ScreenOf(archer->transform().position()));
    EXPECT_EQ(StoredPotions("healing_potion"), 1);
    EXPECT_FALSE(slot->CanDrag());
    EXPECT_EQ(board->DraggingCharacter(), nullptr) << "a potion drag moves no hero";
    StepSeconds(GamePotionUISlot::DropSeconds + 0.1);
    EXPECT_FALSE(slot->Button()->interactable());
    EXPECT_EQ(slot->iconImage->color().r, 0.5f);
    StatPotionEffect* area = Engine::FindObjectOfType<StatPotionEffect>();
    ASSERT_NE(area, nullptr);
    EXPECT_FLOAT_EQ(area->EffectRadiusSqrd(), 1.5f * 1.5f);
    StepFrames(3);
    const std::string key = area->potionData->UniquePotionId();
    EXPECT_TRUE(HasModifier(*archer, "health_regen", key));

    // A second drag of the spent slot does nothing.
    DragSlot(*slot, ScreenOf(archer->transform().position()));
    EXPECT_EQ(StoredPotions("healing_potion"), 1);
}

TEST_F(PotionTouchTests, AnAreaSurvivesAHeroDestroyedInsideItAndTakesItsModifiersBackWhenItExpires) {
    OpenWithPotions();
    StartFight();
    CharacterBase* archer = roster->LiveCharacters().front();
    CharacterBase* neighbour = Place("archer", 1, archer->Coordinate() + Vector3Int(0, 0, -1));
    ASSERT_NE(neighbour, nullptr);
    StepFrames(2);
    DragSlot(*bar->Slots().front(), ScreenOf(archer->transform().position()));
    StepSeconds(GamePotionUISlot::DropSeconds + 0.1);
    Engine::Handle<StatPotionEffect> area(Engine::FindObjectOfType<StatPotionEffect>());
    ASSERT_TRUE(area);
    StepFrames(3);
    const std::string key = area->potionData->UniquePotionId();
    ASSERT_TRUE(HasModifier(*archer, "health_regen", key));
    ASSERT_TRUE(HasModifier(*neighbour, "health_regen", key));
    ASSERT_EQ(area->AffectedCharacters().size(), 2u);

    Engine::Destroy(&neighbour->gameObject());
    StepSeconds(1.0);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->AffectedCharacters().size(), 1u);

    const Engine::Handle<CharacterBase> kept(archer);
    StepSeconds(area->potionData->EffectDuration);
    EXPECT_FALSE(area) << "expired and destroyed";
    ASSERT_TRUE(kept);
    EXPECT_FALSE(HasModifier(*kept, "health_regen", key));
    EXPECT_EQ(logs->Count(Engine::LogLevel::Error), 0);
}

TEST_F(PotionTouchTests, AFightEndingDuringADragPutsTheIconBackUnspent) {
    OpenWithPotions();
    StartFight();
    GamePotionUISlot* slot = bar->Slots().front().Get();
    const Vector2 from = SlotPoint(*slot);
    source.Touch(0, from);
    source.NextFrame(2);
    SlideTo(from, ScreenOf(roster->LiveCharacters().front()->transform().position()));
    Play();
    ASSERT_TRUE(slot->IsDragging());
    ASSERT_EQ(board->DraggingPotionSlot(), slot);

    combat->combatResults.emplace_back(CombatType::Player, true);
    combat->EndCombat();

    EXPECT_FALSE(slot->IsDragging());
    EXPECT_EQ(board->DraggingPotionSlot(), nullptr);
    EXPECT_EQ(slot->iconImage->transform().parent(), &slot->transform());
    EXPECT_FALSE(bar->GetPotionAreaPreview()->gameObject().activeSelf());
    EXPECT_FALSE(bar->potionsUI->gameObject().activeSelf());
    source.Release(0);
    Play();
    StepSeconds(1.0);
    EXPECT_EQ(StoredPotions("healing_potion"), 2);
    EXPECT_EQ(Engine::FindObjectOfType<StatPotionEffect>(), nullptr);
    EXPECT_TRUE(slot->CanDrag());
}

} // namespace
} // namespace BoardTouch

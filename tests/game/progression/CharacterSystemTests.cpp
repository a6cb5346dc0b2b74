/*
 * Exercises the hero collection: who is owned, how cards and gold buy levels, how random draws and
 * sorts behave, and what is saved. The fixture builds the hero definitions by hand, and Start()
 * adds the system, fills in its configuration and steps one frame so that its start runs with that
 * configuration. Two lists matter throughout: the roster holds the heroes a player can win, while
 * the whole list adds a monster that can be looked up but not won. Restart tests call
 * RestartGame() and then Start() again, so the second system reads what the first one saved.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/content/CharacterData.h"
#include "game/content/CharacterDatas.h"
#include "game/progression/CharacterSystem.h"
#include "tests/game/ServicesFixture.h"

namespace {

using namespace Quellor::Game;
using Strings = std::vector<std::string>;

// A roster of four heroes with levelled stats, one starting hero listed twice, and five level
// steps (so level 5 is the maximum).
class CharacterSystemTests : public GameTests::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        for (const char* id : {"archer", "barbarian", "cultist", "sleeper"}) {
            auto data = std::make_unique<CharacterData>();
            data->id = id;
            // The size is read before this hero is stored, so the rarities run 0, 1, 2, 3 from
            // archer to sleeper.
            data->rarity = static_cast<int>(definitions.size());
            for (int level = 1; level <= 5; ++level)
                data->statsPerLevel.push_back(CharacterStats({Stat("max_health", 100.0f * level)}));
            // The roster holds plain pointers; the definitions vector owns the heroes. Moving the
            // unique_ptr on the next line leaves the hero at the same address.
            roster.Characters.push_back(data.get());
            definitions.push_back(std::move(data));
        }
        monster.id = "goblin";
        monster.statsPerLevel.push_back(CharacterStats({Stat("max_health", 50.0f)}));
        // Copied before the monster is appended, so the goblin is in the whole list and not in the
        // roster.
        whole = roster;
        whole.Characters.push_back(&monster);
    }

    // Configuration has to be set before the frame is stepped, because the system's start reads
    // it. With no argument there are no starting heroes, and ownership then comes from the save
    // alone.
    CharacterSystem& Start(std::vector<const CharacterData*> starting = {}) {
        CharacterSystem& system = AddSystem<CharacterSystem>("CharacterSystem");
        system.characterDatas = &roster;
        system.wholeCharacterDatas = &whole;
        system.startingCharacters = std::move(starting);
        // Each pair is the cards and the gold for leaving that level: {4, 20} takes a hero from
        // level 2 to 3. The closing {0, 0} stands at the maximum level and is not a free step.
        system.cardsRequiredForLevel = {{2, 10}, {4, 20}, {6, 30}, {8, 40}, {0, 0}};
        StepFrames(1);
        return system;
    }
    const CharacterData* Hero(int index) const { return definitions[static_cast<std::size_t>(index)].get(); }
    std::string SavedText() { return Save().GetTypeData<CharacterSystemEntity>()->Serialize(); }

    std::vector<std::unique_ptr<CharacterData>> definitions;
    CharacterData monster;
    CharacterDatas roster;
    CharacterDatas whole;
};

TEST_F(CharacterSystemTests, AFirstStartOwnsExactlyTheStartingHeroesAndKeepsThemAcrossARestart) {
    // The archer is listed twice on purpose: it must give one owned entry, with no extra card and
    // no "new" mark.
    CharacterSystem& system = Start({Hero(0), Hero(1), Hero(0)});
    EXPECT_EQ(CharacterSystem::Instance(), &system);
    EXPECT_EQ(system.GetOwnedCharacterIds(), (Strings{"archer", "barbarian"}));
    EXPECT_EQ(system.GetCharacterLevel("archer"), 1);
    EXPECT_EQ(system.GetCardCount("archer"), 0);
    EXPECT_FALSE(system.HasNewUnlockedCharacter());
    EXPECT_EQ(SavedText(), R"({"characterCardCounts":{"archer":0,"barbarian":0},"characterLevels":{"archer":1,)"
                           R"("barbarian":1},"newUnlockedCharacterIds":[],"Name":"character_system"})");

    system.GainCharacterCard("cultist", 3);
    RestartGame();
    // There is no instance between the restart and the next Start(), so references to the old
    // system must not be used from here on.
    EXPECT_EQ(CharacterSystem::Instance(), nullptr);
    // The cultist is not a starting hero here, so its three cards can only come from the save. The
    // starting heroes must not reset what was stored.
    CharacterSystem& again = Start({Hero(0), Hero(1)});
    EXPECT_EQ(again.GetOwnedCharacterIds(), (Strings{"archer", "barbarian", "cultist"}));
    EXPECT_EQ(again.GetCardCount("cultist"), 3);
}

TEST_F(CharacterSystemTests, AWonHeroIsOwnedAtLevelOneAndMarkedNewOnce) {
    CharacterSystem& system = Start({Hero(0)});
    system.GainCharacterCard("cultist", 3);
    // The first gain made the cultist owned with 3 cards; this one adds 2 to make 5, and must not
    // list the id as new a second time.
    system.GainCharacterCard("cultist", 2);
    EXPECT_EQ(system.GetCharacterLevel("cultist"), 1);
    EXPECT_EQ(system.GetCardCount("cultist"), 5);
    EXPECT_EQ(system.GetEntity().newUnlockedCharacterIds, (Strings{"cultist"}));
    EXPECT_TRUE(system.HasNewUnlockedCharacter());
    system.RemoveNewUnlockedCharacterId("cultist");
    EXPECT_FALSE(system.HasNewUnlockedCharacter());

    // Only roster heroes can be won.
    const std::string before = SavedText();
    // The goblin is in the whole list, so this shows that winning is checked against the roster.
    // The refusal is logged and the saved text stays the same.
    system.GainCharacterCard("goblin", 1);
    EXPECT_TRUE(logs->Contains("Character with ID goblin does not exist in CharacterDatas."));
    EXPECT_EQ(SavedText(), before);
}

TEST_F(CharacterSystemTests, LevelStepsArePaidWithCardsAndGoldUpToTheMaximum) {
    CharacterSystem& system = Start({Hero(0)});
    EXPECT_EQ(system.GetCardsRequiredForLevel(1), 2);
    EXPECT_EQ(system.GetCardsRequiredForLevel(4), 8);
    EXPECT_EQ(system.GetGoldRequiredForLevel(4), 40);
    // At the maximum level both prices read as 10000 rather than the 0 stored in the last pair, so
    // the step never looks free.
    EXPECT_EQ(system.GetCardsRequiredForLevel(5), 10000);
    EXPECT_EQ(system.GetGoldRequiredForLevel(5), 10000);
    // Below the first level there is no step of its own: the first step's price is read.
    EXPECT_EQ(system.GetCardsRequiredForLevel(0), 2);
    EXPECT_EQ(system.GetGoldRequiredForLevel(-3), 10);

    system.GainCharacterCard("archer", 2);
    Currency().ModifyCurrency("gold", 9, false);
    EXPECT_FALSE(system.CanLevelUpCharacter("archer"));
    // LevelUp makes the same check as CanLevelUpCharacter: with 2 cards but 9 of the 10 gold, it
    // changes nothing.
    system.LevelUp("archer");
    EXPECT_EQ(system.GetCharacterLevel("archer"), 1) << "one gold short";

    Currency().ModifyCurrency("gold", 1, false);
    EXPECT_TRUE(system.CanLevelUpCharacter("archer"));
    EXPECT_TRUE(system.CanLevelUpAnyCharacter());
    // Pays exactly 2 cards and 10 gold, leaving both at zero.
    system.LevelUp("archer");
    EXPECT_EQ(system.GetCharacterLevel("archer"), 2);
    EXPECT_EQ(system.GetCardCount("archer"), 0);
    EXPECT_EQ(Currency().GetCurrency("gold"), 0);

    Currency().ModifyCurrency("gold", 1000, false);
    system.LevelUp("archer");
    EXPECT_EQ(system.GetCharacterLevel("archer"), 2) << "no cards";
    // With 100 cards the next two steps cost 4 and 6 cards and reach level 4; the third costs 8
    // and reaches level 5.
    system.GainCharacterCard("archer", 100);
    system.LevelUp("archer");
    system.LevelUp("archer");
    EXPECT_EQ(system.GetCharacterLevel("archer"), 4);
    EXPECT_FALSE(system.IsMaxlevel("archer"));
    system.LevelUp("archer");
    EXPECT_EQ(system.GetCharacterLevel("archer"), 5);
    EXPECT_TRUE(system.IsMaxlevel("archer"));
    EXPECT_FALSE(system.CanLevelUpCharacter("archer"));
    // A call at the maximum must neither raise the level nor take cards, so 82 remain.
    system.LevelUp("archer");
    EXPECT_EQ(system.GetCharacterLevel("archer"), 5);
    EXPECT_EQ(system.GetCardCount("archer"), 100 - 4 - 6 - 8);
    // Plenty of cards and gold are left, but the one owned hero is at the maximum.
    EXPECT_FALSE(system.CanLevelUpAnyCharacter());
}

TEST_F(CharacterSystemTests, BoardCharactersTakeTheCollectionLevelOfTheirId) {
    CharacterSystem& system = Start({Hero(0)});
    system.GainCharacterCard("archer", 100);
    Currency().ModifyCurrency("gold", 1000, false);
    system.LevelUp("archer");
    system.LevelUp("archer");
    ASSERT_EQ(system.GetCharacterLevel("archer"), 3);
    EXPECT_EQ(system.GetCharacterLevel("sleeper"), 1) << "not owned";
    // Stats are 100 per level, so level 3 gives 300. The unowned sleeper is read at level 1 and
    // gives 100.
    EXPECT_FLOAT_EQ(Hero(0)->NewStatsForLevel(system.GetCharacterLevel(Hero(0)->id)).GetStatById("max_health")->InitialValue, 300.0f);
    EXPECT_FLOAT_EQ(Hero(3)->NewStatsForLevel(system.GetCharacterLevel(Hero(3)->id)).GetStatById("max_health")->InitialValue, 100.0f);
    EXPECT_FLOAT_EQ(monster.NewStatsForLevel(system.GetCharacterLevel(monster.id)).GetStatById("max_health")->InitialValue, 50.0f);
    // The lookup by id goes through the whole list, which is why the monster is found, and it is
    // case-sensitive.
    EXPECT_EQ(system.GetCharacterDataById("goblin"), &monster);
    EXPECT_EQ(system.GetCharacterDataById("Goblin"), nullptr);
}

TEST_F(CharacterSystemTests, RandomDrawsEndEvenWhenTooFewDistinctIdsExist) {
    CharacterSystem& system = Start({Hero(0)});
    // Without uniqueness the same hero may repeat, so one owned hero still fills all three places.
    EXPECT_EQ(system.GetRandomOwnedCharacters(3), (Strings{"archer", "archer", "archer"}));
    // One owned hero cannot fill two unique offers: the one distinct id comes back once.
    EXPECT_EQ(system.GetRandomOwnedUniqueCharacters(2, true), (Strings{"archer"}));
    system.GainCharacterCard("cultist", 1);
    Strings unique = system.GetRandomOwnedUniqueCharacters(5, true);
    // The draw order is random, so the ids are sorted before they are compared.
    std::sort(unique.begin(), unique.end());
    EXPECT_EQ(unique, (Strings{"archer", "cultist"}));
    // The draw is from the four roster heroes: the whole list would have given five. Without
    // uniqueness the full ten are returned, with repeats.
    EXPECT_EQ(system.GetRandomCharacters(10, true).size(), 4u);
    EXPECT_EQ(system.GetRandomCharacters(10, false).size(), 10u);
    EXPECT_TRUE(system.GetRandomCharacters(0, true).empty());
    EXPECT_TRUE(system.GetRandomCharacters(-1, false).empty());

    CharacterDatas empty;
    system.characterDatas = &empty;
    // An empty roster has to end the draw with an empty result instead of searching for heroes
    // that do not exist.
    EXPECT_TRUE(system.GetRandomCharacters(2, true).empty());
}

TEST_F(CharacterSystemTests, SortsPutTheHighestLevelOrRarityFirst) {
    CharacterSystem& system = Start({Hero(0), Hero(1), Hero(2)});
    // Enough gold for all three steps below: 10 and 20 for the barbarian and 10 for the cultist.
    // The archer stays at level 1.
    Currency().ModifyCurrency("gold", 1000, false);
    for (const char* id : {"barbarian", "cultist"}) system.GainCharacterCard(id, 100);
    system.LevelUp("barbarian");
    system.LevelUp("barbarian"); // level 3
    system.LevelUp("cultist");   // level 2
    const Strings byLevel = system.SortCharactersByLevel();
    EXPECT_EQ(byLevel.front(), "barbarian");
    EXPECT_EQ(byLevel.back(), "archer");
    // Rarities are 2, 1 and 0 for these heroes, so this order differs from the one by level, where
    // the barbarian leads.
    EXPECT_EQ(system.SortCharactersByRarity(), (Strings{"cultist", "barbarian", "archer"}));
}

TEST_F(CharacterSystemTests, ADamagedSaveIsReadAsTheNearestValidCollection) {
    Save().CreateTypeData<CharacterSystemEntity>(CharacterSystemEntity::Key);
    auto live = Save().GetTypeData<CharacterSystemEntity>();
    // Neither value can come from normal play, since a level starts at 1 and a card count at 0.
    live->characterLevels.Set("archer", 0);
    live->characterCardCounts.Set("archer", -4);
    Save().SetTypeData(live);
    RestartGame();

    // No starting heroes are given, so the archer is owned through the damaged save alone. The
    // level is raised to 1, the count to 0, and the level correction is logged.
    CharacterSystem& system = Start();
    EXPECT_EQ(system.GetCharacterLevel("archer"), 1);
    EXPECT_EQ(system.GetCardCount("archer"), 0);
    EXPECT_TRUE(logs->Contains("character_system: level 0 of 'archer' read as 1"));
    EXPECT_FALSE(system.CanLevelUpCharacter("archer"));
}

} // namespace

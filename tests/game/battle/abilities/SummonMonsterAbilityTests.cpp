/*
 * Runs SummonMonsterAbility through whole casts on a small board and checks where the summon
 * lands, which side it joins, what later casts do and when it leaves. The fixture builds a board
 * plane, a grid and a character system around one wolf definition. The cast tests then place a
 * caster, let simulated time pass and collect the live wolves of a side to judge the outcome. The
 * last test casts nothing: it feeds JSON to the ability's Load against the game's own content.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "engine/platform/Paths.h"
#include "engine/render/BoardPlane.h"
#include "game/battle/GridController.h"
#include "game/battle/abilities/SummonMonsterAbility.h"
#include "game/content/CharacterDatas.h"
#include "game/content/ConfigDatabase.h"
#include "engine/json/AssetReader.h"
#include "game/progression/CharacterSystem.h"
#include "tests/game/battle/abilities/AbilityFixture.h"

namespace {

using Quellor::Game::CharacterBase;
using Quellor::Game::SummonMonsterAbility;

class SummonMonsterAbilityTests : public GameTests::AbilityFixture {
protected:
    void SetUp() override {
        AbilityFixture::SetUp();
        auto& board = Engine::GameObject::Create("board");
        auto& plane = board.AddComponent<Engine::BoardPlane>();
        plane.cellSize = 1.0f;
        auto& grid = Engine::GameObject::Create("grid").AddComponent<Quellor::Game::GridController>();
        // The plane and, further down, the collection are handed over before the first frame is
        // stepped, so that frame already runs with both in place.
        grid.grid = &plane;
        // One definition serves as the ability's monster and as the collection's entry, which is
        // what lets Wolves recognise a summon by comparing pointers.
        wolf = &Definition("wolf", BasicStats(300));
        collection.Characters.push_back(wolf);
        auto& system = Engine::GameObject::Create("collection").AddComponent<Quellor::Game::CharacterSystem>();
        // The system only points at the fixture's own collection, so later changes to that member
        // are seen by the system too.
        system.wholeCharacterDatas = &collection;
        StepFrames(1);
        SetFight(true);
    }

    SummonMonsterAbility& SummonAsset(int maxSummonCount = 1) {
        auto& asset = Asset<SummonMonsterAbility>("call");
        asset.IsActive = true;
        asset.monsterCharacterData = wolf;
        asset.maxSummonCount = maxSummonCount;
        return asset;
    }

    // Setup is called once here, before a cast has been made. A later call starts a new round for
    // the character and removes the summons it has by then.
    CharacterBase& Tamer(int stars = 1, Engine::Vector3Int cell = {-1, 0, 0}) {
        CharacterBase& hero = Hero(AbilityDefinition("tamer", BasicStats(500), &SummonAsset()), stars, cell);
        hero.Setup();
        return hero;
    }

    // The static_cast checks nothing: the caster must have been built with a SummonMonsterAbility
    // as its active ability.
    static SummonMonsterAbility& Call(CharacterBase& caster) {
        return *static_cast<SummonMonsterAbility*>(caster.ActiveAbility());
    }

    // One whole cast, run to its end.
    void Cast(CharacterBase& caster) {
        Engine::Task<void> task = Call(caster).Activate(caster, source.Token());
        // The step has to outlast the whole cast. A failed ASSERT in a helper only returns from
        // the helper, so the calling test would still carry on after it.
        StepSeconds(1.2);
        ASSERT_TRUE(task.IsCompleted());
    }

    std::vector<CharacterBase*> Wolves(const Quellor::Game::BaseCharacterManager& side) const {
        std::vector<CharacterBase*> out;
        // Filters on the destroy request because a character on its way out can still be listed
        // until the frame ends. Health is not looked at, so a dead wolf that is still listed
        // counts.
        for (CharacterBase* c : side.LiveCharacters())
            if (c->GetCharacterData() == wolf && !c->IsDestroyRequested()) out.push_back(c);
        return out;
    }

    const Quellor::Game::CharacterData* wolf = nullptr;
    Quellor::Game::CharacterDatas collection;
    Engine::CancellationTokenSource source;
};

TEST_F(SummonMonsterAbilityTests, TheFirstCastSummonsNextToTheCasterAndLaterCastsShieldTheSummon) {
    // Two stars rather than the default one, so the check on StarCount shows that the summon takes
    // its level from the caster.
    CharacterBase& tamer = Tamer(2);
    Cast(tamer);
    const auto wolves = Wolves(*roster);
    ASSERT_EQ(wolves.size(), 1u);
    CharacterBase& summon = *wolves[0];
    // The caster holds (-1, 0, 0) itself. Both (-1, 0, 1) and (-2, 0, 0) are one step away, and
    // the tie goes to the column nearer the enemy.
    EXPECT_EQ(summon.Coordinate(), Engine::Vector3Int(-1, 0, 1)) << "the nearest free cell, front column first";
    EXPECT_EQ(summon.StarCount, 2);
    EXPECT_TRUE(summon.IsTemporary);
    EXPECT_TRUE(summon.IsFriend());
    EXPECT_FLOAT_EQ(summon.CurrentHealth, summon.StatValue("max_health"));
    ASSERT_TRUE(summon.CombatController()->NavMeshAgent()->enabled());
    EXPECT_TRUE(summon.CombatController()->NavMeshAgent()->isStopped());
    EXPECT_FLOAT_EQ(summon.CurrentShield, 0.0f);

    // With maxSummonCount at 1 the wolf from the first cast already fills the limit, so this cast
    // turns to shielding it.
    Cast(tamer);
    EXPECT_EQ(Wolves(*roster).size(), 1u);
    // A tenth of its maximum health is handed to the shield, whose own rule doubles it.
    EXPECT_FLOAT_EQ(summon.CurrentShield, summon.StatValue("max_health") * 0.1f * 2.0f);

    // A dead summon still counts: it is neither replaced nor shielded.
    summon.CurrentHealth = 0.0f;
    summon.CurrentShield = 0.0f;
    Cast(tamer);
    EXPECT_EQ(Wolves(*roster).size(), 1u);
    EXPECT_FLOAT_EQ(summon.CurrentShield, 0.0f);
    EXPECT_EQ(logs->Count("Error activating"), 0);
}

TEST_F(SummonMonsterAbilityTests, TheNearestFreeCellMayLieOnTheOtherHalf) {
    CharacterBase& tamer = Tamer();
    // Only the transform moves. The search starts from where the caster stands, now (3, 0, 0),
    // while that cell is not taken by anyone: the guard holds (3, 0, 1). The summon lands across
    // the middle yet still belongs to the roster.
    tamer.transform().SetPosition(Quellor::Game::GridController::Instance()->CellToWorld({3, 0, 0}));
    Enemy(Definition("guard", BasicStats(100)), {3, 0, 1});
    Cast(tamer);
    const auto wolves = Wolves(*roster);
    ASSERT_EQ(wolves.size(), 1u);
    EXPECT_EQ(wolves[0]->Coordinate(), Engine::Vector3Int(3, 0, 0)) << "the tamer's cell on the board is free";
}

TEST_F(SummonMonsterAbilityTests, AnEnemySummonJoinsTheEnemySideAndIsAnnouncedLikeItsOtherUnits) {
    int announced = 0;
    // Adding the comparison counts wolves only. The tamer is created after this subscription, so
    // without the filter its own arrival could be counted as well.
    auto watch = enemies->OnCharacterCreated.Subscribe([&](CharacterBase& c) { announced += c.GetCharacterData() == wolf; });
    CharacterBase& tamer = Enemy(AbilityDefinition("tamer", BasicStats(500), &SummonAsset()), {1, 0, 0});
    Cast(tamer);
    const auto wolves = Wolves(*enemies);
    ASSERT_EQ(wolves.size(), 1u);
    EXPECT_FALSE(wolves[0]->IsFriend());
    EXPECT_TRUE(wolves[0]->IsTemporary);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(Wolves(*roster).empty());
}

TEST_F(SummonMonsterAbilityTests, AFullBoardWarnsAndSummonsNothing) {
    CharacterBase& tamer = Tamer();
    auto& filler = Definition("filler", BasicStats(100));
    // The tamer already stands on (-1, 0, 0), so that cell is skipped. Both halves must be filled,
    // because the search does not stop at the middle of the board.
    for (Engine::Vector3Int cell : Quellor::Game::GridController::PlayerCellList())
        if (cell != Engine::Vector3Int(-1, 0, 0)) Hero(filler, 1, cell);
    for (Engine::Vector3Int cell : Quellor::Game::GridController::EnemyCellList()) Enemy(filler, cell);
    Cast(tamer);
    EXPECT_TRUE(Wolves(*roster).empty());
    // A failed cast must leave no entry behind, since entries count towards maxSummonCount and
    // would block a later summon.
    EXPECT_TRUE(Call(tamer).summons.empty());
    EXPECT_EQ(logs->Count("No empty cell found to summon monster."), 1);
}

TEST_F(SummonMonsterAbilityTests, ACastCancelledBeforeItsHitMomentSummonsNothingQuietly) {
    CharacterBase& tamer = Tamer();
    Engine::Task<void> task = Call(tamer).Activate(tamer, source.Token());
    // No time has been stepped since Activate, so the cancel arrives before the hit moment. The
    // task must still complete, stop listening for the attack event and not be logged as an
    // activation error.
    source.Cancel();
    StepSeconds(1.2);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(Wolves(*roster).empty());
    EXPECT_FALSE(Call(tamer).IsListeningAttackEvent());
    EXPECT_EQ(logs->Count("Error activating"), 0);
}

TEST_F(SummonMonsterAbilityTests, SummonsLeaveAtTheNextRoundSetUpAndWithTheirSummoner) {
    int sold = 0;
    // Counts wolves leaving through the roster's sale event, so the test sees that a summon goes
    // by the same road as a sold character and goes exactly once per round.
    auto watch = roster->onCharacterSold.Subscribe([&](CharacterBase& c) { sold += c.GetCharacterData() == wolf; });
    CharacterBase& tamer = Tamer();
    Cast(tamer);
    ASSERT_EQ(Wolves(*roster).size(), 1u);
    // Setup stands for the start of the next round. The wolf is gone one frame later, and the
    // limit of one is free again, so the next cast summons instead of shielding.
    tamer.Setup();
    StepFrames(1);
    EXPECT_TRUE(Wolves(*roster).empty());
    EXPECT_EQ(sold, 1);

    Cast(tamer);
    ASSERT_EQ(Wolves(*roster).size(), 1u) << "a new round allows a new summon";
    SetFight(false);
    roster->SellCharacter(tamer);
    // The summon follows its summoner rather than leaving in the same call, so frames are stepped
    // before looking.
    StepFrames(2);
    EXPECT_TRUE(Wolves(*roster).empty()) << "a sold summoner takes its summon along";
    EXPECT_EQ(sold, 2);
}

TEST_F(SummonMonsterAbilityTests, LoadingRefusesUnknownMonstersAndEffectsAndCountsBelowOne) {
    // The database reads the real content folder, so the wolf and the summon_burst effect named in
    // the rows have to exist there.
    Engine::Paths::SetAssetsPath((TestSupport::SourceDir() / "assets").string());
    Quellor::Game::ConfigDatabase database;
    database.Load();
    struct Case {
        const char* fields;
        bool loads;
    };
    // The second row shows that the effect and the count may be left out. A count of 0 is refused
    // because such an ability could never summon.
    const Case cases[] = {
        {R"("monsterCharacterData": "wolf", "summonParticle": "summon_burst", "maxSummonCount": 2)", true},
        {R"("monsterCharacterData": "wolf")", true},
        {R"("monsterCharacterData": "no_such_monster")", false},
        {R"("monsterCharacterData": "wolf", "maxSummonCount": 0)", false},
        {R"("monsterCharacterData": "wolf", "summonParticle": "no_such_effect")", false},
    };
    for (const Case& c : cases) {
        // The row's members are spliced in after the common ones, so the second row becomes
        // {"AbilityId": "x", "IsActive": true, "monsterCharacterData": "wolf"}.
        const std::string text = std::string(R"({"AbilityId": "x", "IsActive": true, )") + c.fields + "}";
        const Engine::Json json = Engine::Json::parse(text);
        Engine::AssetReader reader(json, "abilities/x.json");
        // A new ability for each row keeps values loaded by one row from hiding a failure in the
        // next.
        SummonMonsterAbility ability;
        if (c.loads) {
            EXPECT_NO_THROW(ability.Load(reader, database)) << text;
            ASSERT_NE(ability.monsterCharacterData, nullptr);
            EXPECT_EQ(ability.monsterCharacterData->id, "wolf");
        } else {
            EXPECT_THROW(ability.Load(reader, database), Engine::AssetError) << text;
        }
    }
}

} // namespace

// Every character of the game's content gets working templates: the board character with its
// controller, bars and collider, and its model whose animator plays the hit event of an attack.
#include <map>
#include <set>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Prefab.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "game/battle/ArcherCombatController.h"
#include "game/battle/BeastTamerCombatController.h"
#include "game/battle/CharacterAnimationController.h"
#include "game/battle/CharacterBoardView.h"
#include "game/battle/CharacterHealthController.h"
#include "game/battle/CharacterPrefabs.h"
#include "game/battle/CrossbowmanCombatController.h"
#include "game/battle/CultistCombatController.h"
#include "game/battle/ForestDruidCombatController.h"
#include "game/battle/SleeperCombatController.h"
#include "game/battle/ThunderMonkCombatController.h"
#include "game/content/ConfigDatabase.h"
#include "game/content/StatIds.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using namespace Quellor::Game;

class CharacterPrefabsTests : public GameTests::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        CharacterPrefabs::LoadAnimations();
        CharacterPrefabs::RegisterAll();
    }
};

// The controller class each hero id must get; everyone else fights with the plain controller.
const std::type_info& ExpectedController(const std::string& id) {
    if (id == "archer") return typeid(ArcherCombatController);
    if (id == "crossbowman") return typeid(CrossbowmanCombatController);
    if (id == "cultist") return typeid(CultistCombatController);
    if (id == "forest_druid") return typeid(ForestDruidCombatController);
    if (id == "sleeper") return typeid(SleeperCombatController);
    if (id == "thunder_monk") return typeid(ThunderMonkCombatController);
    if (id == "beast_tamer") return typeid(BeastTamerCombatController);
    return typeid(CharacterCombatController);
}

// The projectile or effect template a launching hero holds; null for the others.
const Engine::PrefabRef* Launched(CharacterCombatController& c) {
    if (auto* a = dynamic_cast<ArcherCombatController*>(&c)) return &a->arrowPrefab;
    if (auto* a = dynamic_cast<CrossbowmanCombatController*>(&c)) return &a->arrowPrefab;
    if (auto* a = dynamic_cast<CultistCombatController*>(&c)) return &a->projectilePrefab;
    if (auto* a = dynamic_cast<ForestDruidCombatController*>(&c)) return &a->projectilePrefab;
    if (auto* a = dynamic_cast<SleeperCombatController*>(&c)) return &a->projectilePrefab;
    if (auto* a = dynamic_cast<ThunderMonkCombatController*>(&c)) return &a->thunderBoltParticlePrefab;
    return nullptr;
}

TEST_F(CharacterPrefabsTests, EveryDefinitionGivesAWorkingCharacterAndModel) {
    const ConfigDatabase& db = ConfigDatabase::Game();
    std::vector<const CharacterData*> all = db.GetWholeCharacterDatas().Characters;
    ASSERT_GE(all.size(), 18u);
    int column = 0;
    for (const CharacterData* data : all) {
        SCOPED_TRACE(data->id);
        ASSERT_TRUE(Engine::Prefabs::Find(data->meshPrefab)) << data->meshPrefab;
        ASSERT_TRUE(Engine::Prefabs::Find(data->characterPrefab)) << data->characterPrefab;

        CharacterBase& c = Hero(*data, 1, {-1 - column % 4, 0, column / 4 - 2});
        ++column;
        EXPECT_EQ(c.GetCharacterData(), data);
        EXPECT_FLOAT_EQ(c.CurrentHealth, c.StatValue(StatIds::MaxHealth));
        EXPECT_GT(c.CurrentHealth, 0.0f);

        CharacterCombatController* controller = c.CombatController();
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(typeid(*controller), ExpectedController(data->id));
        if (const Engine::PrefabRef* launched = Launched(*controller)) {
            EXPECT_TRUE(*launched) << "its projectile template";
        }
        ASSERT_NE(controller->NavMeshAgent(), nullptr);
        EXPECT_FLOAT_EQ(controller->NavMeshAgent()->radius, CharacterPrefabs::AgentRadius);

        ASSERT_NE(c.CharacterCollider(), nullptr);
        EXPECT_EQ(c.gameObject().layer, CharacterPrefabs::CharacterLayer());
        ASSERT_TRUE(c.characterCanvas);
        auto* bars = c.characterCanvas->GetComponent<CharacterHealthController>();
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(bars->character.Get(), &c);
        EXPECT_NE(c.GetComponent<CharacterBoardView>(), nullptr);

        CharacterAnimationController* animation = controller->animationController.Get();
        ASSERT_NE(animation, nullptr);
        ASSERT_NE(animation->Animator(), nullptr);
        ASSERT_NE(animation->Animator()->runtimeAnimatorController(), nullptr);
        EXPECT_EQ(animation->Animator()->runtimeAnimatorController()->name, data->meshPrefab);
        ASSERT_NE(animation->CharacterBoneReferences(), nullptr);
        EXPECT_NE(animation->CharacterBoneReferences()->Head(), nullptr);
        EXPECT_NE(animation->CharacterBoneReferences()->Chest(), nullptr);
        ASSERT_NE(animation->AnimationEventHandler(), nullptr);
    }

    // The models' animators reach their attack clips' hit events.
    StepFrames(2);
    std::vector<int> hits(all.size(), 0);
    const auto live = roster->LiveCharacters();
    ASSERT_EQ(live.size(), all.size());
    for (std::size_t i = 0; i < live.size(); ++i) {
        CharacterAnimationController* animation = live[i]->CombatController()->animationController.Get();
        animation->AnimationEventHandler()->OnAttackTriggered.Subscribe(*live[i], [&hits, i] { ++hits[i]; });
        animation->PlayAttackAnimation(false, 0);
    }
    StepSeconds(1.5);
    for (std::size_t i = 0; i < live.size(); ++i) EXPECT_EQ(hits[i], 1) << live[i]->GetCharacterData()->id;
}

TEST_F(CharacterPrefabsTests, TheBoardViewFollowsSideBarsAndStars) {
    const CharacterData* data = ConfigDatabase::Game().FindCharacter("barbarian");
    ASSERT_NE(data, nullptr);
    CharacterBase& c = Enemy(*data, {1, 0, 0});
    c.SetCharacterStars(3);
    c.OnLevelUp.Raise(c);
    StepFrames(3);
    auto* view = c.GetComponent<CharacterBoardView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->body && view->healthBar && view->starMarker);
    EXPECT_EQ(view->body->color, CharacterBoardView::MaterialColor(data->enemyMaterial));
    EXPECT_NE(CharacterBoardView::MaterialColor(data->enemyMaterial), CharacterBoardView::MaterialColor(data->friendMaterial));
    EXPECT_FLOAT_EQ(view->healthBar->fill(), 1.0f);
    ASSERT_TRUE(view->starMarker->gameObject().activeSelf());
    EXPECT_EQ(view->starMarker->mark, "3");

    SetFight(true);
    c.CurrentHealth = c.StatValue(StatIds::MaxHealth) * 0.25f;
    c.OnCharacterTakeDamage.Raise(c);
    StepFrames(1);
    EXPECT_NEAR(view->healthBar->fill(), 0.25f, 1e-5f);

    // The fallen: a hidden canvas hides the world bars too, and the body is dimmed.
    c.CurrentHealth = 0.0f;
    c.characterCanvas->gameObject().SetActive(false);
    StepFrames(1);
    EXPECT_FALSE(view->healthBar->gameObject().activeSelf());
    EXPECT_FALSE(view->starMarker->gameObject().activeSelf());
    EXPECT_LT(view->body->color.r, CharacterBoardView::MaterialColor(data->enemyMaterial).r);
}

// Fallen bodies lie on the board faded, and stand again where they stood when set up again.
TEST_F(CharacterPrefabsTests, TheFallenLieFadedAndStandAgainOnceSetUp) {
    const CharacterData* data = ConfigDatabase::Game().FindCharacter("iron_heart");
    ASSERT_NE(data, nullptr);
    CharacterBase& c = Enemy(*data, {2, 0, 0});
    StepSeconds(1.0); // past the placement bounce
    auto* view = c.GetComponent<CharacterBoardView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->body);
    Engine::ShapeRenderer& body = *view->body;
    const Engine::Vector3 standing = body.WorldCenter();
    EXPECT_NEAR(body.transform().up().y, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(body.color.a, 1.0f);

    SetFight(true);
    c.CurrentHealth = 0.0f;
    c.characterCanvas->gameObject().SetActive(false);
    StepFrames(1);
    EXPECT_NEAR(body.transform().up().y, 0.0f, 1e-4f) << "on its side";
    EXPECT_NEAR(body.WorldCenter().y - c.transform().position().y, body.size.x * 0.5f, 1e-4f) << "resting on the board";
    EXPECT_NEAR(body.WorldCenter().x, standing.x, 1e-4f) << "where it stood";
    EXPECT_NEAR(body.WorldCenter().z, standing.z, 1e-4f);
    EXPECT_LT(body.color.a, 1.0f) << "faded";
    EXPECT_LT(body.markColor.a, 1.0f);
    EXPECT_FALSE(view->healthBar->gameObject().activeSelf());

    c.CurrentHealth = c.StatValue(StatIds::MaxHealth);
    c.characterCanvas->gameObject().SetActive(true);
    StepFrames(1);
    EXPECT_NEAR(body.transform().up().y, 1.0f, 1e-4f);
    EXPECT_NEAR(Engine::Vector3::Distance(body.WorldCenter(), standing), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(body.color.a, 1.0f);
    EXPECT_TRUE(view->healthBar->gameObject().activeSelf());
}

TEST(CharacterBoardViewMarks, TwoLettersFromTheName) {
    const struct {
        const char* name;
        const char* mark;
    } cases[] = {{"Iron Heart", "IH"}, {"Cultist", "Cu"}, {"  Dark   Shaman ", "DS"}, {"W", "W"}, {"", ""}, {"\xC3\x89lan", "\xC3\x89l"}};
    for (const auto& c : cases) EXPECT_EQ(CharacterBoardView::Mark(c.name), c.mark) << "'" << c.name << "'";
}

// Until pictures replace them, no two characters of the game share their letters.
TEST_F(CharacterPrefabsTests, EveryCharacterHasItsOwnMark) {
    const ConfigDatabase& db = ConfigDatabase::Game();
    std::map<std::string, std::string> owners;
    std::set<std::string> ids; // a monster may be listed among the heroes too
    auto add = [&owners, &ids](const CharacterData* data) {
        if (data == nullptr || !ids.insert(data->id).second) return;
        const std::string mark = CharacterBoardView::Mark(data->name);
        EXPECT_FALSE(mark.empty()) << data->id;
        auto [at, inserted] = owners.emplace(mark, data->id);
        EXPECT_TRUE(inserted) << data->id << " and " << at->second << " are both " << mark;
    };
    for (const CharacterData* data : db.GetWholeCharacterDatas().Characters) add(data);
    for (const CharacterData* data : db.GetMonsterDatas()) add(data);
    EXPECT_GE(owners.size(), 16u);
}

} // namespace

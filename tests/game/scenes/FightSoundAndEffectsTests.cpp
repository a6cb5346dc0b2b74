// A fight on the base scene's services sounds and looks like one: the start sound, every
// character's attack sound (melee at the hit, ranged as it looses) and its abilities' sound come
// from the audio library, hits and stuns spawn their particles, and an ability's cast lasts as
// long as the model's ability clip.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/AudioService/SoundFileObject.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/LaunchOptions.h"
#include "game/battle/CharacterAnimationController.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/CombatManager.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/content/CharacterData.h"
#include "game/scenes/BattleEffects.h"
#include "game/scenes/FightScene.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Quellor::Game;

class FightSoundAndEffectsTests : public TestSupport::EngineFixture {
protected:
    FightScene& Open() {
        GameScenes::RegisterAll();
        Engine::LaunchOptions::startScene = FightScene::SceneName;
        Engine::SceneManager::LoadScene(GameScenes::BaseSceneIndex);
        EXPECT_TRUE(RunUntil(
            [] {
                auto* scene = Engine::FindObjectOfType<FightScene>();
                return scene != nullptr && scene->PlacedPlayers() > 0;
            },
            300));
        return *Engine::FindObjectOfType<FightScene>();
    }

    static std::vector<CharacterBase*> Everyone(FightScene& scene) {
        std::vector<CharacterBase*> all = scene.players->LiveCharacters();
        for (CharacterBase* c : scene.enemies->LiveCharacters()) all.push_back(c);
        return all;
    }
};

TEST_F(FightSoundAndEffectsTests, AFightPlaysItsStartAttackHitAndAbilitySounds) {
    FightScene& scene = Open();
    auto* audio = Tovane::BaseServices::TovaneServices::AudioService();
    ASSERT_NE(audio, nullptr);

    // Every character holds the library's sounds its definition names.
    std::set<std::string> abilitySounds;
    for (CharacterBase* c : Everyone(scene)) {
        SCOPED_TRACE(c->GetCharacterData()->id);
        const CharacterCombatController* brain = c->CombatController();
        ASSERT_NE(brain, nullptr);
        ASSERT_NE(brain->AttackSound, nullptr);
        EXPECT_EQ(brain->AttackSound->name, c->GetCharacterData()->attackSound);
        if (!c->GetCharacterData()->abilitySound.empty()) {
            ASSERT_NE(brain->AbilitySound, nullptr);
            EXPECT_EQ(brain->AbilitySound->name, c->GetCharacterData()->abilitySound);
            abilitySounds.insert(brain->AbilitySound->name);
        }
    }
    ASSERT_NE(scene.combat->combatStartSound, nullptr);
    EXPECT_EQ(scene.players->TakeDamageParticles().takePhysicalDamageParticle->Name(), BattleEffects::PhysicalHitParticle);
    EXPECT_TRUE(scene.players->StunParticle());

    std::map<std::string, int> played;
    auto subscription = audio->OnSoundPlayed().Subscribe([&played](Tovane::BaseServices::Audio::SoundFileObject* sound) {
        if (sound != nullptr) ++played[sound->name];
    });
    EXPECT_TRUE(RunUntil([&scene] { return scene.IsOver(); }, 60 * 90));

    EXPECT_EQ(played[BattleEffects::CombatStartSound], 1);
    EXPECT_GT(played["hit"], 5) << "melee hits";
    EXPECT_GT(played["arrow"], 2) << "arrows loosed";
    EXPECT_GT(played["spell"], 2) << "spells cast";
    int abilities = 0;
    for (const char* only : {"stun", "shield", "heal", "jump", "summon", "beam"}) abilities += played[only];
    EXPECT_GT(abilities, 0) << "no ability sounded";
    EXPECT_FALSE(logs->Contains("unknown sound"));
}

TEST_F(FightSoundAndEffectsTests, AnAbilityCastLastsAsLongAsTheModelsAbilityClip) {
    FightScene& scene = Open();
    // The model's clip sets the duration: every model plays its own ability clip.
    for (CharacterBase* c : Everyone(scene)) {
        const CharacterAnimationController* animation = c->CombatController()->animationController.Get();
        ASSERT_NE(animation, nullptr);
        const auto* controller = animation->Animator()->runtimeAnimatorController().get();
        const auto* layout = controller->Layout();
        const float clip = controller->ClipOf(layout->states()[layout->FindState("ability_0")])->length;
        EXPECT_FLOAT_EQ(const_cast<CharacterAnimationController*>(animation)->AnimDurations().abilityAnimationDuration, clip)
            << c->GetCharacterData()->id;
    }

    // A ground slam (an animation ability) keeps its caster casting for the clip's 1.3 seconds.
    CharacterBase* slammer = nullptr;
    for (CharacterBase* c : Everyone(scene))
        if (c->GetCharacterData()->id == "meat_head") slammer = c;
    ASSERT_NE(slammer, nullptr);
    // Nothing may end the cast early by killing the caster.
    slammer->AddStatModifier("test_unbreakable", {"armor", 100000.0f, 0.0f});
    slammer->AddStatModifier("test_unbreakable_magic", {"magic_armor", 100000.0f, 0.0f});
    CharacterCombatController* brain = slammer->CombatController();
    // A stun cuts a cast short, so the first cast no stun reached is timed.
    int frames = 0;
    for (int cast = 0; cast < 5; ++cast) {
        ASSERT_TRUE(RunUntil([brain] { return brain->isCastingAbility; }, 60 * 60));
        bool stunned = false;
        auto stun = slammer->OnCharacterStun.Subscribe([&stunned](CharacterBase&) { stunned = true; });
        frames = 0;
        while (brain->isCastingAbility && frames < 600) {
            StepFrames(1);
            ++frames;
        }
        if (!stunned) break;
    }
    // Headless frames are 1/60 s; the cast may end a frame or two after its wait.
    EXPECT_GE(frames, 77);
    EXPECT_LE(frames, 81);
}

TEST_F(FightSoundAndEffectsTests, HitsAndStunsSpawnTheirParticles) {
    FightScene& scene = Open();
    const std::set<std::string> hitNames{BattleEffects::PhysicalHitParticle, BattleEffects::CriticalPhysicalHitParticle,
                                         BattleEffects::MagicalHitParticle, BattleEffects::CriticalMagicalHitParticle};
    std::set<std::string> seen;
    bool stunned = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (auto* particles : Engine::FindObjectsOfType<Engine::ParticleSystem>()) {
                // Pooled copies are named after their template and a count.
                const std::string& name = particles->gameObject().name;
                const std::string kind = name.substr(0, name.rfind(' '));
                if (hitNames.contains(kind)) seen.insert(kind);
                stunned = stunned || kind == BattleEffects::StunParticle;
            }
            return scene.IsOver();
        },
        60 * 90));
    EXPECT_FALSE(seen.empty());
    EXPECT_TRUE(stunned);
}

} // namespace

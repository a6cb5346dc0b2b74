/*
 * Checks what the player sees when a hero is hit, healed or stunned: pooled particle effects and
 * floating numbers. The set-up registers five effect templates and one number template, hands them
 * to the roster and the indicator controller, and then starts a fight with one hero. The tests act
 * on that hero and count the live pool clones or read the newest number. Clones go back to the
 * pool with time, so the checks depend on how far the frames are stepped.
 */
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "engine/core/Core.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCombatController.h"
#include "game/battle/CombatManager.h"
#include "game/battle/DamageData.h"
#include "game/battle/GameCharacterManager.h"
#include "game/content/CharacterData.h"
#include "game/expedition/DamageIndicator.h"
#include "game/expedition/DamageIndicatorController.h"
#include "tests/game/ServicesFixture.h"

namespace {

using Quellor::Game::CharacterBase;
using Quellor::Game::DamageData;
using Quellor::Game::DamageType;

// Hit and stun effects come from the pool, so these run with the framework's services.
class CharacterEffectsTests : public GameTests::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        combat = &AddSystem<Quellor::Game::CombatManager>("Combat");
        roster = &AddSystem<Quellor::Game::GameCharacterManager>("Roster");
        // The factory keeps a copy of the pointer, which stays valid after the loop because it
        // refers to a string literal.
        for (const char* name : {"phys", "physCrit", "magic", "magicCrit", "stun"})
            effects.push_back(Engine::Prefabs::Register(std::string("Effect_") + name,
                                                        [name](Engine::Transform* parent) -> Engine::GameObject& {
                                                            Engine::GameObject& effect =
                                                                Engine::GameObject::Create(name, parent);
                                                            // A duration of 1 second sets how long a test must
                                                            // step before a finished effect is back in the pool.
                                                            effect.AddComponent<Engine::ParticleSystem>().main.duration = 1;
                                                            return effect;
                                                        }));
        // The order is part of the contract: physical, physical critical, magical, magical
        // critical. Swapping two entries would show the wrong effect for a hit.
        roster->takeDamageParticles = {effects[0], effects[1], effects[2], effects[3]};
        roster->stunParticle = effects[4];
        auto numberTemplate = Engine::Prefabs::Register("TestNumber", [](Engine::Transform* p) -> Engine::GameObject& {
            auto& root = Engine::GameObject::Create<Engine::RectTransform>("number", p);
            auto& number = root.AddComponent<Quellor::Game::DamageIndicator>();
            // The cast is valid because the object was created with a RectTransform as its
            // transform.
            number.parent = static_cast<Engine::RectTransform*>(&root.transform());
            number.valueText =
                &Engine::GameObject::Create<Engine::RectTransform>("text", &root.transform()).AddComponent<Engine::Text>();
            return root;
        });
        auto& layer = Engine::GameObject::Create<Engine::RectTransform>("layer");
        numbers = &layer.AddComponent<Quellor::Game::DamageIndicatorController>();
        numbers->damageIndicatorTemplate = numberTemplate;
        numbers->parent = static_cast<Engine::RectTransform*>(&layer.transform());
        data.id = "h";
        // Zero armour lets hits through unchanged, and 1000 health keeps the hero alive through
        // all the tests.
        data.statsPerLevel.push_back(Quellor::Game::CharacterStats({{"max_health", 1000}, {"armor", 0}, {"magic_armor", 0}}));
        Engine::GameObject& object = Engine::GameObject::Create("Hero");
        object.AddComponent<Quellor::Game::CharacterCombatController>();
        hero = &object.AddComponent<CharacterBase>();
        // The definition must be set before the initialisation that reads it. The fight starts
        // last, since a character initialised during a fight would have no health.
        hero->characterData = &data;
        hero->Init();
        combat->isCombat = true;
    }

    // Pool clones are named after their template and a running number.
    int Live(const std::string& name) const {
        // Counts the active clones of one effect. The space in the prefix keeps "magic" from also
        // counting "magicCrit", the digit after it leaves out the template, and the activity check
        // leaves out clones resting in the pool.
        int n = 0;
        for (auto* t : Engine::FindObjectsOfType<Engine::Transform>())
        {
            const std::string& clone = t->gameObject().name;
            const std::string prefix = "Effect_" + name + " ";
            if (clone.rfind(prefix, 0) == 0 && clone.size() > prefix.size() && std::isdigit(clone[prefix.size()]) &&
                t->gameObject().activeInHierarchy())
                ++n;
        }
        return n;
    }

    std::string LastNumber() const {
        // The newest number is at the back of the list. With none showing, the text is empty.
        if (numbers->ActiveIndicators().empty()) return "";
        return numbers->ActiveIndicators().back()->valueText->text();
    }

    // These pointers are borrowed from the scene's objects, while the hero's definition is a
    // member, because the hero keeps a pointer to it.
    Quellor::Game::DamageIndicatorController* numbers = nullptr;
    Quellor::Game::CombatManager* combat = nullptr;
    Quellor::Game::GameCharacterManager* roster = nullptr;
    std::vector<Engine::PrefabRef> effects;
    Quellor::Game::CharacterData data;
    CharacterBase* hero = nullptr;
};

TEST_F(CharacterEffectsTests, EachHitShowsTheEffectOfItsKind) {
    struct Case {
        DamageType type;
        bool crit;
        const char* effect;
    };
    for (const Case& c : std::vector<Case>{{DamageType::Physical, false, "phys"},
                                           {DamageType::Physical, true, "physCrit"},
                                           {DamageType::Magical, false, "magic"},
                                           {DamageType::Magical, true, "magicCrit"}}) {
        DamageData hit;
        hit.type = c.type;
        hit.isCrit = c.crit;
        hit.amount = 1;
        // Counting before and after the hit ties the new effect to this hit, since no frame passes
        // between the cases and earlier effects are still alive.
        const int before = Live(c.effect);
        hero->TakeDamage(nullptr, hit);
        EXPECT_EQ(Live(c.effect), before + 1) << c.effect;
    }
    // The effects last 1 second, so 1.1 seconds is enough for all four to finish.
    StepSeconds(1.1);
    EXPECT_EQ(Live("phys") + Live("physCrit") + Live("magic") + Live("magicCrit"), 0) << "back in the pool";
}

TEST_F(CharacterEffectsTests, OneStunEffectWhileStunnedAndGoneWhenItEnds) {
    hero->Stun(1);
    // The second stun lengthens the timer to 2 seconds but must reuse the effect already showing.
    hero->Stun(1);
    EXPECT_EQ(Live("stun"), 1);
    ASSERT_NE(hero->StunParticleObject(), nullptr);
    // Counting down the full 2 seconds ends the stun. The hero lets go of its effect at once, and
    // the clone is checked one frame later.
    hero->UpdateStunTimer(2);
    EXPECT_EQ(hero->StunParticleObject(), nullptr);
    StepFrames(1);
    EXPECT_EQ(Live("stun"), 0);
}

TEST_F(CharacterEffectsTests, NumbersShowTheMitigatedHitAndOnlyRealHeals) {
    // 25 armour halves a hit, so the 100 dealt must appear as 50.
    hero->AddStatModifier("plate", Quellor::Game::StatModifier("armor", 25, 0));
    DamageData hit;
    hit.amount = 100;
    hero->TakeDamage(nullptr, hit);
    ASSERT_EQ(numbers->ActiveIndicators().size(), 1u);
    EXPECT_NE(LastNumber().find("50"), std::string::npos) << LastNumber();

    // Health is put back to the maximum after the hit, so the heal has nothing to restore and must
    // show no number.
    hero->CurrentHealth = 1000;
    hero->Heal(30);
    EXPECT_EQ(numbers->ActiveIndicators().size(), 1u) << "no number for a heal at full health";
    // Only 10 health is missing here, yet the number shows the 30 asked for and not the 10 gained.
    hero->CurrentHealth = 990;
    hero->Heal(30);
    EXPECT_EQ(numbers->ActiveIndicators().size(), 2u);
    EXPECT_NE(LastNumber().find("30"), std::string::npos) << "the requested amount is shown: " << LastNumber();
    hero->Stun(1);
    EXPECT_EQ(LastNumber(), "Stun!");
}

} // namespace

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/battle/CharacterHealthController.h"
#include "game/menu/ValueSlider.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using Quellor::Game::CharacterBase;
using Quellor::Game::CharacterHealthController;
using Quellor::Game::ValueSlider;

class CharacterHealthControllerTests : public GameTests::BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        for (int stars = 1; stars <= 4; ++stars) {
            const std::string name = "StarMarker" + std::to_string(stars);
            markers[stars - 1] = Engine::Prefabs::Register(name, [name](Engine::Transform* parent) -> Engine::GameObject& {
                return Engine::GameObject::Create<Engine::RectTransform>(name, parent);
            });
        }
    }

    ValueSlider& Bar(const char* name, Engine::Transform& parent) {
        auto& go = Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
        auto& bar = go.AddComponent<ValueSlider>();
        bar.slider = &Engine::GameObject::Create<Engine::RectTransform>("fill", &go.transform()).AddComponent<Engine::Slider>();
        return bar;
    }

    // The canvas over a character, with all three bars, both fills and the four markers.
    CharacterHealthController& Bars(CharacterBase& c, bool isFriend = true) {
        c.SetIsFriend(isFriend);
        auto& canvas = Engine::GameObject::Create<Engine::RectTransform>("canvas", &c.transform());
        auto& h = canvas.AddComponent<CharacterHealthController>();
        h.character = &c;
        h.healthSlider = &Bar("health", canvas.transform());
        h.shieldSlider = &Bar("shield", canvas.transform());
        h.manaSlider = &Bar("mana", canvas.transform());
        h.healthFillImage = &Engine::GameObject::Create<Engine::RectTransform>("hf", &canvas.transform()).AddComponent<Engine::Image>();
        h.manaFillImage = &Engine::GameObject::Create<Engine::RectTransform>("mf", &canvas.transform()).AddComponent<Engine::Image>();
        h.levelBoundaryParent = static_cast<Engine::RectTransform*>(&Engine::GameObject::Create<Engine::RectTransform>("stars", &canvas.transform()).transform());
        h.level1Boundary = markers[0];
        h.level2Boundary = markers[1];
        h.level3Boundary = markers[2];
        h.level4Boundary = markers[3];
        return h;
    }

    static float Fill(const Engine::Handle<ValueSlider>& bar) { return bar->slider->value(); }
    static bool Shown(const Engine::Handle<ValueSlider>& bar) { return bar->slider->gameObject().activeSelf(); }
    static std::string Marker(const CharacterHealthController& h) {
        return h.CurrentLevelBoundary() != nullptr ? h.CurrentLevelBoundary()->name : "";
    }

    Engine::PrefabRef markers[4];
};

TEST_F(CharacterHealthControllerTests, BarsFollowHealthShieldAndMana) {
    auto& c = Character(Definition("knight", BasicStats(100)));
    auto& h = Bars(c);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Fill(h.healthSlider), c.CurrentHealth / 100.0f);
    EXPECT_FLOAT_EQ(Fill(h.shieldSlider), 0.0f);
    EXPECT_TRUE(Shown(h.manaSlider));
    EXPECT_EQ(h.healthFillImage->color(), h.allyHealthColor);
    EXPECT_EQ(h.manaFillImage->color(), h.manaColor);

    c.CurrentHealth = 50.0f;
    c.CurrentShield = 30.0f;
    c.OnCharacterTakeDamage.Raise(c);
    EXPECT_FLOAT_EQ(Fill(h.healthSlider), 0.5f);
    EXPECT_FLOAT_EQ(Fill(h.shieldSlider), 0.8f);

    c.CurrentShield = 0.0f;
    c.CurrentMana = 25.0f;
    c.OnStatsChange.Raise(c);
    EXPECT_FLOAT_EQ(Fill(h.shieldSlider), 0.0f);
    EXPECT_FLOAT_EQ(Fill(h.manaSlider), 0.25f);
}

TEST_F(CharacterHealthControllerTests, EnemyColourAndNoManaBarWithoutMana) {
    auto stats = BasicStats(80);
    for (auto& s : stats)
        if (s.Id == "max_mana") s = Quellor::Game::Stat("max_mana", 0.0f);
    auto& monster = Character(Definition("slime", stats));
    auto& h = Bars(monster, false);
    StepFrames(1);
    EXPECT_EQ(h.healthFillImage->color(), h.enemyHealthColor);
    EXPECT_FALSE(Shown(h.manaSlider));
    EXPECT_TRUE(Shown(h.healthSlider));
}

TEST_F(CharacterHealthControllerTests, StarMarkerFollowsMergesOneFrameLate) {
    auto& c = Character(Definition("knight", BasicStats(100)));
    auto& h = Bars(c);
    StepFrames(1); // Start
    StepFrames(1); // the routine's next frame
    EXPECT_EQ(Marker(h), "StarMarker1");
    Engine::Handle<Engine::GameObject> first(h.CurrentLevelBoundary());

    c.IncreaseCharacterStars();
    EXPECT_EQ(Marker(h), "StarMarker1");
    StepFrames(1);
    EXPECT_EQ(Marker(h), "StarMarker2");
    EXPECT_EQ(h.CurrentLevelBoundaryStarCount(), 2);
    StepFrames(1);
    EXPECT_FALSE(first); // the old marker went back

    c.SetCharacterStars(4);
    c.OnLevelUp.Raise(c);
    StepFrames(1);
    Engine::Handle<Engine::GameObject> fourth(h.CurrentLevelBoundary());
    EXPECT_EQ(Marker(h), "StarMarker4");
    c.OnLevelUp.Raise(c); // two 4-star heroes: nothing to change
    StepFrames(2);
    EXPECT_EQ(h.CurrentLevelBoundary(), fourth.Get());

    // Destroyed with its character: the marker goes too, and later events reach nobody.
    Engine::Destroy(&c.gameObject());
    StepFrames(1);
    EXPECT_FALSE(fourth);
}

TEST_F(CharacterHealthControllerTests, WithoutACharacterNothingIsSet) {
    auto& c = Character(Definition("knight", BasicStats(100)));
    auto& h = Bars(c);
    h.character = nullptr;
    h.healthSlider->slider->SetValue(0.3f);
    StepFrames(3);
    EXPECT_FLOAT_EQ(Fill(h.healthSlider), 0.3f);
    EXPECT_EQ(h.CurrentLevelBoundary(), nullptr);
    c.CurrentHealth = 10.0f;
    c.OnCharacterTakeDamage.Raise(c);
    EXPECT_FLOAT_EQ(Fill(h.healthSlider), 0.3f);
}

} // namespace

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/DamageData.h"
#include "game/expedition/DamageIndicator.h"
#include "game/expedition/DamageIndicatorController.h"
#include "game/expedition/FloatingTextController.h"
#include "game/expedition/FloatingTextUI.h"
#include "tests/game/ServicesFixture.h"

namespace {

using Engine::Color;
using Engine::Vector3;
using Quellor::Game::DamageData;
using Quellor::Game::DamageIndicator;
using Quellor::Game::DamageIndicatorController;
using Quellor::Game::DamageType;
using Quellor::Game::FloatingTextController;
using Quellor::Game::FloatingTextUI;

// The screen layer with both controllers and their templates; no camera, so a world point is
// its own screen point.
class FeedbackTextTests : public GameTests::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        auto numberTemplate = Engine::Prefabs::Register("TestNumber", [](Engine::Transform* p) -> Engine::GameObject& {
            auto& root = Engine::GameObject::Create<Engine::RectTransform>("number", p);
            auto& inner = Engine::GameObject::Create<Engine::RectTransform>("inner", &root.transform());
            auto& number = root.AddComponent<DamageIndicator>();
            number.parent = static_cast<Engine::RectTransform*>(&inner.transform());
            number.valueText = &Engine::GameObject::Create<Engine::RectTransform>("text", &inner.transform()).AddComponent<Engine::Text>();
            number.critImage = &Engine::GameObject::Create<Engine::RectTransform>("crit", &inner.transform()).AddComponent<Engine::Image>();
            number.critIcon = "crit_physical";
            number.magicalCritIcon = "crit_magical";
            return root;
        });
        auto textTemplate = Engine::Prefabs::Register("TestFloating", [](Engine::Transform* p) -> Engine::GameObject& {
            auto& root = Engine::GameObject::Create<Engine::RectTransform>("floating", p);
            root.AddComponent<FloatingTextUI>().references.text = &root.AddComponent<Engine::Text>();
            return root;
        });
        LoadTestScene([&](Engine::Scene&) {
            auto& layer = Engine::GameObject::Create<Engine::RectTransform>("layer");
            numbers = &layer.AddComponent<DamageIndicatorController>();
            numbers->damageIndicatorTemplate = numberTemplate;
            numbers->parent = static_cast<Engine::RectTransform*>(&layer.transform());
            auto& middle = Engine::GameObject::Create<Engine::RectTransform>("middle");
            texts = &middle.AddComponent<FloatingTextController>();
            texts->floatingTextTemplate = textTemplate;
            texts->floatingTextParent = &middle.transform();
        });
        StepFrames(1);
    }

    static DamageData Hit(DamageType type, float amount, bool crit) {
        DamageData d;
        d.type = type;
        d.amount = amount;
        d.isCrit = crit;
        return d;
    }

    DamageIndicator& Last() { return *numbers->ActiveIndicators().back(); }

    DamageIndicatorController* numbers = nullptr;
    FloatingTextController* texts = nullptr;
};

TEST_F(FeedbackTextTests, NumbersShowTheirKind) {
    struct Case {
        const char* name;
        std::function<void(Vector3)> create;
        std::string text;
        Color DamageIndicator::*color; // null: the explicit stun colour
        bool critShown;
        std::string icon;
    };
    const Color stunYellow(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);
    const std::vector<Case> cases = {
        {"physical crit", [&](Vector3 p) { numbers->Create(Hit(DamageType::Physical, 37.9f, true), p); }, "37",
         &DamageIndicator::physicalDamageColor, true, "crit_physical"},
        {"magical crit", [&](Vector3 p) { numbers->Create(Hit(DamageType::Magical, 120.2f, true), p); }, "120",
         &DamageIndicator::magicalDamageColor, true, "crit_magical"},
        {"magical plain", [&](Vector3 p) { numbers->Create(Hit(DamageType::Magical, 12.0f, false), p); }, "12",
         &DamageIndicator::magicalDamageColor, false, ""},
        {"heal", [&](Vector3 p) { numbers->Create(5.0f, p); }, "+5.0", &DamageIndicator::healColor, false, ""},
        {"heal with a fraction", [&](Vector3 p) { numbers->Create(12.5f, p); }, "+12.5", &DamageIndicator::healColor,
         false, ""},
        {"stun", [&](Vector3 p) { numbers->Create("Stun!", stunYellow, p); }, "Stun!", nullptr, false, ""},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        // A crit shown before must not leave its icon on a reused copy.
        c.create(Vector3(x += 100.0f, 300.0f, 0.0f));
        DamageIndicator& n = Last();
        EXPECT_EQ(n.valueText->text(), c.text) << c.name;
        EXPECT_EQ(n.valueText->color(), c.color != nullptr ? n.*(c.color) : stunYellow) << c.name;
        EXPECT_EQ(n.critImage->enabled(), c.critShown) << c.name;
        if (c.critShown) {
            EXPECT_EQ(n.critImage->sprite(), c.icon) << c.name;
        }
        StepSeconds(0.6);
    }
}

TEST_F(FeedbackTextTests, NumbersAtOneSpotStackAndGoBackToThePool) {
    const Vector3 at(200.0f, 400.0f, 0.0f);
    for (int k = 0; k < 3; ++k) numbers->Create(Hit(DamageType::Physical, 10.0f, false), at);
    const auto& live = numbers->ActiveIndicators();
    ASSERT_EQ(live.size(), 3u);
    EXPECT_EQ(live[0]->transform().position(), at);
    EXPECT_EQ(live[1]->transform().position(), Vector3(200.0f, 380.0f, 0.0f));
    EXPECT_EQ(live[2]->transform().position(), Vector3(200.0f, 380.0f, 0.0f));
    Engine::Handle<DamageIndicator> first = live[0];
    const std::vector<Engine::Handle<DamageIndicator>> copies(live.begin(), live.end());

    // The pop scales the inner rectangle up past its end value and settles; then the copy returns.
    StepSeconds(0.25);
    EXPECT_GT(first->parent->localScale().x, first->firstScale.x);
    StepSeconds(0.35);
    EXPECT_TRUE(numbers->ActiveIndicators().empty());
    EXPECT_FALSE(first->gameObject().activeSelf());

    numbers->Create(Hit(DamageType::Physical, 10.0f, false), at);
    EXPECT_EQ(Last().transform().position(), at);
    // No copy is made per hit: the number is one of the three pooled ones.
    EXPECT_NE(std::find(copies.begin(), copies.end(), Engine::Handle<DamageIndicator>(&Last())), copies.end());
    EXPECT_EQ(numbers->ActiveIndicators().size(), 1u);
}

TEST_F(FeedbackTextTests, FloatingTextsFadeOnTheirOwnScheduleAndStack) {
    FloatingTextUI* first = texts->ShowFloatingText("Fight!", Color::White());
    ASSERT_NE(first, nullptr);
    StepSeconds(0.5);
    FloatingTextUI* second = texts->ShowFloatingText("Level 3 Archer", Color::White());
    ASSERT_NE(second, nullptr);
    EXPECT_GT(second->transform().GetSiblingIndex(), first->transform().GetSiblingIndex());
    EXPECT_FLOAT_EQ(first->references.text->color().a, 1.0f);
    EXPECT_FLOAT_EQ(first->transform().localScale().x, 1.0f);
    EXPECT_EQ(second->references.text->text(), "Level 3 Archer");

    StepSeconds(1.25); // 1.75 s: the first fades, the second still lingers
    EXPECT_LT(first->references.text->color().a, 1.0f);
    EXPECT_FLOAT_EQ(second->references.text->color().a, 1.0f);
    StepSeconds(0.6); // 2.35 s: the first is back in the pool
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(second->gameObject().activeSelf());
    StepSeconds(0.5);
    EXPECT_FALSE(second->gameObject().activeSelf());
}

} // namespace

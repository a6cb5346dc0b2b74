#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/FeatureSlot.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Quellor::Game;
using Engine::GameObject;

class FeatureSlotTests : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene();
        GameObject& root = GameObject::Create<Engine::RectTransform>("Slot");
        slot = &root.AddComponent<FeatureSlot>();
        GameObject& iconObject = GameObject::Create<Engine::RectTransform>("Icon", &root.transform());
        slot->icon = &iconObject.AddComponent<Engine::Image>();
        slot->title =
            &GameObject::Create<Engine::RectTransform>("Title", &root.transform()).AddComponent<Engine::Text>();
        slot->subtype =
            &GameObject::Create<Engine::RectTransform>("Kind", &root.transform()).AddComponent<Engine::Text>();
        iconRect = dynamic_cast<Engine::RectTransform*>(&iconObject.transform());
        iconRect->SetAnchoredPosition(Engine::Vector2(10.0f, 40.0f));
    }
    FeatureSlot* slot = nullptr;
    Engine::RectTransform* iconRect = nullptr;
};

TEST_F(FeatureSlotTests, SetupLabelsTheKindInItsColour) {
    const struct {
        FeatureSlot::FeatureType type;
        const char* label;
        Engine::Color color;
    } cases[] = {
        {FeatureSlot::FeatureType::Potion, "Recipe", {0.8f, 0.5f, 1.0f, 1.0f}},
        {FeatureSlot::FeatureType::Item, "Item", {0.5f, 1.0f, 0.5f, 1.0f}},
        {FeatureSlot::FeatureType::Feature, "Feature", {1.0f, 0.8f, 0.5f, 1.0f}},
    };
    for (const auto& c : cases) {
        slot->Setup("icon_store", "Store", c.type);
        EXPECT_EQ(slot->Type(), c.type);
        EXPECT_EQ(slot->Icon()->sprite(), "icon_store");
        EXPECT_EQ(slot->Title()->text(), "Store");
        EXPECT_EQ(slot->Subtype()->text(), c.label);
        EXPECT_EQ(slot->Subtype()->color(), c.color) << c.label;
    }
}

TEST_F(FeatureSlotTests, TheEntranceEndsWithTheSlotAtRestAndTheIconInPlace) {
    slot->Animate();
    EXPECT_FALSE(slot->Icon()->gameObject().activeSelf());
    StepSeconds(0.35);
    EXPECT_FALSE(slot->Icon()->gameObject().activeSelf()) << "the icon waits for the swing back";
    StepSeconds(1.0);
    EXPECT_TRUE(slot->Icon()->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(slot->Icon()->color().a, 1.0f);
    EXPECT_FLOAT_EQ(iconRect->anchoredPosition().y, 40.0f);
    const Engine::Vector3 scale = slot->transform().localScale();
    EXPECT_NEAR(scale.x, 1.0f, 1e-4f);
    EXPECT_NEAR(scale.y, 1.0f, 1e-4f);
    EXPECT_TRUE(slot->transform().localRotation() == Engine::Quaternion::Identity());
}

} // namespace

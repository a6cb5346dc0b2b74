#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace Engine;

namespace {

TEST(EventTest, HandlersRunInSubscriptionOrderOverASnapshot) {
    Event<int> ev;
    std::vector<std::string> calls;
    Subscription late;
    Subscription second;
    auto first = ev.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Added during the raise: runs from the next raise on.
        if (!late.IsConnected()) late = ev.Subscribe([&](int x) { calls.push_back("late " + std::to_string(x)); });
        // Disconnected during the raise: still runs in this one.
        second.Disconnect();
    });
    second = ev.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    ev.Raise(1);
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "first 2", "late 2"}));
}

TEST(EventTest, DestroyedSubscriptionNeverRunsEvenInTheCurrentRaise) {
    Event<> ev;
    int calls = 0;
    auto victim = std::make_unique<Subscription>();
    auto killer = ev.Subscribe([&] { victim.reset(); });
    *victim = ev.Subscribe([&] { ++calls; });
    ev.Raise();
    ev.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ev.HandlerCount(), 1u);
}

class OwnedEventTest : public TestSupport::EngineFixture {};

TEST_F(OwnedEventTest, OwnerDestructionStopsItsHandlers) {
    LoadTestScene();
    Event<> ev;
    int calls = 0;
    auto& go = GameObject::Create("owner");
    ev.Subscribe(go, [&] { ++calls; });
    ev.Raise();
    DestroyImmediate(&go);
    ev.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ev.HandlerCount(), 0u);
}

} // namespace

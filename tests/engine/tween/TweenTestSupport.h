#pragma once
// Shared by the tween tests: a loaded test scene, the headless frame length and vector checks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/Tweening.h"
#include "tests/support/EngineFixture.h"

namespace TweenTests {

// One headless frame as the clock adds it (the float 1/60).
constexpr double Frame = static_cast<double>(static_cast<float>(1.0 / 60.0));

class TweenTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene();
    }
    std::vector<std::string> journal;
    std::function<void()> Note(std::string line) {
        return [this, line] { journal.push_back(line); };
    }
};

inline void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace TweenTests

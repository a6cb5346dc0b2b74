#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

using namespace Engine;

namespace {

constexpr Ease LastEase = Ease::InOutFlash;

std::vector<Ease> AllEases() {
    std::vector<Ease> all;
    for (int i = 0; i <= static_cast<int>(LastEase); ++i) all.push_back(static_cast<Ease>(i));
    return all;
}

bool IsFlash(Ease e) { return e == Ease::Flash || e == Ease::InFlash || e == Ease::OutFlash || e == Ease::InOutFlash; }

TEST(EaseTest, EveryNameRoundTripsAndUnknownNamesAreRefused) {
    for (Ease e : AllEases()) {
        auto parsed = EaseFromName(EaseName(e));
        ASSERT_TRUE(parsed.has_value()) << EaseName(e);
        EXPECT_EQ(*parsed, e);
    }
    EXPECT_EQ(EaseFromName("InOutSine"), Ease::InOutSine);
    EXPECT_EQ(static_cast<int>(*EaseFromName("OutBack")), 27); // data may store the integer
    EXPECT_FALSE(EaseFromName("outquad").has_value());
    EXPECT_FALSE(EaseFromName("").has_value());
    EXPECT_FALSE(EaseFromName("InOutSine ").has_value());
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : AllEases()) {
        EXPECT_NEAR(EvaluateEase(e, 0.0f), 0.0f, 1e-6f) << EaseName(e);
        float end = EvaluateEase(e, 1.0f);
        // The standard two flashes go there and back.
        EXPECT_NEAR(end, IsFlash(e) ? 0.0f : 1.0f, 1e-6f) << EaseName(e);
        // Out of range times clamp.
        EXPECT_EQ(EvaluateEase(e, -0.5f), EvaluateEase(e, 0.0f)) << EaseName(e);
        EXPECT_EQ(EvaluateEase(e, 1.5f), EvaluateEase(e, 1.0f)) << EaseName(e);
    }
}

struct Pair {
    Ease in, out, inOut;
};

// In(t) mirrors Out: In(t) = 1 - Out(1 - t); InOut is point-symmetric about (0.5, 0.5).
TEST(EaseTest, InOutAndInOutFormsMirrorEachOther) {
    const Pair families[] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},          {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},       {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},       {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},          {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},          {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const auto& f : families) {
        for (float t = 0.05f; t < 1.0f; t += 0.05f) {
            EXPECT_NEAR(EvaluateEase(f.in, t), 1.0f - EvaluateEase(f.out, 1.0f - t), 2e-3f) << EaseName(f.in) << " " << t;
            EXPECT_NEAR(EvaluateEase(f.inOut, t) + EvaluateEase(f.inOut, 1.0f - t), 1.0f, 2e-3f)
                << EaseName(f.inOut) << " " << t;
        }
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::Unset, 0.5f, 0.75f}, // the default ease, OutQuad
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 1.0f / 3.0f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        // OutBack overshoots by 10% at the default 1.70158.
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},
        // Elastic with amplitude 1 and period 0.3: the first swing peaks above 1.
        {Ease::OutElastic, 0.15f, 1.0f + std::pow(2.0f, -1.5f)},
        {Ease::Flash, 0.5f, 1.0f},
        {Ease::Flash, 0.25f, 0.5f},
    };
    for (const auto& c : cases) EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f) << EaseName(c.ease) << " " << c.t;
}

TEST(EaseTest, ParametersChangeTheShape) {
    // A larger overshoot goes further past 1.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.6f, 4.0f, NAN), EvaluateEase(Ease::OutBack, 0.6f));
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.6f, 0.0f, NAN), EvaluateEase(Ease::OutCubic, 0.6f), 1e-5f);
    // Three flashes end on the end value; one flash is a straight line.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, 3.0f, NAN), 1.0f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.4f, 1.0f, NAN), 0.4f, 1e-6f);
    // The elastic period sets how soon the first swing peaks.
    EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.1f, NAN, 0.6f), EvaluateEase(Ease::OutElastic, 0.1f));
}

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndClampsOutside) {
    // Slope-one tangents on a straight line reproduce it; flat tangents make a smoothstep.
    AnimationCurve line{{0, 0, 1, 1}, {1, 1, 1, 1}};
    AnimationCurve smooth{{1, 1, 0, 0}, {0, 0, 0, 0}}; // unsorted on purpose
    for (float t : {0.0f, 0.2f, 0.5f, 0.9f}) {
        EXPECT_NEAR(line.Evaluate(t), t, 1e-6f);
        EXPECT_NEAR(smooth.Evaluate(t), t * t * (3 - 2 * t), 1e-6f);
    }
    EXPECT_EQ(smooth.keys().front().time, 0.0f);
    EXPECT_EQ(line.Evaluate(-1), 0.0f);
    EXPECT_EQ(line.Evaluate(2), 1.0f);

    // Keys are hit exactly; an infinite tangent holds the left value (a step).
    AnimationCurve steps{{0, 0, 0, std::numeric_limits<float>::infinity()}, {0.5f, 2, 0, 0}, {1, -1, 0, 0}};
    EXPECT_EQ(steps.Evaluate(0.25f), 0.0f);
    EXPECT_EQ(steps.Evaluate(0.5f), 2.0f);
    EXPECT_NEAR(steps.Evaluate(0.75f), 0.5f, 1e-6f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({{0.3f, 7, 0, 0}}).Evaluate(0.0f), 7.0f);
}

} // namespace

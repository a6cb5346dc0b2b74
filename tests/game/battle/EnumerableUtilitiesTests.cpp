#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/battle/EnumerableUtilities.h"

namespace {

using Quellor::Game::EnumerableUtilities;
using Quellor::Game::IRandomGenerator;

// Records every draw and answers with its lowest or its highest allowed value.
class ScriptedGenerator : public IRandomGenerator {
public:
    explicit ScriptedGenerator(bool highest_) : highest(highest_) {}
    int Next(int minValue, int maxValue) override {
        draws.emplace_back(minValue, maxValue);
        return highest ? maxValue - 1 : minValue;
    }
    bool highest;
    std::vector<std::pair<int, int>> draws;
};

TEST(EnumerableUtilitiesTests, MissingArgumentsAreNamed) {
    std::vector<int> source{1};
    ScriptedGenerator rng(false);
    try {
        (void)EnumerableUtilities::Shuffle<int>(nullptr, nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'source'"), std::string::npos);
    }
    try {
        (void)EnumerableUtilities::Shuffle<int>(&source, nullptr);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'rng'"), std::string::npos);
    }
}

TEST(EnumerableUtilitiesTests, OrderFollowsTheDraws) {
    struct Case {
        const char* name;
        std::vector<char> source;
        bool highest;
        std::vector<char> expected;
        std::vector<std::pair<int, int>> draws;
    };
    const std::vector<Case> cases = {
        {"empty draws nothing", {}, false, {}, {}},
        {"one element, one draw", {'a'}, true, {'a'}, {{0, 1}}},
        {"lowest keeps the order", {'a', 'b', 'c', 'd'}, false, {'a', 'b', 'c', 'd'}, {{0, 4}, {1, 4}, {2, 4}, {3, 4}}},
        {"highest rotates", {'a', 'b', 'c', 'd'}, true, {'d', 'a', 'b', 'c'}, {{0, 4}, {1, 4}, {2, 4}, {3, 4}}},
        {"duplicates kept", {'x', 'x', 'y'}, true, {'y', 'x', 'x'}, {{0, 3}, {1, 3}, {2, 3}}},
    };
    for (const Case& c : cases) {
        ScriptedGenerator rng(c.highest);
        auto sequence = EnumerableUtilities::Shuffle(&c.source, &rng);
        EXPECT_EQ(sequence.ToList(), c.expected) << c.name;
        EXPECT_EQ(rng.draws, c.draws) << c.name;
    }
}

TEST(EnumerableUtilitiesTests, WalkIsLazyAndReadsTheSourceWhenItBegins) {
    std::vector<int> source{1, 2, 3};
    ScriptedGenerator rng(false);
    auto sequence = EnumerableUtilities::Shuffle(&source, &rng);
    EXPECT_TRUE(rng.draws.empty());
    source.push_back(4); // seen: the walk has not begun
    auto it = sequence.begin();
    EXPECT_EQ(rng.draws.size(), 1u); // only the first element was paid for
    source.push_back(5); // not seen: the walk copied the source
    std::vector<int> seen;
    for (; it != sequence.end(); ++it) seen.push_back(*it);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
}

TEST(EnumerableUtilitiesTests, GameplayStreamGivesAPermutationRepeatableBySeed) {
    std::vector<int> source(20);
    for (int k = 0; k < 20; ++k) source[k] = k;
    Engine::Random::InitState(42);
    auto first = EnumerableUtilities::Shuffle(&source).ToList();
    auto second = EnumerableUtilities::Shuffle(&source).ToList(); // a new walk draws anew
    Engine::Random::InitState(42);
    auto replay = EnumerableUtilities::Shuffle(&source).ToList();
    EXPECT_EQ(first, replay);
    EXPECT_NE(first, second);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, source);
}

} // namespace

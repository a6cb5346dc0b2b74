#include <algorithm>
#include <regex>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Guid.h"

namespace Engine {
namespace {

// Restores a random seed so other tests do not inherit a fixed sequence.
class SeededGuids : public testing::Test {
protected:
    void TearDown() override { Guid::ResetSeed(); }
};

TEST_F(SeededGuids, NewGuidsAreLowerCaseVersion4) {
    const std::regex shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<Guid> seen;
    for (int i = 0; i < 500; ++i) {
        const Guid guid = Guid::NewGuid();
        ASSERT_TRUE(std::regex_match(guid.ToString(), shape)) << guid.ToString();
        EXPECT_EQ(guid.Version(), 4);
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 500u);
}

TEST_F(SeededGuids, SeedMakesTheSequenceRepeat) {
    const auto draw = [] {
        std::vector<Guid> guids;
        for (int i = 0; i < 5; ++i) guids.push_back(Guid::NewGuid());
        return guids;
    };
    Guid::SetSeed(42);
    const auto first = draw();
    Guid::SetSeed(42);
    EXPECT_EQ(draw(), first);
    Guid::SetSeed(43);
    EXPECT_NE(draw(), first);
}

TEST_F(SeededGuids, ConcurrentCallersShareOneSequence) {
    constexpr int threads = 4;
    constexpr int perThread = 250;
    Guid::SetSeed(7);
    std::vector<Guid> sequential;
    for (int i = 0; i < threads * perThread; ++i) sequential.push_back(Guid::NewGuid());

    Guid::SetSeed(7);
    std::vector<std::vector<Guid>> drawn(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&drawn, t] {
            for (int i = 0; i < perThread; ++i) drawn[static_cast<std::size_t>(t)].push_back(Guid::NewGuid());
        });
    }
    for (auto& worker : workers) worker.join();
    std::vector<Guid> concurrent;
    for (const auto& part : drawn) concurrent.insert(concurrent.end(), part.begin(), part.end());
    std::sort(sequential.begin(), sequential.end());
    std::sort(concurrent.begin(), concurrent.end());
    EXPECT_EQ(concurrent, sequential);
}

TEST(Guid, TextFormsAndParsing) {
    const Guid guid = Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(guid.GetBytes()[0], 0x0f);
    EXPECT_EQ(guid.GetBytes()[15], 0x0e);
    EXPECT_EQ(guid.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(guid.ToString("N"), "0f8fad5bd9cb469fa16570867728950e");
    EXPECT_EQ(guid.ToString("b"), "{0f8fad5b-d9cb-469f-a165-70867728950e}");
    EXPECT_EQ(guid.ToString("P"), "(0f8fad5b-d9cb-469f-a165-70867728950e)");
    EXPECT_THROW(guid.ToString("X"), std::invalid_argument);

    for (const auto text : {"0F8FAD5B-D9CB-469F-A165-70867728950E", "0f8fad5bd9cb469fa16570867728950e",
                            "{0f8fad5b-d9cb-469f-a165-70867728950e}", "(0f8fad5b-d9cb-469f-a165-70867728950e)",
                            "  0f8fad5b-d9cb-469f-a165-70867728950e\n"}) {
        EXPECT_EQ(Guid::TryParse(text), guid) << text;
    }
    for (const auto text : {"", "0f8fad5b-d9cb-469f-a165-70867728950", "0f8fad5b-d9cb-469f-a165-70867728950e0",
                            "0f8fad5bd-9cb-469f-a165-70867728950e", "0f8fad5b-d9cb-469f-a165_70867728950e",
                            "0g8fad5b-d9cb-469f-a165-70867728950e", "{0f8fad5b-d9cb-469f-a165-70867728950e)",
                            "0f8fad5bd9cb469fa16570867728950-"}) {
        EXPECT_FALSE(Guid::TryParse(text).has_value()) << text;
    }
    EXPECT_THROW(Guid::Parse("nope"), std::invalid_argument);
    EXPECT_TRUE(Guid::Empty().IsEmpty());
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
}

} // namespace
} // namespace Engine

#include <gtest/gtest.h>

#include "game/online/PlayerDataDocument.h"
#include "tests/game/online/FakeDocumentStore.h"
#include "tests/game/online/OnlineFixture.h"

namespace {

using Engine::Json;
using Quellor::Game::PlayerData;
using Quellor::Game::PlayerDataDocument;

TEST(PlayerDataDocument, ReadsFieldByFieldSoOneBadFieldKeepsTheOthers) {
    struct Case {
        const char* text;
        std::optional<std::string> name;
        std::optional<int> cup;
        std::optional<std::string> icon;
    };
    const Case cases[] = {
        {R"({"player_id":"u","player_name":"Ann","player_cup":null,"player_icon":"i2"})", "Ann", {}, "i2"},
        {R"({"player_id":"u","player_name":null,"player_cup":7,"player_icon":null})", {}, 7, {}},
        {R"({"player_id":"u","player_name":"Ann","player_icon":"i2"})", "Ann", {}, "i2"},
        {R"({"player_id":"u","player_name":"Ann","player_cup":"12","player_icon":"i2"})", "Ann", 12, "i2"},
        {R"({"player_id":"u","player_name":"Ann","player_cup":"x","player_icon":"i2"})", "Ann", {}, "i2"},
        {R"({"player_id":"u","player_name":5,"player_cup":99999999999,"player_icon":"i2"})", {}, {}, "i2"},
    };
    for (const Case& c : cases) {
        const PlayerData data = PlayerDataDocument::ToPlayerData(*Engine::ParseJson(c.text));
        EXPECT_EQ(data.PlayerId, std::optional<std::string>("u")) << c.text;
        EXPECT_EQ(data.PlayerName, c.name) << c.text;
        EXPECT_EQ(data.PlayerCup, c.cup) << c.text;
        EXPECT_EQ(data.PlayerIcon, c.icon) << c.text;
    }
}

TEST(PlayerDataDocument, WritesEveryFieldWithNullsAndCapsTheName) {
    PlayerData data;
    data.PlayerId = "u";
    data.PlayerName = std::string(40, 'a');
    const Json fields = PlayerDataDocument::ToFields(data);
    EXPECT_EQ(Engine::DumpJson(fields),
              R"({"player_id":"u","player_name":")" + std::string(24, 'a') + R"(","player_cup":null,"player_icon":null})");
    // Code points, not bytes: a name of two-byte letters keeps 24 of them whole.
    data.PlayerName = "";
    for (int i = 0; i < 30; ++i) *data.PlayerName += "\xC3\xA9";
    EXPECT_EQ(PlayerDataDocument::ToFields(data)["player_name"].get<std::string>().size(), 48u);
}

class ProfileDocumentTest : public OnlineTests::OnlineFixture {};

// The writer stores a null cup for a profile without one; reading that back must keep the name
// and icon, or the next merge-write would erase them.
TEST_F(ProfileDocumentTest, ANullCupWrittenByTheGameDoesNotEraseTheNameAtTheNextWrite) {
    auto store = std::make_shared<OnlineTests::FakeDocumentStore>();
    StartOnline(store);
    ASSERT_NO_FATAL_FAILURE(SignInWithProfile());
    const std::string id = *Auth().GetUserId();
    store->users[id] = *Engine::ParseJson(
        R"({"player_id":")" + id + R"(","player_name":"Kestrel","player_cup":null,"player_icon":"owl"})");

    RestartGame();
    StartOnline(store);
    ASSERT_NO_FATAL_FAILURE(SignInWithProfile());
    EXPECT_EQ(profiles->PlayerData()->PlayerName, std::optional<std::string>("Kestrel"));
    EXPECT_FALSE(profiles->PlayerData()->PlayerCup.has_value());

    profiles->UpdatePlayerCups(3);
    StepFrames(3);
    EXPECT_EQ(store->users[id]["player_name"], "Kestrel");
    EXPECT_EQ(store->users[id]["player_icon"], "owl");
    EXPECT_EQ(store->users[id]["player_cup"], 3);
}

} // namespace

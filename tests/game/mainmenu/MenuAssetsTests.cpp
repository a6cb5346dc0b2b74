// The menu windows' assets as the game ships them, and what the community link refuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "engine/json/AssetReader.h"
#include "engine/platform/LinkOpener.h"
#include "game/mainmenu/CommunitySettings.h"
#include "game/mainmenu/MenuAssets.h"
#include "game/mainmenu/UpdateLogData.h"

using Quellor::Game::CommunitySettings;
using Quellor::Game::MenuAssets;
using Quellor::Game::UpdateLogData;

namespace {

// The sizes and the community flag are checked with ASSERT because later lines index the icon list
// and read the link's fields; the rest are EXPECTs, so one wrong asset does not hide another.
TEST(MenuAssetsTests, TheShippedNewsIconsAndCommunityLinkLoad) {
    MenuAssets assets;
    assets.Load();
    ASSERT_GE(assets.news.newsItemDatas.size(), 3u);
    int tagged = 0;
    for (const auto& item : assets.news.newsItemDatas) tagged += item.tag.empty() ? 0 : 1;
    // The two bounds are strict, so both looks must be present: with three entries, one or two may
    // carry a tag, but not none and not all three.
    EXPECT_GT(tagged, 0);
    EXPECT_LT(tagged, static_cast<int>(assets.news.newsItemDatas.size())) << "one entry shows the untagged look";

    ASSERT_EQ(assets.playerIcons.playerIcons.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        char name[32];
        // The number starts at one and is padded to two digits, so index 0 expects player_icon_01
        // and index 11 expects player_icon_12. The order of the catalogue is checked, not just its
        // content.
        std::snprintf(name, sizeof name, "player_icon_%02zu", i + 1);
        EXPECT_EQ(assets.playerIcons.playerIcons[i].Icon, name);
    }
    // A player with no chosen icon gets the first one.
    EXPECT_EQ(assets.playerIcons.GetPlayerIcon(std::nullopt)->Id, "player_icon_01");

    ASSERT_TRUE(assets.hasCommunity);
    // The joined address is checked, prefix plus code, since that is what would be opened.
    EXPECT_TRUE(Engine::LinkOpener::IsAllowedUrl(assets.community.appLinkPrefix + assets.community.communityInviteCode));
    EXPECT_TRUE(Engine::LinkOpener::IsAllowedUrl(assets.community.webLinkPrefix + assets.community.communityInviteCode));
}

TEST(MenuAssetsTests, ACommunityLinkThatCouldLeadElsewhereIsRefused) {
    // Each row breaks one rule and keeps the other fields valid, so a refusal can be put down to
    // that rule. A new row should do the same.
    const std::vector<std::pair<const char*, std::string>> refused = {
        {"path in the code",
         R"({"communityInviteCode":"a/../b","appLinkPrefix":"https://a.example/","webLinkPrefix":"https://b.example/"})"},
        {"query in the code",
         R"({"communityInviteCode":"a?x=1","appLinkPrefix":"https://a.example/","webLinkPrefix":"https://b.example/"})"},
        {"empty code", R"({"communityInviteCode":"","appLinkPrefix":"https://a.example/","webLinkPrefix":"https://b.example/"})"},
        {"app scheme", R"({"communityInviteCode":"abc","appLinkPrefix":"chat://invite/","webLinkPrefix":"https://b.example/"})"},
        {"plain web link",
         R"({"communityInviteCode":"abc","appLinkPrefix":"https://a.example/","webLinkPrefix":"http://b.example/"})"},
        {"unknown field",
         R"({"communityInviteCode":"abc","appLinkPrefix":"https://a.example/","webLinkPrefix":"https://b.example/","x":1})"},
    };
    for (const auto& [name, text] : refused) {
        SCOPED_TRACE(name);
        // Parsing stays outside the expected throw, so a row with broken JSON fails the test and
        // does not pass as a refusal.
        const Engine::Json json = Engine::AssetReader::Parse(text, "CommunitySettings.json");
        // Load and Finish share the block, so a refusal from either counts. The row with the extra
        // x has good known fields, so it is refused only if leftover fields are.
        EXPECT_THROW(
            {
                Engine::AssetReader reader(json, "CommunitySettings.json");
                CommunitySettings out;
                CommunitySettings::Load(reader, out);
                reader.Finish();
            },
            Engine::AssetError);
    }
}

TEST(MenuAssetsTests, NewsEntriesNeedATitleAndColoursWithinRange) {
    for (const char* text : {R"({"newsItemDatas":[]})", R"({"newsItemDatas":[{"title":"","description":"d","date":"x"}]})",
                             R"({"newsItemDatas":[{"title":"t","description":"d","date":"x","color":{"r":2}}]})"}) {
        SCOPED_TRACE(text);
        const Engine::Json json = Engine::AssetReader::Parse(text, "UpdateLogData.json");
        Engine::AssetReader reader(json, "UpdateLogData.json");
        UpdateLogData out;
        // Finish is not called here, so Load itself must refuse the empty list, the empty title
        // and the red value of 2.
        EXPECT_THROW(UpdateLogData::Load(reader, out), Engine::AssetError);
    }
}

} // namespace

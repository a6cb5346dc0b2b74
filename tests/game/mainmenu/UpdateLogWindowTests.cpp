// The news window: one entry per news item with its tag, paged by a scripted drag, and the
// community button's links opened through a test link opener.
#include <gtest/gtest.h>

#include "engine/platform/LinkOpener.h"
#include "engine/ui/ScrollRect.h"
#include "game/mainmenu/CommunityButton.h"
#include "game/mainmenu/UpdateLogItem.h"
#include "game/mainmenu/UpdateLogWindow.h"
#include "tests/engine/platform/ScopedEnv.h"
#include "tests/game/mainmenu/MenuWindowsHarness.h"
#include "tests/support/EngineFixture.h"

using Quellor::Game::CommunityButton;
using Quellor::Game::MenuAssets;
using Quellor::Game::UpdateLogItem;
using Quellor::Game::UpdateLogWindow;

namespace {

// Checks the news window against the entries in MenuAssets, in both text and position, and the
// community button by the links it asks for. Items and Readable turn the window's hierarchy into a
// list of entries and a yes or no for each. Opened links are collected in `opened` in the order of
// the calls, so the tests can compare the sequence as well as the addresses.
class UpdateLogWindowTests : public MainMenuTests::MenuWindowsHarness<TestSupport::EngineFixture> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartMenu();
        StartInput();
        // The handler records each address instead of opening it. It writes to a member of this
        // fixture, so the fixture must outlive its use.
        Engine::LinkOpener::SetLinkHandlerForTests([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        StopInput();
        EngineFixture::TearDown();
    }

    // Walks the direct children in sibling order and skips those without an UpdateLogItem, so the
    // result can be matched by index with the news data.
    static std::vector<UpdateLogItem*> Items(const UpdateLogWindow& window) {
        std::vector<UpdateLogItem*> items;
        const Engine::Transform& parent = window.newsItemsParent->transform();
        for (int i = 0; i < parent.childCount(); ++i)
            if (auto* item = parent.GetChild(i)->gameObject().GetComponent<UpdateLogItem>()) items.push_back(item);
        return items;
    }

    // Whether the entry's title lies inside the scroll view, where it can be read.
    static bool Readable(const UpdateLogWindow& window, const UpdateLogItem& item) {
        const Engine::Rect view =
            Engine::RectTransform::Of(window.newsItemsParent->parentRectTransform()->gameObject())->ScreenRect();
        const Engine::Rect title = item.titleText->rectTransform()->ScreenRect();
        return title.yMin() >= view.yMin() && title.yMax() <= view.yMax();
    }

    std::vector<std::string> opened;
    // Gives DISPLAY a value while the fixture lives, so the tests do not depend on whether the
    // machine running them has one set.
    ScopedEnv display{"DISPLAY", ":0"};
};

TEST_F(UpdateLogWindowTests, ItListsEveryEntryWithItsTagAndPagesByDrag) {
    auto* window = Open<UpdateLogWindow>(UpdateLogWindow::WindowId);
    ASSERT_NE(window, nullptr);
    const auto& news = MenuAssets::Game().news.newsItemDatas;
    const std::vector<UpdateLogItem*> items = Items(*window);
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(items.size(), news.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(news[i].title);
        EXPECT_EQ(items[i]->titleText->text(), news[i].title);
        EXPECT_EQ(items[i]->dateText->text(), news[i].date);
        EXPECT_EQ(items[i]->descriptionText->text(), news[i].description);
        // An entry without a tag hides its tag background. The text and colour of the tag are then
        // not compared, as nothing of them is shown.
        EXPECT_EQ(items[i]->tagBackground->gameObject().activeSelf(), !news[i].tag.empty());
        if (news[i].tag.empty()) continue;
        EXPECT_EQ(items[i]->tagText->text(), news[i].tag);
        EXPECT_EQ(items[i]->tagBackground->color().r, news[i].color.r);
    }

    // The first entry is readable and the last is not, until a drag up the list brings it in.
    ASSERT_TRUE(Readable(*window, *items.front()));
    ASSERT_FALSE(Readable(*window, *items.back()));
    const Engine::Rect view = window->newsItemsParent->parentRectTransform()->ScreenRect();
    // Each drag runs from 40 above the bottom of the view to 40 below its top, so in a view 600
    // high it covers 520. At most four are made, so a list that does not move fails the check
    // below instead of looping forever.
    for (int page = 0; page < 4 && !Readable(*window, *items.back()); ++page)
        Drag({view.center().x, view.yMin() + 40}, {view.center().x, view.yMax() - 40}, 12);
    // These frames let movement left over from the last drag die down before the positions are
    // read.
    StepFrames(30);
    EXPECT_TRUE(Readable(*window, *items.back()));
    EXPECT_FALSE(Readable(*window, *items.front()));
}

TEST_F(UpdateLogWindowTests, WithoutItsEntryTemplateItLogsAndStaysEmpty) {
    // Created and shown in two steps, so the template can be taken away before Show, when the
    // entries would be made.
    auto* window = Windows()->Create<UpdateLogWindow>(UpdateLogWindow::WindowId, nullptr, false);
    ASSERT_NE(window, nullptr);
    window->newsItemTemplate = nullptr;
    window->Show();
    StepFrames(2);
    EXPECT_TRUE(logs->Contains("NewsItemPrefab or NewsItemsParent is not assigned in the NewsWindow."));
    EXPECT_TRUE(Items(*window).empty());
}

// A tap asks for the app link at once and for the web link some time within the next 1.6 seconds.
// Both addresses are a prefix followed by the same invite code.
TEST_F(UpdateLogWindowTests, TheCommunityButtonOpensTheAppInviteThenTheWebInviteForEachTap) {
    auto* window = Open<UpdateLogWindow>(UpdateLogWindow::WindowId);
    ASSERT_NE(window, nullptr);
    auto* button = window->GetComponentInChildren<CommunityButton>();
    ASSERT_NE(button, nullptr);
    const auto& community = MenuAssets::Game().community;
    const std::string app = community.appLinkPrefix + community.communityInviteCode;
    const std::string web = community.webLinkPrefix + community.communityInviteCode;

    Tap(CentreOf(*button));
    EXPECT_EQ(opened, std::vector<std::string>{app});
    StepSeconds(1.6);
    EXPECT_EQ(opened, (std::vector<std::string>{app, web}));

    // Two quick taps: two routines, each opening both links.
    opened.clear();
    Tap(CentreOf(*button));
    Tap(CentreOf(*button));
    StepSeconds(1.6);
    // The second tap comes before the first routine has reached its web link, so the two routines
    // interleave: both app links, then both web links. Running one after the other would give app,
    // web, app, web.
    EXPECT_EQ(opened, (std::vector<std::string>{app, app, web, web}));
}

// Proves first that the icon does move, since without that an icon at rest in the end would show
// nothing about stopping.
TEST_F(UpdateLogWindowTests, TheCommunityButtonsAnimationsStopForGoodWhenItIsDeactivated) {
    auto* window = Open<UpdateLogWindow>(UpdateLogWindow::WindowId);
    ASSERT_NE(window, nullptr);
    auto* button = window->GetComponentInChildren<CommunityButton>();
    ASSERT_NE(button, nullptr);
    button->iconDelay = 0.5f;
    button->textDelay = 0.5f;
    // The shorter delays take effect after a wait that is already under way, so that wait has to
    // run out first.
    StepSeconds(6.0); // the loops began with the template's delays
    Engine::Transform& icon = *button->icon;
    bool turned = false;
    // The angle is read after each single frame, because the icon may be upright again between two
    // turns.
    for (int i = 0; i < 120 && !turned; ++i) {
        StepFrames(1);
        turned = icon.localEulerAngles().z != 0.0f;
    }
    EXPECT_TRUE(turned) << "the icon tilts and spins";

    button->gameObject().SetActive(false);
    StepFrames(1);
    button->gameObject().SetActive(true);
    // Deactivation can catch the icon in mid-turn, so it is set upright by hand. Any angle after
    // the 8 seconds then comes from a loop that started again, and with delays of 0.5 there is
    // ample time for one to show.
    icon.SetLocalRotation(Engine::Quaternion::Identity());
    StepSeconds(8.0);
    EXPECT_EQ(icon.localEulerAngles().z, 0.0f) << "the loops do not start again";
}

} // namespace

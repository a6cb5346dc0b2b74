// The window service: creation by id, groups by context, finding open windows, and the walks
// over all windows.
#include <gtest/gtest.h>

#include "tests/BaseScripts/WindowService/WindowFixture.h"

using namespace WindowTests;
using Windows::Window;

namespace {

class WindowServiceTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        service = &Start();
    }
    Windows::IWindowService* service = nullptr;
};

TEST_F(WindowServiceTest, WindowsWithoutContextAreGroupsOfTheirOwn) {
    Window* first = service->Create("plain");
    Window* second = service->Create("plain");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsHidden()) << "created hidden";
    Window* found = nullptr;
    EXPECT_TRUE(service->IsWindowOpen("plain", found));
    EXPECT_EQ(found, first) << "the oldest group's window first";
    first->Close();
    EXPECT_TRUE(service->IsWindowOpen("plain", found));
    EXPECT_EQ(found, second);
}

TEST_F(WindowServiceTest, ASharedContextClosesItsWindowsUnlessSeveralAreAllowed) {
    auto& context = Engine::GameObject::Create("Context");
    Window* first = service->Create("plain", &context, false);
    int closes = 0;
    first->OnClose.AddListener([&](Window&) { ++closes; });
    Window* second = service->Create("notice", &context, true);
    EXPECT_EQ(closes, 0);
    Window* found = nullptr;
    EXPECT_TRUE(service->IsWindowOpen("plain", found));
    EXPECT_TRUE(service->IsWindowOpen("notice", found));

    Window* third = service->Create("plain", &context, false);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(second->IsClosed());
    EXPECT_TRUE(service->IsWindowOpen("plain", found));
    EXPECT_EQ(found, third);
    EXPECT_FALSE(service->IsWindowOpen("notice", found));
    EXPECT_EQ(found, nullptr);

    service->Close(&context);
    EXPECT_TRUE(third->IsClosed());
    EXPECT_FALSE(service->IsWindowOpen("plain", found));
}

TEST_F(WindowServiceTest, AnEmptyIdMeansTheDefaultId) {
    Window* window = service->Create("");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Id(), "plain_default");
    EXPECT_EQ(window->Config(), fadeConfig) << "an entry without a config takes the default";
    Window* found = nullptr;
    EXPECT_TRUE(service->IsWindowOpen("", found));
    EXPECT_EQ(found, window);
}

TEST_F(WindowServiceTest, AWindowIsOpenFromCreationUntilItsCloseBegins) {
    Window* window = service->Create("plain");
    Engine::Handle<Window> handle(window);
    Window* found = nullptr;
    EXPECT_TRUE(service->IsWindowOpen("plain", found)) << "hidden counts as open";
    window->Show();
    StepSeconds(0.3);
    window->Close();
    EXPECT_FALSE(service->IsWindowOpen("plain", found));
    StepFrames(2);
    EXPECT_TRUE(handle) << "still visible while it fades out";
}

TEST_F(WindowServiceTest, BadRequestsAreLoggedAndRegisterNothing) {
    const int before = CanvasChildren();
    EXPECT_EQ(service->Create("no_such_window"), nullptr);
    EXPECT_TRUE(logs->Contains("No window template is listed under the id 'no_such_window'"));
    EXPECT_EQ(service->Create("ghost"), nullptr);
    EXPECT_TRUE(logs->Contains("The template 'NoSuchTemplate' of window 'ghost' is not registered"));

    // "plain" is a plain Window, not a NoticeWindow: refused before it is registered.
    EXPECT_EQ(service->Create<NoticeWindow>("plain"), nullptr);
    EXPECT_TRUE(logs->Contains("NoticeWindow"));
    Window* found = nullptr;
    EXPECT_FALSE(service->IsWindowOpen("plain", found));
    StepFrames(1);
    EXPECT_EQ(CanvasChildren(), before) << "no window is left behind";

    NoticeWindow* notice = service->Create<NoticeWindow>("notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(service->IsWindowOpen("notice", found));
}

TEST_F(WindowServiceTest, ContextWalksToleratePartsThatChangeTheGroups) {
    Window* first = service->Create("plain");
    Window* second = service->Create("notice");
    first->Show();
    second->Show();
    // A handler that closes another window while HideAll walks the windows.
    first->OnHide.AddListener([&](Window&) { second->Close(); });
    service->HideAll();
    EXPECT_TRUE(first->IsHidden());
    EXPECT_TRUE(second->IsClosed());

    auto& empty = Engine::GameObject::Create("Empty");
    logs->Clear();
    service->Show(&empty);
    service->Hide(&empty);
    service->Close(&empty);
    EXPECT_EQ(logs->Count(Engine::LogLevel::Error), 0);

    service->ShowAll();
    EXPECT_FALSE(first->IsHidden());
    service->CloseAll();
    EXPECT_TRUE(first->IsClosed());
    Window* found = nullptr;
    EXPECT_FALSE(service->IsWindowOpen("plain", found));
    service->CloseAll(); // nothing left: does nothing
}

TEST_F(WindowServiceTest, CreateAndShowShowsThroughTheWindowsOwnShowThenCallsBack) {
    Window* created = nullptr;
    Window* window = service->CreateAndShow("notice", std::any(std::string("hello")), nullptr, false,
                                            [&](Window& w) { created = &w; });
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(created, window);
    EXPECT_EQ(static_cast<NoticeWindow*>(window)->shows, 1);
    EXPECT_FALSE(window->IsHidden());
    service->SimpleCreateAndShow("notice");
    EXPECT_FALSE(window->IsClosed()) << "its own group: not closed by the second";
}

class WindowServiceWithoutCanvasTest : public WindowFixture {};

TEST_F(WindowServiceWithoutCanvasTest, NoWindowCanBeMadeWithoutTheCanvas) {
    Windows::IWindowService& service = Start(false);
    EXPECT_EQ(service.Canvas(), nullptr);
    EXPECT_EQ(service.Create("plain"), nullptr);
    EXPECT_TRUE(logs->Contains("there is no window canvas"));
}

} // namespace

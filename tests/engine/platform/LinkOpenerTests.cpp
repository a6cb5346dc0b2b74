#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/LinkOpener.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/ScopedEnv.h"

using Engine::LinkOpener;
using Engine::LogLevel;

namespace {

// Every test runs with the launcher replaced, so nothing is ever spawned; the replacement goes
// with the test's application.
class LinkOpenerTests : public ::testing::Test {
protected:
    Engine::Application app;
    std::vector<std::string> opened;
    ScopedEnv display{"DISPLAY", ":0"};
    ScopedEnv wayland{"WAYLAND_DISPLAY", std::nullopt};

    void SetUp() override {
        LinkOpener::SetLinkHandlerForTests([this](const std::string& url) { opened.push_back(url); });
    }
};

std::string LongUrl(size_t length) {
    std::string url = "https://example.com/";
    url.resize(length, 'a');
    return url;
}

} // namespace

TEST_F(LinkOpenerTests, AcceptedUrlsAreHandedOverUnchanged) {
    const std::vector<std::string> accepted = {
        "https://example.com/a?b=c",
        "http://example.com",
        "HTTPS://Example.com/path#section",
        "https://example.com:8443/x?a=1&b=two%20words",
        "https://user@example.com/",
        LongUrl(LinkOpener::MaxUrlLength),
    };
    for (const std::string& url : accepted) {
        opened.clear();
        EXPECT_TRUE(LinkOpener::OpenURL(url)) << url;
        EXPECT_EQ(opened, std::vector<std::string>{url});
    }
}

TEST_F(LinkOpenerTests, UnsafeUrlsAreRefusedWithWarning) {
    const std::vector<std::pair<const char*, std::string>> refused = {
        {"shell command after space", "http://x; rm -rf /"},
        {"semicolon", "http://x;reboot"},
        {"space in path", "https://example.com/a b"},
        {"command substitution", "https://example.com/$(id)"},
        {"backticks", "https://example.com/`id`"},
        {"pipe", "https://example.com/|sh"},
        {"quote", "https://example.com/'x'"},
        {"redirect", "https://example.com/>out"},
        {"newline", "https://example.com/\nhttps://evil.example"},
        {"tab", "https://example.com/\tx"},
        {"backslash", "https://example.com\\@evil"},
        {"bad percent escape", "https://example.com/%zz"},
        {"cut percent escape", "https://example.com/%4"},
        {"non-ASCII byte", "https://exämple.com/"},
        {"empty", ""},
        {"no scheme", "example.com"},
        {"option-like", "-example:x"},
        {"scheme starting with digit", "1app://x"},
        {"nothing after scheme", "myapp:"},
        {"http without host", "http://"},
        {"http without slashes", "http:example.com"},
        {"local file", "file:///etc/passwd"},
        {"script", "javascript:alert(1)"},
        {"inline data", "data:text/html,hi"},
        {"mail link", "mailto:team@example.com"},
        {"store link", "market://details?id=com.example.game"},
        {"app store link", "itms-apps://apps.example.com/app/id123"},
        {"custom app scheme", "my.app+v2://open/level/3"},
        {"scheme lookalike", "https.evil://example.com"},
        {"too long", LongUrl(LinkOpener::MaxUrlLength + 1)},
    };
    for (const auto& [name, url] : refused) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(LinkOpener::OpenURL(url));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(LinkOpenerTests, EveryRequestIsLoggedWithoutControlCharacters) {
    LogCapture log;
    LinkOpener::OpenURL("https://example.com/a?b=c");
    LinkOpener::OpenURL("https://example.com/\n[Error] forged");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Opening link: https://example.com/a?b=c"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Opening link: https://example.com/?[Error] forged"));
}

TEST_F(LinkOpenerTests, OpensOnlyWhenADisplayExists) {
    const std::string url = "https://example.com/";
    {
        ScopedEnv noX11("DISPLAY", std::nullopt);
        EXPECT_FALSE(LinkOpener::OpenURL(url));
        ScopedEnv emptyX11("DISPLAY", "");
        EXPECT_FALSE(LinkOpener::OpenURL(url));
        EXPECT_TRUE(opened.empty());

        ScopedEnv waylandOnly("WAYLAND_DISPLAY", "wayland-0");
        EXPECT_TRUE(LinkOpener::OpenURL(url));
    }
    EXPECT_EQ(opened, std::vector<std::string>{url});
}

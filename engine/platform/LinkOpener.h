#pragma once
// Opens web and store links in the user's default handler. Only URLs that are safe to pass
// to an external program are handed over, and never through a shell.
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class LinkOpener {
public:
    static constexpr size_t MaxUrlLength = 2048;

    // Logs the request; when a display exists and IsAllowedUrl holds, starts `xdg-open <url>`
    // (or the test handler) without waiting for it. True when the link was handed over.
    static bool OpenURL(const std::string& url);

    // http(s) with a host, or another scheme of letters, digits, '+', '-', '.' with something after
    // the colon; at most MaxUrlLength characters with no spaces, controls, quotes or other
    // characters a shell or launcher could interpret. file:, javascript:, data: and vbscript:
    // are refused because they run or reveal local content.
    static bool IsAllowedUrl(std::string_view url);

    // Replaces starting xdg-open with `handler`; an empty function restores the real launcher.
    static void SetLinkHandlerForTests(std::function<void(const std::string&)> handler);
};

} // namespace Engine

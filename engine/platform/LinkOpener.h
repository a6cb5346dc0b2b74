#pragma once
// Opens web links in the user's default handler. Only http and https URLs that are safe to pass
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

    // http or https (any case) with a host; at most MaxUrlLength characters with no spaces,
    // controls, quotes or other characters a shell or launcher could interpret. Every other
    // scheme is refused: the default handler may pass it to any installed program, and file:,
    // javascript: or data: would run or reveal local content.
    static bool IsAllowedUrl(std::string_view url);

    // Replaces starting xdg-open with `handler`; an empty function restores the real launcher.
    static void SetLinkHandlerForTests(std::function<void(const std::string&)> handler);
};

} // namespace Engine

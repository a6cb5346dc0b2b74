#include "engine/platform/LinkOpener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"

extern char** environ;

namespace Engine {

namespace {

struct LinkState {
    static constexpr ContextSlot Slot = ContextSlot::LinkOpener;
    std::mutex mutex;
    std::function<void(const std::string&)> handler;
};

LinkState& State() { return EngineContext::Current().Get<LinkState>(); }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::string Lowercase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// Unreserved and URL-delimiter characters, minus everything a shell, glob or launcher script
// treats specially (; | ` $ ' " \ < > ( ) { } [ ] * ! and whitespace). '&' and '?' stay: queries
// need them and the URL never reaches a shell.
bool IsAllowedUrlChar(char c) {
    if (IsAsciiLetter(c) || IsAsciiDigit(c)) return true;
    switch (c) {
    case '-': case '.': case '_': case '~': case ':': case '/': case '?': case '#':
    case '@': case '&': case '=': case '+': case ',': case '%':
        return true;
    default:
        return false;
    }
}

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

// Control characters would let a URL forge extra lines in the log.
std::string ForLog(std::string_view url) {
    std::string text(url.substr(0, LinkOpener::MaxUrlLength + 1));
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    if (url.size() > text.size()) text += "...";
    return text;
}

bool SpawnXdgOpen(const std::string& url) {
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0) {
        Log::Warning("Cannot open link: posix_spawnattr_init failed");
        return false;
    }
    // The child should not inherit signals this process blocks or ignores for itself.
    sigset_t none;
    sigset_t defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    int result = posix_spawnp(&child, program.c_str(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (result != 0) {
        Log::Warning("Cannot start xdg-open: " + std::generic_category().message(result));
        return false;
    }
    // Reaped on the side so the caller does not wait and no zombie is left behind.
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

} // namespace

bool LinkOpener::IsAllowedUrl(std::string_view url) {
    if (url.empty() || url.size() > MaxUrlLength) return false;
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == url.size()) return false;

    std::string_view scheme = url.substr(0, colon);
    if (!IsAsciiLetter(scheme[0])) return false;
    for (char c : scheme) {
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') return false;
    }

    for (size_t i = 0; i < url.size(); ++i) {
        char c = url[i];
        if (!IsAllowedUrlChar(c)) return false;
        if (c == '%' && (i + 2 >= url.size() || !IsHexDigit(url[i + 1]) || !IsHexDigit(url[i + 2]))) return false;
    }

    std::string lowerScheme = Lowercase(scheme);
    if (lowerScheme != "http" && lowerScheme != "https") return false;
    std::string_view rest = url.substr(colon + 1);
    if (rest.substr(0, 2) != "//") return false;
    std::string_view authority = rest.substr(2);
    size_t end = authority.find_first_of("/?#");
    authority = authority.substr(0, end);
    size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    host = host.substr(0, host.find(':'));
    if (host.empty()) return false;
    return true;
}

bool LinkOpener::OpenURL(const std::string& url) {
    Log::Info("Opening link: " + ForLog(url));
    if (!IsAllowedUrl(url)) {
        Log::Warning("Refused to open link: " + ForLog(url));
        return false;
    }
    if (!HasDisplay()) {
        Log::Info("No display available; link not opened");
        return false;
    }
    std::function<void(const std::string&)> handler;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        handler = state.handler;
    }
    if (!handler) return SpawnXdgOpen(url);
    handler(url);
    return true;
}

void LinkOpener::SetLinkHandlerForTests(std::function<void(const std::string&)> handler) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.handler = std::move(handler);
}

} // namespace Engine

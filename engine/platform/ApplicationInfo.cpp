#include "engine/platform/ApplicationInfo.h"

#include <mutex>

#include "engine/core/EngineContext.h"

namespace Engine {

namespace {

constexpr const char* DefaultVersion = "1.0.0";

struct VersionState {
    static constexpr ContextSlot Slot = ContextSlot::ApplicationInfo;
    std::mutex mutex;
    std::string version = DefaultVersion;
};

VersionState& State() { return EngineContext::Current().Get<VersionState>(); }

} // namespace

std::string ApplicationInfo::ProductName() { return "Quellor"; }

std::string ApplicationInfo::CompanyName() { return "Quellor Studio"; }

std::string ApplicationInfo::Version() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.version;
}

void ApplicationInfo::SetVersion(std::string version) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.version = version.empty() ? std::string(DefaultVersion) : std::move(version);
}

std::string ApplicationInfo::PlatformName() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__linux__)
    return "Linux";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Unknown";
#endif
}

} // namespace Engine

#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <random>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"

namespace Engine {

namespace {

constexpr const char* IdentifierFileName = "device_id";

struct DeviceState {
    static constexpr ContextSlot Slot = ContextSlot::Device;
    std::mutex mutex;
    std::optional<DeviceKind> kindOverride;
    std::string identifierFolder; // the data folder the cached identifier was read from
    std::string identifier;
};

DeviceState& State() { return EngineContext::Current().Get<DeviceState>(); }

std::string Trimmed(std::string text) {
    auto isSpace = [](unsigned char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && isSpace(static_cast<unsigned char>(text.back()))) text.pop_back();
    size_t start = 0;
    while (start < text.size() && isSpace(static_cast<unsigned char>(text[start]))) ++start;
    return text.substr(start);
}

bool IsValidIdentifier(const std::string& id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewIdentifier() {
    std::random_device entropy;
    unsigned char bytes[16];
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(entropy() & 0xFFu);
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0Fu) | 0x40u); // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3Fu) | 0x80u); // RFC 4122 variant
    static constexpr char Hex[] = "0123456789abcdef";
    std::string id;
    id.reserve(32);
    for (unsigned char byte : bytes) {
        id.push_back(Hex[byte >> 4]);
        id.push_back(Hex[byte & 0x0Fu]);
    }
    return id;
}

} // namespace

DeviceKind Device::Kind() {
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        if (state.kindOverride) return *state.kindOverride;
    }
    return KindForScreen(Screen::Width(), Screen::Height(), Screen::Dpi());
}

void Device::SetKindOverride(std::optional<DeviceKind> kind) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.kindOverride = kind;
}

DeviceKind Device::KindForScreen(int width, int height, double dpi) {
    if (width <= 0 || height <= 0 || !std::isfinite(dpi) || dpi <= 0.0) return DeviceKind::Phone;
    double diagonalPixels = std::hypot(static_cast<double>(width), static_cast<double>(height));
    return diagonalPixels / dpi >= TabletDiagonalInches ? DeviceKind::Tablet : DeviceKind::Phone;
}

std::string Device::Model() {
    // Desktop Linux exposes the machine's model through DMI; containers and some boards do not.
    FileReadResult dmi = Files::ReadAllBytes("/sys/devices/virtual/dmi/id/product_name");
    if (dmi.Ok()) {
        std::string name = Trimmed(dmi.data);
        if (!name.empty()) return name;
    }
    struct utsname system {};
    if (::uname(&system) == 0) return std::string(system.sysname) + " " + system.machine;
    return "Unknown";
}

std::string Device::UniqueIdentifier() {
    const std::string folder = Paths::PersistentDataPath();
    auto& state = State();
    // Held across the file work so two threads cannot each create a different identifier.
    std::lock_guard lock(state.mutex);
    if (!state.identifier.empty() && state.identifierFolder == folder) return state.identifier;

    const std::string file = Paths::Combine(folder, IdentifierFileName);
    FileReadResult stored = Files::ReadAllBytes(file);
    std::string id = stored.Ok() ? Trimmed(stored.data) : std::string();
    if (!IsValidIdentifier(id)) {
        if (stored.status == FileStatus::Ok) Log::Warning("Replacing malformed device identifier in " + file);
        if (stored.status == FileStatus::Error) Log::Warning("Cannot read device identifier: " + stored.error);
        id = NewIdentifier();
        std::string error;
        // Still usable for this run when it cannot be stored; it just will not survive a restart.
        if (!Files::WriteAllBytesAtomic(file, id + "\n", &error)) Log::Warning("Cannot store device identifier: " + error);
    }
    state.identifierFolder = folder;
    state.identifier = id;
    return id;
}

} // namespace Engine

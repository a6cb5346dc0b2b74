#pragma once
// What kind of device the game runs on, used to pick phone or tablet layouts, plus the
// device's model name and a stable per-installation identifier.
#include <optional>
#include <string>

namespace Engine {

enum class DeviceKind { Phone, Tablet };

class Device {
public:
    // Screens with a physical diagonal of at least this many inches are tablets.
    static constexpr double TabletDiagonalInches = 6.5;

    // The override when one is set, otherwise KindForScreen of the current Screen.
    static DeviceKind Kind();
    // Forces Kind() (std::nullopt removes the override); meant for tests and previews.
    static void SetKindOverride(std::optional<DeviceKind> kind);

    // Tablet when diagonal pixels / dpi >= TabletDiagonalInches; Phone for unusable input.
    static DeviceKind KindForScreen(int width, int height, double dpi);

    // A human-readable hardware model; never empty.
    static std::string Model();

    // 32 lowercase hex digits laid out like a random (version 4) UUID. Created on first use and
    // kept in the persistent data folder, so it stays the same across runs of this installation.
    static std::string UniqueIdentifier();
};

} // namespace Engine

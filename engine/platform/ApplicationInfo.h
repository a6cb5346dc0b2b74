#pragma once
// Facts about the running product: names used for folders and display, the version string
// and the platform it was built for.
#include <string>

namespace Engine {

class ApplicationInfo {
public:
    // "Quellor"; also the name of the persistent data folder.
    static std::string ProductName();
    static std::string CompanyName();

    // The build's version, "1.0.0" until set. Safe to read from any thread.
    static std::string Version();
    // An empty string restores the default.
    static void SetVersion(std::string version);

    // The operating system the binary was built for, e.g. "Linux".
    static std::string PlatformName();
};

} // namespace Engine

#include "engine/core/FileRotation.h"

#include <filesystem>
#include <system_error>

namespace Engine {

void RotateFiles(const std::string& path, int keepFiles) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (keepFiles <= 1) {
        fs::remove(path, ec);
        return;
    }
    auto generation = [&](int n) { return n == 0 ? path : path + "." + std::to_string(n); };
    fs::remove(generation(keepFiles - 1), ec);
    for (int n = keepFiles - 2; n >= 0; --n)
        if (fs::exists(generation(n), ec)) fs::rename(generation(n), generation(n + 1), ec);
}

} // namespace Engine

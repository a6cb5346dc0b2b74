/*
 * Gives each session a fresh temporary folder, points the engine's persistent path at it before
 * the application is built, and on teardown destroys the application before flushing file writes
 * and deleting the folder.
 */
#include "tools/player/HeadlessSession.h"

#include <atomic>
#include <string>
#include <system_error>

#include <unistd.h>

#include "BaseScripts/Runtime/Utilities/FileUtilities.h"
#include "engine/json/Guid.h"
#include "engine/platform/Paths.h"

namespace TestSupport {

namespace {

std::filesystem::path MakeDataDir() {
    static std::atomic<int> counter{0};
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto path = base / ("quellor-session-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::error_code ec;
        // create_directories returns true only when it made the directory, so a folder left by an
        // earlier process with the same pid is skipped for the next counter value.
        if (std::filesystem::create_directories(path, ec)) return path;
    }
}

} // namespace

HeadlessSession::HeadlessSession(std::uint64_t seed) : dataDir(MakeDataDir()) {
    Engine::Paths::SetPersistentDataPath(dataDir.string());
    Engine::ApplicationOptions options;
    options.headless = true;
    options.seed = seed;
    app = std::make_unique<Engine::Application>(options);
    Engine::Guid::SetSeed(seed);
}

HeadlessSession::~HeadlessSession() {
    app.reset();
    Tovane::BaseServices::Utilities::FileUtilities::Flush();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

} // namespace TestSupport

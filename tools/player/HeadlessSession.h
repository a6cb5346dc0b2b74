#pragma once
// A headless application on the virtual clock over a data folder of its own, for the programs that
// play runs without a test fixture (the balance tool, the benchmarks). The folder is removed when
// the session ends, after the saves written behind the frame have landed.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Core.h"

namespace TestSupport {

class HeadlessSession {
public:
    explicit HeadlessSession(std::uint64_t seed);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    Engine::Application& App() { return *app; }

private:
    std::filesystem::path dataDir;
    std::unique_ptr<Engine::Application> app;
};

} // namespace TestSupport

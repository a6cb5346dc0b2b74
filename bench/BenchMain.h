#pragma once
// The main of every benchmark program: each process runs on a data folder of its own, made fresh in
// the temporary folder and removed at exit, so no run reads or writes the player's saves and no
// result depends on an earlier run; the assets are the source tree's, whatever the working folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/platform/Paths.h"

namespace BenchSupport {

// $QUELLOR_SOURCE_DIR as the tests have it, else the source tree this program was built from.
inline std::filesystem::path SourceDir() {
    if (const char* dir = std::getenv("QUELLOR_SOURCE_DIR")) return dir;
    return QUELLOR_BENCH_SOURCE_DIR;
}

inline std::filesystem::path MakeDataFolder() {
    std::random_device rd;
    for (int attempt = 0;; ++attempt) {
        auto path = std::filesystem::temp_directory_path() / ("quellor-bench-" + std::to_string(::getpid()) + "-" +
                                                              std::to_string(attempt) + "-" + std::to_string(rd() % 100000));
        std::error_code ec;
        if (std::filesystem::create_directories(path, ec)) return path;
    }
}

// This process's own data folder; benchmarks that need a folder of their own make it inside.
inline const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder = MakeDataFolder();
    return folder;
}

inline int RunBenchmarks(int argc, char** argv) {
    const std::filesystem::path& dataFolder = DataFolder();
    Engine::Paths::SetPersistentDataPath(dataFolder.string());
    Engine::Paths::SetAssetsPath((SourceDir() / "assets").string());
    benchmark::Initialize(&argc, argv);
    int result = 0;
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        result = 1;
    } else {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    std::error_code ec;
    std::filesystem::remove_all(dataFolder, ec);
    return result;
}

} // namespace BenchSupport

#define QUELLOR_BENCHMARK_MAIN()                                                                                                 \
    int main(int argc, char** argv) { return BenchSupport::RunBenchmarks(argc, argv); }

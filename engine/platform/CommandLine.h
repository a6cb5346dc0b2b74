#pragma once
// The executable's command line: every option, its checks and its help text. Values that cannot
// be meant (a seed past 64 bits, an endless or negative run, a screenshot that is not a PNG) are
// refused here, so the executable exits with code 2 before anything starts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct CommandLineOptions {
    bool help = false;
    bool headless = false;
    std::string scene;
    std::uint64_t seed = 12345;
    std::string dataDir;
    double quitAfter = -1.0; // negative: not given
    std::string screenshot;
    std::string logFile;
};

class CommandLine {
public:
    static constexpr std::uint64_t DefaultSeed = 12345;
    static constexpr double DefaultHeadlessSeconds = 10.0;

    // The options of `args` (without the program name); nullopt with `error` set when refused.
    static std::optional<CommandLineOptions> Parse(const std::vector<std::string>& args, std::string& error);
    // One line naming every option.
    static std::string Usage();
    // Every option with what it does and its default; `scenes` are the registered scene names.
    static std::string Help(const std::vector<std::string>& scenes, const std::string& defaultDataDir);
    // The registered name that `name` means, matched without regard to case; empty when none.
    static std::string MatchScene(const std::string& name, const std::vector<std::string>& scenes);
    // A relative path made absolute against `base` (the caller's folder); absolute paths unchanged.
    static std::string ResolvePath(const std::string& path, const std::string& base);
};

} // namespace Engine

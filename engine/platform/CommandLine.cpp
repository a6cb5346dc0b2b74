#include "engine/platform/CommandLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace Engine {

namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool ParseSeed(const std::string& text, std::uint64_t& out) {
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSeconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(value) || value < 0) return false;
    out = value;
    return true;
}

} // namespace

std::optional<CommandLineOptions> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLineOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ParseSeed(v, o.seed)) {
                error = "bad seed '" + v + "' (a whole number from 0 to 18446744073709551615)";
                return std::nullopt;
            }
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            if (o.dataDir.empty()) {
                error = "the data folder must not be empty";
                return std::nullopt;
            }
        } else if (arg == "--quit-after") {
            if (!value(v)) return std::nullopt;
            if (!ParseSeconds(v, o.quitAfter)) {
                error = "bad number of seconds '" + v + "' (a finite number, 0 or more)";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
            if (Lower(std::filesystem::path(o.screenshot).extension().string()) != ".png") {
                error = "the screenshot path '" + o.screenshot + "' must end in .png";
                return std::nullopt;
            }
        } else if (arg == "--log-file") {
            if (!value(o.logFile)) return std::nullopt;
            if (o.logFile.empty()) {
                error = "the log file must not be empty";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return o;
}

std::string CommandLine::Usage() {
    return "usage: quellor [--help] [--headless] [--scene NAME] [--seed N] [--data-dir DIR] [--quit-after SECONDS] "
           "[--screenshot PATH] [--log-file PATH]";
}

std::string CommandLine::Help(const std::vector<std::string>& scenes, const std::string& defaultDataDir) {
    std::string names;
    for (const auto& s : scenes) names += (names.empty() ? "" : ", ") + s;
    return Usage() +
           "\n\n"
           "Options:\n"
           "  --help, -h           print this help and exit\n"
           "  --headless           run without a window (also when there is no display); a headless run\n"
           "                       ends by itself\n"
           "  --scene NAME         start in this scene instead of the usual first one (any case): " +
           names +
           "\n"
           "  --seed N             seed of the gameplay and cosmetic random streams (default " +
           std::to_string(DefaultSeed) +
           ")\n"
           "  --data-dir DIR       folder of saves, preferences and logs (default " +
           defaultDataDir +
           ")\n"
           "  --quit-after SECONDS stop after this much game time (default: never in a window; headless, " +
           std::to_string(static_cast<int>(DefaultHeadlessSeconds)) +
           " seconds,\n"
           "                       or until the scene's natural end, such as the end of the fight scene's fight)\n"
           "  --screenshot PATH    write the last frame as a PNG (works headless too)\n"
           "  --log-file PATH      append every log line, debug lines included, to this file (default: a\n"
           "                       rotating log in the data folder)\n"
           "\n"
           "Paths are taken from the folder the game was started in. QUELLOR_DEBUG_LOG=1 shows debug lines\n"
           "on the terminal too.\n";
}

std::string CommandLine::MatchScene(const std::string& name, const std::vector<std::string>& scenes) {
    const std::string wanted = Lower(name);
    for (const auto& s : scenes)
        if (Lower(s) == wanted) return s;
    return {};
}

std::string CommandLine::ResolvePath(const std::string& path, const std::string& base) {
    if (path.empty() || std::filesystem::path(path).is_absolute() || base.empty()) return path;
    return (std::filesystem::path(base) / path).lexically_normal().string();
}

} // namespace Engine

#include "game/battle/PlayerNameGenerator.h"

#include "engine/core/Log.h"
#include "engine/platform/AssetFiles.h"

namespace Quellor::Game {

Engine::RandomStream& PlayerNameGenerator::Random() {
    static Engine::RandomStream random;
    return random;
}

std::vector<std::string> PlayerNameGenerator::SplitNames(const std::string& text) {
    std::vector<std::string> result;
    std::string current;
    for (char c : text) {
        if (c == '\r' || c == '\n') {
            if (!current.empty()) result.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) result.push_back(std::move(current));
    return result;
}

void PlayerNameGenerator::LoadNames() {
    const std::optional<std::string> text = Engine::AssetFiles::ReadText(PlayerNamesFile);
    if (!text) {
        Engine::Log::Error("Could not load PlayerNames.csv from Resources");
        return;
    }
    names = SplitNames(*text);
}

std::string PlayerNameGenerator::GetRandomPlayerName() {
    if (names.empty()) return FallbackName;
    return names[static_cast<std::size_t>(Random().Range(0, static_cast<int>(names.size())))];
}

} // namespace Quellor::Game

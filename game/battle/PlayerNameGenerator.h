#pragma once
// Bot names: the text asset "PlayerNames", one name a line, loaded when the component starts and
// shared by every bot of the scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"

namespace Quellor::Game {

class PlayerNameGenerator : public Engine::Component {
public:
    static constexpr const char* PlayerNamesFile = "text/PlayerNames.txt";
    // What a bot is called when no names are loaded.
    static constexpr const char* FallbackName = "Challenger";

    static inline std::vector<std::string> names;

    // A missing asset is logged and leaves the names as they were.
    static void LoadNames();
    // A uniformly drawn loaded name, or FallbackName when there is none.
    static std::string GetRandomPlayerName();
    // Splits at carriage returns and line feeds, dropping empty entries.
    static std::vector<std::string> SplitNames(const std::string& text);
    // Names come from a stream of their own, fixed at start, so a name never moves a fight's draws.
    static Engine::RandomStream& Random();

    void Start() override { LoadNames(); }
};

} // namespace Quellor::Game

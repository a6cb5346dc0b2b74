#include "game/battle/CharacterAnimations.h"

#include <vector>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Quellor::Game {

int CharacterAnimations::LoadAll() {
    return LoadAll(Engine::Paths::Combine(Engine::Paths::AssetsPath(), "animation"));
}

int CharacterAnimations::LoadAll(const std::string& folder) {
    std::string error;
    std::vector<std::string> files = Engine::Files::ListFiles(folder, &error);
    if (!error.empty()) {
        Engine::Log::Error("CharacterAnimations: cannot list " + folder + ": " + error);
        return 1;
    }
    int refused = 0;
    for (const std::string& path : files) {
        if (path.size() < 5 || path.compare(path.size() - 5, 5, ".json") != 0) continue;
        const std::string name = path.substr(path.find_last_of("/\\") + 1);
        const Engine::FileReadResult read = Engine::Files::ReadAllBytes(path);
        if (!read.Ok()) {
            Engine::Log::Error("CharacterAnimations: cannot read " + path + ": " + read.error);
            ++refused;
            continue;
        }
        // The loader logs what is wrong and registers nothing of a refused file.
        if (!Engine::LoadAnimatorControllersText(read.data, name).ok) ++refused;
    }
    return refused;
}

} // namespace Quellor::Game

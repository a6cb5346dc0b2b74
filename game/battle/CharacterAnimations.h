#pragma once
// Registers the character models' animator controllers (clip lengths and hit-event times per
// model) from the config files under assets/animation, so a model's animator can be given its
// controller by name.
#include <string>

namespace Quellor::Game {

class CharacterAnimations {
public:
    // Each file stands alone: a broken one is logged and skipped, the others still register.
    // Returns how many files were refused.
    static int LoadAll();
    static int LoadAll(const std::string& folder);
};

} // namespace Quellor::Game

#pragma once
// What the command line asked of this launch, for the few places that honour it. The
// executable sets the fields before the base scene loads; they are empty otherwise.
#include <string>

namespace Engine {

struct LaunchOptions {
    // The registered name of the scene to start in instead of the usual first scene; empty for none.
    static std::string startScene;
    // Set for a headless run with no time limit: a scene with a natural end (a fight decided)
    // quits the application there.
    static bool quitAtNaturalEnd;
};

} // namespace Engine

#pragma once
// The pointing hand the tutorials put on a button: one template, registered once, that every
// scene's button registry spawns its tap hands from.
namespace Quellor::Game {

class ButtonManager;

class TapTutorialHandPrefab {
public:
    static constexpr const char* Name = "TapTutorialHand";

    static void Register();
    // Registers the template if needed and hands it to the registry unless it already has one.
    static void AttachTo(ButtonManager& buttons);
};

} // namespace Quellor::Game

#pragma once
// Where a short message over the board goes ("Level 3 Archer"). Battle only reports it; the battle
// scene's floating texts provide this through Engine::ProviderSlot<IFloatingTexts>.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/ProviderSlot.h"

namespace Quellor::Game {

class IFloatingTexts {
public:
    virtual ~IFloatingTexts() = default;
    virtual void Show(const std::string& text, Engine::Color color) = 0;

    // The scene's floating texts, or null (then nothing is shown).
    static IFloatingTexts* Current() { return Engine::ProviderSlot<IFloatingTexts>::Get(); }
    static void ShowText(const std::string& text, Engine::Color color) {
        if (IFloatingTexts* texts = Current()) texts->Show(text, color);
    }
};

} // namespace Quellor::Game

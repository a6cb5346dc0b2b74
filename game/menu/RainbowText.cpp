#include "game/menu/RainbowText.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Awaitables.h"

namespace Quellor::Game {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ReadByte(const std::string& digits, std::size_t at, int& out) {
    if (at + 2 > digits.size()) return false;
    const int high = HexDigit(digits[at]);
    const int low = HexDigit(digits[at + 1]);
    if (high < 0 || low < 0) return false;
    out = high * 16 + low;
    return true;
}

} // namespace

Engine::Color RainbowText::hexToColor(std::string_view hex) {
    std::string digits(hex);
    for (std::size_t at; (at = digits.find("0x")) != std::string::npos;) digits.erase(at, 2);
    for (std::size_t at; (at = digits.find('#')) != std::string::npos;) digits.erase(at, 1);
    int r = 0, g = 0, b = 0, a = 255;
    if (!ReadByte(digits, 0, r) || !ReadByte(digits, 2, g) || !ReadByte(digits, 4, b) ||
        (digits.size() == 8 && !ReadByte(digits, 6, a))) {
        Engine::Log::Warning("RainbowText: '" + std::string(hex) + "' is not a hex colour");
        return Engine::Color::White();
    }
    return Engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

std::string RainbowText::Rainbow(int numOfSteps, int step) {
    const double h = static_cast<double>(step) / numOfSteps * 6.0;
    double r = 0, g = 0, b = 0;
    if (std::isfinite(h)) {
        const double whole = std::trunc(h);
        const double f = h - whole;
        switch (static_cast<int>(std::fmod(whole, 6.0))) {
        case 0: r = 1, g = f, b = 0; break;
        case 1: r = 1 - f, g = 1, b = 0; break;
        case 2: r = 0, g = 1, b = f; break;
        case 3: r = 0, g = 1 - f, b = 1; break;
        case 4: r = f, g = 0, b = 1; break;
        case 5: r = 1, g = 0, b = 1 - f; break;
        default: break; // a negative step
        }
    }
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<int>(r * 255), static_cast<int>(g * 255),
                  static_cast<int>(b * 255));
    return text;
}

void RainbowText::Start() {
    txtMshComp = GetComponent<Engine::Text>();
    ColourLoop().Forget(*this);
}

void RainbowText::ColourOnce() {
    Engine::Text* text = txtMshComp.Get();
    if (text == nullptr) return;
    const int characters = text->characterCount();
    const int frameSeconds = static_cast<int>(Engine::Time::deltaTime());
    for (int i = 0; i < characters; ++i)
        if (text->IsCharacterVisible(i))
            text->SetCharacterColor(i, hexToColor(Rainbow(characters * 5, count + i + frameSeconds)));
    ++count;
}

Engine::Task<void> RainbowText::ColourLoop() {
    for (;;) {
        ColourOnce();
        auto wait = Engine::DelaySeconds(refreshSpeed);
        co_await wait;
    }
}

} // namespace Quellor::Game

#pragma once
// Shows short messages in the middle of the screen: each fades in, settles from a larger size,
// lingers and fades out, 2.25 seconds in all.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "game/battle/IFloatingTexts.h"

namespace Quellor::Game {

class FloatingTextUI;

class FloatingTextController : public Engine::Component, public IFloatingTexts {
public:
    Engine::Handle<Engine::Transform> floatingTextParent;
    // A template carrying a FloatingTextUI.
    Engine::PrefabRef floatingTextTemplate;

    // The shown copy, or null when none could be made.
    FloatingTextUI* ShowFloatingText(const std::string& text, Engine::Color color);
    void Show(const std::string& text, Engine::Color color) override { ShowFloatingText(text, color); }

    void Awake() override;
    void OnDestroy() override;
};

} // namespace Quellor::Game

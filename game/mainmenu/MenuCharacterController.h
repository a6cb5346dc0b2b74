#pragma once
// Shows one hero's display model on the detail screen, turned toward the viewer.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quellor::Game {

class CharacterData;

class MenuCharacterController : public Engine::Component {
public:
    static constexpr float ModelYaw = 120.0f;

    // Set by the builder; the model's parent.
    Engine::Handle<Engine::Transform> characterParent;

    Engine::GameObject* CurrentCharacter() const { return currentCharacter.Get(); }

    // Replaces the model shown; a hero without a known model template, or a controller without a
    // parent, shows none.
    void ShowCharacter(const CharacterData* data);

private:
    Engine::Handle<Engine::GameObject> currentCharacter;
};

} // namespace Quellor::Game

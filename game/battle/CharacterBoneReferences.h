#pragma once
// Four named bones of a character model, where effects and projectiles start or land.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Quellor::Game {

class CharacterBoneReferences : public Engine::Component {
public:
    Engine::Handle<Engine::Transform> head;
    Engine::Handle<Engine::Transform> chest;
    Engine::Handle<Engine::Transform> belly;
    Engine::Handle<Engine::Transform> weapon;

    Engine::Transform* Head() const { return head.Get(); }
    Engine::Transform* Chest() const { return chest.Get(); }
    Engine::Transform* Belly() const { return belly.Get(); }
    Engine::Transform* Weapon() const { return weapon.Get(); }
};

} // namespace Quellor::Game

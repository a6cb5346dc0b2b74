#pragma once
// Whatever deals a hit: its transform (the character on it or its parents is credited with a
// kill) and the stats the hit was built from.
namespace Engine {
class Transform;
}

namespace Quellor::Game {

class CharacterStats;

class IDamegeSource {
public:
    virtual ~IDamegeSource() = default;
    virtual Engine::Transform& SourceTransform() const = 0;
    virtual const CharacterStats& Stats() const = 0;
};

} // namespace Quellor::Game

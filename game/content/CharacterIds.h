#pragma once
// A field that names one of the eight collectable heroes; the authoring tools offer the ids below.
#include <string>
#include <vector>

namespace Quellor::Game {

struct CharacterIds {
    std::string CharacterId;

    // "archer", "barbarian", "crossbowman", "cultist", "iron_heart", "meat_head", "sleeper",
    // "swordmaster", in that order. Monster ids are not among them.
    static std::vector<std::string> CharacterIdOptions();
};

} // namespace Quellor::Game

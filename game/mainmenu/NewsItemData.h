#pragma once
// One entry of the news window: a title, a description, a date and an optional tag shown on a
// background of its colour.
#include <string>

#include "engine/core/Math.h"

namespace Quellor::Game {

struct NewsItemData {
    std::string title;
    std::string description;
    std::string date;
    // Empty: the entry shows no tag.
    std::string tag;
    Engine::Color color{1, 1, 1, 1};
};

} // namespace Quellor::Game

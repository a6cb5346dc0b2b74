#pragma once
// One pooled message of the middle screen layer ("Fight!", a hero's new level).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {

class FloatingTextUI : public Engine::Component {
public:
    struct EditorReferences {
        Engine::Handle<Engine::Text> text;
    };
    EditorReferences references;
};

} // namespace Quellor::Game

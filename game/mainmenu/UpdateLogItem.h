#pragma once
// One entry of the news window: its texts, and its tag on a coloured background when it has one.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mainmenu/NewsItemData.h"

namespace Quellor::Game {

class UpdateLogItem : public Engine::Component {
public:
    // Set by the entry's template.
    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<Engine::Text> descriptionText;
    Engine::Handle<Engine::Text> dateText;
    Engine::Handle<Engine::Text> tagText;
    Engine::Handle<Engine::Image> tagBackground;

    void Setup(const NewsItemData& data);
};

} // namespace Quellor::Game

#pragma once
// A selection highlight: the image's alpha fades to 1 when its selection control turns on and to 0
// when it turns off.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace Quellor::Game {

class ButtonListing : public Engine::Component {
public:
    static constexpr float FadeDuration = 0.2f;

    // Set by the scene builder.
    Engine::Handle<Engine::Image> parentImage;

    // Bound to the selection control; a new call replaces a fade under way.
    void OnButtonClick(bool selected);
    void OnDisable() override;
};

} // namespace Quellor::Game

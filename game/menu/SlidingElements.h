#pragma once
// An endless horizontal strip: its elements slide every physics step and one that leaves the
// canvas on the leading side comes back behind the last one on the other side.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Quellor::Game {

class SlidingElements : public Engine::Component {
public:
    float speed = 0;
    // Its sign is the direction: positive slides right, negative left.
    float direction = 0;
    std::vector<Engine::Handle<Engine::RectTransform>> slidingElements;
    Engine::Handle<Engine::RectTransform> canvasRectTransform;

    // The live element with the smallest (largest) anchored x, the earlier one on ties; null
    // when there is none.
    Engine::RectTransform* GetRectTransformOnBack() const;
    Engine::RectTransform* GetRectTransformOnForward() const;

    void Start() override;
    void FixedUpdate() override;
};

} // namespace Quellor::Game

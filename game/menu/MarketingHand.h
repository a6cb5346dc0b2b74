#pragma once
// A bare marker for the hand shown in marketing captures; it has no behaviour.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class MarketingHand : public Engine::Component {
public:
    Engine::Handle<Engine::Transform> handTransform;
};

#pragma once
// One pooled image of a fly-to-target burst; the pool's spawn message resets its scale.
#include "BaseScripts/Runtime/PoolService/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace Tovane::BaseServices::UIAnimator {

class UIParticle : public Engine::Component, public PoolServices::IPoolable {
public:
    // Shows the burst's sprite; its rectangle's height is the unit of the burst's distances.
    Engine::Handle<Engine::Image> image;
    Engine::Image* Image() const { return image.Get(); }

    void OnSpawn() override;
    void OnDespawn() override {}
    Engine::GameObject& gameObject() const override { return Component::gameObject(); }
    Engine::Transform& transform() const override { return Component::transform(); }
};

} // namespace Tovane::BaseServices::UIAnimator

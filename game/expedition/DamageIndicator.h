#pragma once
// One pooled damage number over a character: a hit, a heal or a short label, popped in with an
// overshoot and handed back to the pool when the pop ends.
#include <string>

#include "BaseScripts/Runtime/PoolService/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {

class DamageData;

class DamageIndicator : public Engine::Component, public Tovane::BaseServices::PoolServices::IPoolable {
public:
    Engine::Handle<Engine::RectTransform> parent;
    Engine::Handle<Engine::Text> valueText;
    Engine::Handle<Engine::Image> critImage;
    std::string critIcon;
    std::string magicalCritIcon;
    Engine::Color physicalDamageColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color magicalDamageColor{0.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color healColor{0.0f, 1.0f, 0.0f, 1.0f};
    float scaleDuration = 0.5f;
    Engine::Vector3 firstScale{0.3f, 0.3f, 0.3f};
    Engine::Vector3 lastScale{1.0f, 1.0f, 1.0f};

    void OnSpawn() override {}
    void OnDespawn() override;
    Engine::GameObject& gameObject() const override { return Component::gameObject(); }
    Engine::Transform& transform() const override { return Component::transform(); }

    void Init(const DamageData& data);
    void Init(float healAmount);
    void Init(const std::string& text, Engine::Color color);
    Engine::Color GetColorForType(const DamageData& data) const;
    void Animate();

private:
    void SetText(const std::string& text, Engine::Color color);
    void HideCrit();
};

} // namespace Quellor::Game

#include "game/progression/FeatureSlot.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace Quellor::Game {

namespace {

constexpr Engine::Ease SlotEase = Engine::Ease::InOutSine;

struct SubtypeLabel {
    const char* text;
    Engine::Color color;
};

SubtypeLabel LabelOf(FeatureSlot::FeatureType type) {
    switch (type) {
    case FeatureSlot::FeatureType::Potion: return {"Recipe", Engine::Color(0.8f, 0.5f, 1.0f, 1.0f)};
    case FeatureSlot::FeatureType::Item: return {"Item", Engine::Color(0.5f, 1.0f, 0.5f, 1.0f)};
    case FeatureSlot::FeatureType::Feature: break;
    }
    return {"Feature", Engine::Color(1.0f, 0.8f, 0.5f, 1.0f)};
}

} // namespace

void FeatureSlot::Setup(const std::string& sprite, const std::string& text, FeatureType featureType) {
    if (Engine::Image* image = icon.Get()) image->SetSprite(sprite);
    if (Engine::Text* label = title.Get()) label->SetText(text);
    type = featureType;
    const SubtypeLabel label = LabelOf(featureType);
    if (Engine::Text* kind = subtype.Get()) {
        kind->SetText(label.text);
        kind->SetColor(label.color);
    }
}

void FeatureSlot::Animate() {
    Engine::Transform& slot = transform();
    const Engine::Handle<Engine::Transform> slotHandle = &slot;
    const Engine::Handle<Engine::Image> iconHandle = icon;
    if (Engine::Image* image = iconHandle.Get()) image->gameObject().SetActive(false);

    Engine::DOScale(slot, 1.0f, 0.3f)
        .From(Engine::Vector3(2.0f, 2.0f, 2.0f))
        .SetEase(SlotEase)
        .OnComplete([slotHandle] {
            Engine::Transform* target = slotHandle.Get();
            if (target == nullptr) return;
            Engine::DOTween::Sequence()
                .Append(Engine::DOScale(*target, 1.1f, 0.05f).SetEase(SlotEase))
                .Append(Engine::DOScale(*target, 1.0f, 0.2f).SetEase(SlotEase))
                .Append(Engine::DOPunchScale(*target, Engine::Vector3(0.0f, -0.2f, 0.0f), 0.3f, 10, 1.0f)
                            .SetEase(Engine::Ease::InOutBounce));
        });
    Engine::DOLocalRotate(slot, Engine::Vector3(0.0f, 0.0f, 15.0f), 0.3f)
        .From(Engine::Vector3(0.0f, 0.0f, -30.0f))
        .SetEase(SlotEase)
        .OnComplete([slotHandle, iconHandle] {
            Engine::Transform* target = slotHandle.Get();
            if (target == nullptr) return;
            Engine::DOLocalRotate(*target, Engine::Vector3(0.0f, 0.0f, 0.0f), 0.3f)
                .SetEase(SlotEase)
                .OnComplete([iconHandle] {
                    Engine::Image* image = iconHandle.Get();
                    if (image == nullptr) return;
                    image->gameObject().SetActive(true);
                    Engine::DOFade(*image, 1.0f, 0.3f).From(0.0f).SetEase(SlotEase);
                    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&image->transform())) {
                        const Engine::Vector2 place = rect->anchoredPosition();
                        Engine::DOAnchorPos(*rect, place, 0.3f)
                            .From(Engine::Vector2(place.x, place.y - 25.0f))
                            .SetEase(SlotEase);
                    }
                });
        });
}

} // namespace Quellor::Game

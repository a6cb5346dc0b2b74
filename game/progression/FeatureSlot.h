#pragma once
// One entry of the level-up window: what a new level brings (a recipe, an item or a feature),
// with its icon, title and a coloured kind label, and a short entrance animation.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quellor::Game {

class FeatureSlot : public Engine::Component {
public:
    enum class FeatureType { Potion = 0, Item = 1, Feature = 2 };

    // Set by the scene builder.
    Engine::Handle<Engine::GameObject> background;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Text> title;
    Engine::Handle<Engine::Text> newText;
    Engine::Handle<Engine::Text> subtype;

    FeatureType Type() const { return type; }
    Engine::Text* Title() const { return title.Get(); }
    Engine::Text* Subtype() const { return subtype.Get(); }
    Engine::Image* Icon() const { return icon.Get(); }

    // Icon sprite, title, kind and the kind's label: "Recipe", "Item" or "Feature" in its colour.
    void Setup(const std::string& sprite, const std::string& text, FeatureType featureType);
    // Drops the slot in with a scale and a swing, then brings the icon up and in.
    void Animate();

private:
    FeatureType type = FeatureType::Potion;
};

} // namespace Quellor::Game

#include "game/menu/TapTutorialHandPrefab.h"

#include "engine/core/Core.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/ButtonManager.h"
#include "game/menu/TapTutorialHand.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;

Engine::Image& Picture(const char* name, Engine::Transform& parent, const char* sprite, Engine::Vector2 size,
                       Engine::Vector2 pivot) {
    auto& go = GameObject::Create<Engine::RectTransform>(name, &parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot(pivot);
    // Just under the button's edge, clear of its label.
    rect.SetAnchoredPosition({0, -8});
    rect.SetSizeDelta(size);
    auto& image = go.AddComponent<Engine::Image>();
    image.SetSprite(sprite);
    // The hand sits on the button it points at and must not take its touches.
    image.raycastTarget = false;
    return image;
}

GameObject& BuildTapHand(Engine::Transform* parent) {
    auto& root = GameObject::Create<Engine::RectTransform>("TapTutorialHand", parent);
    // Anchored to the button's lower edge: the finger rests there, below the button's label, and
    // the hand hangs under the button.
    Engine::RectTransform& rootRect = *Engine::RectTransform::Of(root);
    rootRect.SetAnchors({0.5f, 0}, {0.5f, 0});
    rootRect.SetSizeDelta({0, 0});
    auto& hand = root.AddComponent<Yst::Game::TapTutorialHand>();
    Engine::Image& circle = Picture("Circle", root.transform(), "circle", {30, 30}, {0.5f, 0.5f});
    circle.SetColor({1, 1, 1, 0.5f});
    // The fingertip is near the picture's upper left.
    Engine::Image& picture = Picture("Hand", root.transform(), "hand", {56, 56}, {0.3f, 0.9f});
    hand.circle = &circle;
    hand.hand = &picture;
    hand.handTransform = Engine::RectTransform::Of(picture.gameObject());
    return root;
}

} // namespace

void TapTutorialHandPrefab::Register() {
    if (!Engine::Prefabs::Has(Name)) Engine::Prefabs::Register(Name, BuildTapHand);
}

void TapTutorialHandPrefab::AttachTo(ButtonManager& buttons) {
    Register();
    if (!buttons.TapTutorialHand) buttons.TapTutorialHand = Engine::Prefabs::Find(Name);
}

} // namespace Quellor::Game

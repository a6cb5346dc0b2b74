#pragma once
// One card of the heroes screen: an owned hero's picture, role, level, name and card progress
// toward its next level, with the new-hero marker; a tap opens the hero's detail screen.
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

class CharacterData;

class CharacterCard : public BaseButton {
public:
    int level = 0;
    int currentCardCount = 0;
    int requiredCardCount = 0;
    // Set by the template.
    Engine::Handle<Engine::RectTransform> parent;
    Engine::Handle<Engine::Image> characterImage;
    Engine::Handle<Engine::Image> roleIcon;
    Engine::Handle<Engine::Image> background;
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<Engine::Text> currentCardtext;
    Engine::Handle<Engine::Text> nameText;
    Engine::Handle<Engine::Slider> slider;
    Engine::Handle<Engine::GameObject> newCharacterGroup;
    bool isMaxLevel = false;

    Engine::RectTransform* rt() const { return parent.Get(); }
    const Quellor::Game::CharacterData* CharacterData() const { return characterData; }

    // Fills the card from the collection; with no data the card keeps its old look.
    virtual void Init(const Quellor::Game::CharacterData* data);
    // Opens the detail screen on this hero and clears its new-hero marker.
    virtual void OnCardClick();

protected:
    const Quellor::Game::CharacterData* characterData = nullptr;
};

} // namespace Quellor::Game

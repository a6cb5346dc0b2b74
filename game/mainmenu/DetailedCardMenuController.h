#pragma once
// The hero detail screen: one owned hero's picture and model, role, level, stats, abilities and
// card progress, with the level-up button and its "gold" price; arrows step through the owned
// heroes in the collection's order.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/mainmenu/BaseScreen.h"

namespace Quellor::Game {

class BaseButton;
class CharacterData;
class HeroStatsPanel;
class MenuCharacterController;

class DetailedCardMenuController : public BaseScreen {
public:
    static constexpr const char* UpgradeFormat = "Lv{0} Upgrade";

    int level = 0;
    int currentCardCount = 0;
    int requiredCardCount = 0;
    int requiredGoldCount = 0;
    bool isMaxLevel = false;
    // Set by the screen's builder.
    Engine::Handle<Engine::RectTransform> parent;
    Engine::Handle<Engine::Image> characterImage;
    Engine::Handle<Engine::Image> roleIcon;
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<Engine::Text> levelUpgradeText;
    Engine::Handle<Engine::Text> currentCardtext;
    Engine::Handle<Engine::Text> nameText;
    Engine::Handle<Engine::Text> descriptionText;
    Engine::Handle<BaseButton> levelUpBtn;
    Engine::Handle<Engine::GameObject> levelUpPriceGroup;
    Engine::Handle<Engine::Text> levelUpPriceText;
    Engine::Handle<Engine::Button> switchPreviousBtn;
    Engine::Handle<Engine::Button> switchNextBtn;
    Engine::Handle<Engine::Slider> slider;
    Engine::Handle<HeroStatsPanel> statsPanel;
    Engine::Handle<MenuCharacterController> menuCharacterController;
    Engine::Handle<Engine::RectTransform> rightSection;

    Engine::RectTransform* rt() const { return parent.Get(); }
    const Quellor::Game::CharacterData* CharacterData() const { return characterData; }

    void Init(const Quellor::Game::CharacterData* data);
    void OnLevelUpButtonClicked();
    void OnBackButtonClicked();
    void OnHomeButtonClicked();
    void SwitchPreviousCharacter();
    void SwitchNextCharacter();

private:
    void SwitchBy(int step);

    const Quellor::Game::CharacterData* characterData = nullptr;
};

} // namespace Quellor::Game

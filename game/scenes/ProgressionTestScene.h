#pragma once
// The progression test scene ("progression_test", build index 7): the hero cards, the hero detail
// screen and the chest row on one 540x960 canvas, on the base scene's services and systems, so
// they can be played and looked at without the menu. The main panel holds the chest row and a
// "Heroes" button; the screens switch through the menu's screen switch.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/mainmenu/MenuScreenSwitch.h"

namespace Engine {
class Scene;
}

namespace Quellor::Game {

class CardsMenuController;
class ChestCardsController;
class DetailedCardMenuController;

class ProgressionTestScene : public Engine::Component {
public:
    static constexpr int BuildIndex = 7;
    static constexpr const char* SceneName = "progression_test";

    static void Register();
    static void Build(Engine::Scene& scene);

    // Set by the builder.
    Engine::Handle<Engine::GameObject> mainPanel;
    Engine::Handle<Engine::GameObject> characterScreen;
    Engine::Handle<Engine::GameObject> detailedScreen;
    Engine::Handle<CardsMenuController> cards;
    Engine::Handle<DetailedCardMenuController> detail;
    Engine::Handle<ChestCardsController> chestRow;

    static ProgressionTestScene* Current();
    MenuScreenSwitch::Screen Shown() const { return shown; }
    // The screen asked for last, also one this scene does not have (the store, the potions).
    MenuScreenSwitch::Screen LastRequest() const { return lastRequest; }

    // Shows one screen; the heroes screen gets its cards by level first, as the menu's heroes
    // button does. A screen the scene does not have is only logged.
    void Show(MenuScreenSwitch::Screen screen);

    void Awake() override;
    void OnDestroy() override;

private:
    MenuScreenSwitch::Screen shown = MenuScreenSwitch::Screen::Main;
    MenuScreenSwitch::Screen lastRequest = MenuScreenSwitch::Screen::Main;
};

} // namespace Quellor::Game

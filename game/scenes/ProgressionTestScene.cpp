#include "game/scenes/ProgressionTestScene.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/mainmenu/BuildCharacterScreen.h"
#include "game/mainmenu/BuildChestCardsRow.h"
#include "game/mainmenu/BuildDetailedCharacterScreen.h"
#include "game/mainmenu/CardsMenuController.h"
#include "game/mainmenu/CharacterScreen.h"
#include "game/mainmenu/ChestCardsController.h"
#include "game/mainmenu/DetailedCardMenuController.h"
#include "game/mainmenu/ProgressionWidgets.h"
#include "game/menu/BaseButton.h"
#include "game/menu/ButtonManager.h"
#include "game/menu/TapTutorialHandPrefab.h"
#include "game/progression/CharacterSystem.h"

namespace Quellor::Game {

namespace {

// A handle instead of a raw pointer, so Current() gives null once the component is gone. The
// function-local static is made on first use.
Engine::Handle<ProgressionTestScene>& CurrentScene() {
    static Engine::Handle<ProgressionTestScene> current;
    return current;
}

} // namespace

void ProgressionTestScene::Register() {
    Engine::SceneManager::Register(BuildIndex, SceneName, Build);
}

ProgressionTestScene* ProgressionTestScene::Current() { return CurrentScene().Get(); }

void ProgressionTestScene::Build(Engine::Scene&) {
    if (Engine::Camera::main() == nullptr) {
        auto& cameraObject = Engine::GameObject::Create("ProgressionTestCamera");
        cameraObject.tag = "MainCamera";
        cameraObject.AddComponent<Engine::Camera>();
    }
    auto& canvasObject = Engine::GameObject::Create<Engine::RectTransform>("ProgressionTestCanvas");
    canvasObject.AddComponent<Engine::Canvas>().sortingOrder = 10;
    canvasObject.AddComponent<Engine::CanvasScaler>().referenceResolution = {540, 960};
    // The component is added before the panels exist, because the button's listener below needs
    // it; its handles are filled in as each panel is built.
    auto& director = canvasObject.AddComponent<ProgressionTestScene>();
    TapTutorialHandPrefab::AttachTo(canvasObject.AddComponent<ButtonManager>());
    Engine::Transform* root = &canvasObject.transform();

    Engine::RectTransform& main = ProgressionWidgets::MakeStretched("MainPanel", root);
    main.gameObject().AddComponent<Engine::Image>().SetColor(ProgressionWidgets::Panel);
    ProgressionWidgets::MakeText("Title", &main.transform(), {0.5f, 1}, {0, -60}, {400, 50}, "Chests", 32);
    ChestCardsController& row = BuildChestCardsRow(main.transform());
    Engine::RectTransform::Of(row.gameObject())->SetAnchoredPosition({0, 120});
    BaseButton& heroes =
        ProgressionWidgets::MakeButton("HeroesButton", &main.transform(), {0.5f, 0}, {0, 120}, {240, 80}, "Heroes", ProgressionWidgets::Blue);
    heroes.GetComponent<Engine::Button>()->onClick.AddListener(
        director, [&director] { director.Show(MenuScreenSwitch::Screen::Character); });
    director.mainPanel = &main.gameObject();
    director.chestRow = &row;

    CharacterScreen& characters = BuildCharacterScreen(*root);
    director.characterScreen = &characters.gameObject();
    director.cards = characters.GetComponent<CardsMenuController>();
    DetailedCardMenuController& detail = BuildDetailedCharacterScreen(*root);
    director.detailedScreen = &detail.gameObject();
    director.detail = &detail;
    // Both screens are built active and hidden only now, which leaves the main panel showing and
    // agrees with the initial value of shown.
    characters.gameObject().SetActive(false);
    detail.gameObject().SetActive(false);
}

void ProgressionTestScene::Awake() {
    CurrentScene() = this;
    Engine::Handle<ProgressionTestScene> self(this);
    // The handler can outlive this component, so it holds a handle and does nothing when the scene
    // is gone.
    MenuScreenSwitch::SetHandler([self](MenuScreenSwitch::Screen screen) {
        if (ProgressionTestScene* scene = self.Get()) scene->Show(screen);
    });
}

void ProgressionTestScene::OnDestroy() {
    // Cleared only while it still points here, so a newer scene that has already registered itself
    // stays current.
    if (CurrentScene().Get() == this) CurrentScene() = nullptr;
    MenuScreenSwitch::SetHandler({});
}

void ProgressionTestScene::Show(MenuScreenSwitch::Screen screen) {
    // Stored before the check, so a request for the store changes LastRequest() while Shown() and
    // the visible panel stay as they were.
    lastRequest = screen;
    if (screen != MenuScreenSwitch::Screen::Main && screen != MenuScreenSwitch::Screen::Character &&
        screen != MenuScreenSwitch::Screen::DetailedCharacter) {
        Engine::Log::Info("The progression test scene has no screen " + std::to_string(static_cast<int>(screen)));
        return;
    }
    shown = screen;
    if (Engine::GameObject* go = mainPanel.Get()) go->SetActive(screen == MenuScreenSwitch::Screen::Main);
    if (Engine::GameObject* go = characterScreen.Get()) go->SetActive(screen == MenuScreenSwitch::Screen::Character);
    if (Engine::GameObject* go = detailedScreen.Get()) go->SetActive(screen == MenuScreenSwitch::Screen::DetailedCharacter);
    // The cards are sorted again on each showing, so a level gained on the detail screen changes
    // the order on the way back. Without a character system the screen still opens, with its cards
    // left as they are.
    if (screen == MenuScreenSwitch::Screen::Character)
        if (CardsMenuController* controller = cards.Get(); controller != nullptr && CharacterSystem::Instance() != nullptr)
            controller->UpdateCards(CharacterSystem::Instance()->SortCharactersByLevel());
}

} // namespace Quellor::Game

#pragma once
// A headless application with the service locator running in a test scene, for the game systems
// that save entities, spend currencies or play sounds through the framework's services.
#include <memory>
#include <string>

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/TovaneSettings.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "BaseScripts/Runtime/WindowService/Window.h"
#include "BaseScripts/Runtime/WindowService/WindowCanvas.h"
#include "engine/core/Core.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace GameTests {

class ServicesFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        StartServices();
    }

    // A new application on the same data folder, with a new locator: what a player sees after
    // closing and reopening the game.
    void RestartGame() {
        RestartApplication();
        StartServices();
    }

    // Window templates the test needs, added before the services are built.
    virtual void ConfigureSettings(Tovane::BaseServices::TovaneSettings&) {}

    // A window template: a rectangle with a canvas group and a window of class W.
    template <class W = Tovane::BaseServices::Windows::Window>
    static Engine::PrefabRef WindowTemplate(const std::string& name) {
        return Engine::Prefabs::Register(name, [name](Engine::Transform* parent) -> Engine::GameObject& {
            Engine::GameObject& root = Engine::GameObject::Create<Engine::RectTransform>(name, parent);
            root.AddComponent<Engine::CanvasGroup>();
            root.AddComponent<W>();
            return root;
        });
    }

    // The settings entry of a window template under `id`.
    static Tovane::BaseServices::Windows::WindowPrefabData WindowEntry(const std::string& id,
                                                                       Engine::PrefabRef prefab) {
        Tovane::BaseServices::Windows::WindowPrefabData entry;
        entry.id = id;
        entry.window = std::move(prefab);
        return entry;
    }

    // A new active object carrying T; its Start runs at the next frame.
    template <class T>
    T& AddSystem(const std::string& name) {
        return Engine::GameObject::Create(name).AddComponent<T>();
    }

    static Tovane::BaseServices::SaveServices::ISaveService& Save() {
        return *Tovane::BaseServices::TovaneServices::SaveService();
    }
    static Tovane::BaseServices::CurrencyServices::ICurrencyService& Currency() {
        return *Tovane::BaseServices::TovaneServices::CurrencyService();
    }

private:
    void StartServices() {
        // The services and the window canvas live beside the scenes, as in the game's base scene.
        auto settings = std::make_shared<Tovane::BaseServices::TovaneSettings>();
        ConfigureSettings(*settings);
        LoadTestScene([settings](Engine::Scene&) {
            Engine::GameObject& services = Engine::GameObject::Create("Services");
            Engine::DontDestroyOnLoad(services);
            Engine::GameObject& windows =
                Engine::GameObject::Create<Engine::RectTransform>("Windows", &services.transform());
            windows.AddComponent<Engine::Canvas>();
            windows.AddComponent<Tovane::BaseServices::Windows::WindowCanvas>();
            services.AddComponent<Tovane::BaseServices::TovaneServices>().settings = settings;
        });
        StepFrames(1);
        ASSERT_NE(Tovane::BaseServices::TovaneServices::SaveService(), nullptr);
    }
};

} // namespace GameTests

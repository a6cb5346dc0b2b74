#pragma once
// The locator with a window canvas in its base scene, window templates registered by name and
// window settings built in code: a base window and a derived one, and one animation config each.
#include <memory>
#include <string>

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/Fade.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "BaseScripts/Runtime/WindowService/Scale.h"
#include "BaseScripts/Runtime/WindowService/SwipeIn.h"
#include "BaseScripts/Runtime/WindowService/SwipeOut.h"
#include "BaseScripts/Runtime/WindowService/WindowCanvas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/BaseScripts/Support/BaseServicesFixture.h"

namespace WindowTests {

namespace Windows = Tovane::BaseServices::Windows;

// A game window of its own class, counting its overrides.
class NoticeWindow : public Windows::Window {
public:
    int shows = 0;
    void Show() override {
        ++shows;
        Window::Show();
    }
};

class WindowFixture : public TestSupport::BaseServicesFixture {
protected:
    void SetUp() override {
        BaseServicesFixture::SetUp();
        plainTemplate = Engine::Prefabs::Register("TestPlainWindow", [](Engine::Transform* parent) -> Engine::GameObject& {
            return Build<Windows::Window>("PlainWindow", parent);
        });
        noticeTemplate = Engine::Prefabs::Register("TestNoticeWindow", [](Engine::Transform* parent) -> Engine::GameObject& {
            return Build<NoticeWindow>("NoticeWindow", parent);
        });
        fadeConfig = MakeConfig("fade", std::make_shared<Windows::Fade>(), FadeOut());
    }

    template <class T>
    static Engine::GameObject& Build(const std::string& name, Engine::Transform* parent) {
        auto& go = Engine::GameObject::Create<Engine::RectTransform>(name, parent);
        Engine::RectTransform::Of(go)->SetSizeDelta({300, 200});
        go.AddComponent<Engine::CanvasGroup>();
        go.AddComponent<T>();
        return go;
    }

    static std::shared_ptr<Windows::WindowAnimation> FadeOut() {
        auto fade = std::make_shared<Windows::Fade>();
        fade->from = 1;
        fade->to = 0;
        return fade;
    }

    static std::shared_ptr<Windows::WindowConfig> MakeConfig(const std::string& name, std::shared_ptr<Windows::WindowAnimation> show,
                                                             std::shared_ptr<Windows::WindowAnimation> hide) {
        auto config = std::make_shared<Windows::WindowConfig>();
        config->name = name;
        config->ShowAnimation = std::move(show);
        config->HideAnimation = std::move(hide);
        return config;
    }

    // Starts the services with a window canvas (unless `withCanvas` is false) and the windows
    // "plain" (its template given) and "notice" (by name), both fading, "ghost" (a template that
    // never registers), the default id "plain_default" and the fade as default.
    Windows::IWindowService& Start(bool withCanvas = true) {
        auto settings = Settings();
        auto& windows = settings->windowServiceSettings;
        windows.windows = {{"plain", "", plainTemplate, fadeConfig},
                           {"notice", "TestNoticeWindow", nullptr, fadeConfig},
                           {"plain_default", "", plainTemplate, nullptr},
                           {"ghost", "NoSuchTemplate", nullptr, fadeConfig}};
        windows.DefaultID = "plain_default";
        windows.DefaultConfig = fadeConfig;
        StartServices(settings, [&](Tovane::BaseServices::TovaneServices&) {
            if (!withCanvas) return;
            auto& canvasObject = Engine::GameObject::Create<Engine::RectTransform>("WindowCanvas");
            canvas = &canvasObject.AddComponent<Engine::Canvas>();
            canvasObject.AddComponent<Windows::WindowCanvas>();
        });
        return *Tovane::BaseServices::TovaneServices::WindowService();
    }

    int CanvasChildren() const { return canvas != nullptr ? canvas->transform().childCount() : 0; }

    Engine::PrefabRef plainTemplate;
    Engine::PrefabRef noticeTemplate;
    std::shared_ptr<Windows::WindowConfig> fadeConfig;
    Engine::Canvas* canvas = nullptr;
};

} // namespace WindowTests

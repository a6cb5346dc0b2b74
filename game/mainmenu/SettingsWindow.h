#pragma once
// The settings window: a volume slider and an on/off toggle for the music and for the sound
// effects, bound to the settings manager. The controls are filled before their handlers are
// added, so opening the window saves nothing.
#include "BaseScripts/Runtime/WindowService/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Quellor::Game {

class SettingsWindow : public Tovane::BaseServices::Windows::Window {
public:
    static constexpr const char* WindowId = "settings_window";

    // Set by the window's template.
    Engine::Handle<Engine::RectTransform> parentRect;
    Engine::Handle<Engine::Slider> musicSlider;
    Engine::Handle<Engine::Slider> soundSlider;
    // On means not muted.
    Engine::Handle<Engine::Toggle> musicToggle;
    Engine::Handle<Engine::Toggle> soundToggle;
    Engine::Handle<Engine::Image> musicIcon;
    std::string musicOnSprite;
    std::string musicOffSprite;
    Engine::Handle<Engine::Image> soundIcon;
    std::string soundOnSprite;
    std::string soundOffSprite;

    void Show() override;
    void Close() override;

    void OnMusicSliderChanged(float value);
    void OnSoundSliderChanged(float value);
    void OnMusicToggleChanged(bool value);
    void OnSoundToggleChanged(bool value);
    void UpdateIcons();

private:
    void RemoveHandlers();
};

} // namespace Quellor::Game

/*
 * Shows the saved audio settings in sliders and toggles and sends the player's changes to the
 * settings manager, which applies and saves them. Show fills the controls first and attaches the
 * handlers last; Close detaches them. The toggles show "on" while the entity stores "muted", so
 * the value is inverted in both directions. Controls the template did not set are skipped.
 */
#include "game/mainmenu/SettingsWindow.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "game/mainmenu/SettingsManager.h"
#include "game/menu/DeviceInfo.h"

namespace Quellor::Game {

void SettingsWindow::Show() {
    // A second call while the window is open does nothing, so the controls are not refilled under
    // the player's finger.
    if (!IsHidden()) return;
    Window::Show();
    if (Engine::RectTransform* rect = parentRect.Get())
        DeviceInfo::ResizeRectAccordingToDevice_Horizontal(*rect, static_cast<float>(Engine::Screen::Width()) / 3.0f, 25.0f);

    SettingsManager* manager = SettingsManager::Instance();
    if (manager == nullptr) {
        Engine::Log::Warning("SettingsWindow: no settings manager; the controls stay unbound");
        return;
    }
    const std::shared_ptr<SettingsEntity> entity = manager->GetEntity();
    // The range comes before the values, so that a saved level such as 0.4 is placed on a 0..1
    // scale.
    for (Engine::Slider* slider : {musicSlider.Get(), soundSlider.Get()}) {
        if (slider == nullptr) continue;
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(1.0f);
    }
    // The quiet setters raise no change event, so filling a control cannot be taken for a choice
    // by the player.
    if (Engine::Slider* slider = musicSlider.Get()) slider->SetValueWithoutNotify(entity->musicVolume);
    if (Engine::Slider* slider = soundSlider.Get()) slider->SetValueWithoutNotify(entity->soundVolume);
    if (Engine::Toggle* toggle = musicToggle.Get()) toggle->SetIsOnWithoutNotify(!entity->isMusicMuted);
    if (Engine::Toggle* toggle = soundToggle.Get()) toggle->SetIsOnWithoutNotify(!entity->isSoundMuted);
    // Needed here because the toggle handlers, which otherwise refresh the icons, have not run.
    UpdateIcons();

    // Clearing first leaves one handler per control. With two, a single change would be applied
    // and saved twice.
    RemoveHandlers();
    if (Engine::Slider* slider = musicSlider.Get())
        slider->onValueChanged.AddListener(*this, [this](float value) { OnMusicSliderChanged(value); });
    if (Engine::Slider* slider = soundSlider.Get())
        slider->onValueChanged.AddListener(*this, [this](float value) { OnSoundSliderChanged(value); });
    if (Engine::Toggle* toggle = musicToggle.Get())
        toggle->onValueChanged.AddListener(*this, [this](bool value) { OnMusicToggleChanged(value); });
    if (Engine::Toggle* toggle = soundToggle.Get())
        toggle->onValueChanged.AddListener(*this, [this](bool value) { OnSoundToggleChanged(value); });
}

// The handlers go before the base class closes the window, so a control that changes during
// closing saves nothing.
void SettingsWindow::Close() {
    RemoveHandlers();
    Window::Close();
}

// A listener that other code adds to these controls is dropped too, on both Show and Close.
void SettingsWindow::RemoveHandlers() {
    // The window's own controls: their only listeners are these handlers.
    if (Engine::Slider* slider = musicSlider.Get()) slider->onValueChanged.RemoveAllListeners();
    if (Engine::Slider* slider = soundSlider.Get()) slider->onValueChanged.RemoveAllListeners();
    if (Engine::Toggle* toggle = musicToggle.Get()) toggle->onValueChanged.RemoveAllListeners();
    if (Engine::Toggle* toggle = soundToggle.Get()) toggle->onValueChanged.RemoveAllListeners();
}

// The icons follow the toggles, not the entity, so the toggles must already hold their new state.
// A missing toggle counts as off.
void SettingsWindow::UpdateIcons() {
    if (Engine::Image* icon = musicIcon.Get()) {
        const bool on = musicToggle && musicToggle->isOn();
        icon->SetSprite(on ? musicOnSprite : musicOffSprite);
    }
    if (Engine::Image* icon = soundIcon.Get()) {
        const bool on = soundToggle && soundToggle->isOn();
        icon->SetSprite(on ? soundOnSprite : soundOffSprite);
    }
}

// Runs for each change event, not once at the end of a drag: events for 0.5, 0.6 and 0.7 make
// three saves.
void SettingsWindow::OnMusicSliderChanged(float value) {
    SettingsManager* manager = SettingsManager::Instance();
    if (manager == nullptr) return;
    manager->GetEntity()->musicVolume = value;
    manager->SetMusicVolume(value);
}

void SettingsWindow::OnSoundSliderChanged(float value) {
    SettingsManager* manager = SettingsManager::Instance();
    if (manager == nullptr) return;
    manager->GetEntity()->soundVolume = value;
    manager->SetSoundVolume(value);
}

// Switching the toggle on arrives as true and is stored as muted = false. The icon is refreshed
// last, from the toggle's new state.
void SettingsWindow::OnMusicToggleChanged(bool value) {
    SettingsManager* manager = SettingsManager::Instance();
    if (manager == nullptr) return;
    manager->GetEntity()->isMusicMuted = !value;
    manager->SetMusicMuted(!value);
    UpdateIcons();
}

void SettingsWindow::OnSoundToggleChanged(bool value) {
    SettingsManager* manager = SettingsManager::Instance();
    if (manager == nullptr) return;
    manager->GetEntity()->isSoundMuted = !value;
    manager->SetSoundMuted(!value);
    UpdateIcons();
}

} // namespace Quellor::Game

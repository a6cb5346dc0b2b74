#include "game/menu/ButtonManager.h"

#include <algorithm>

#include "engine/core/EngineContext.h"
#include "game/menu/BaseButton.h"

namespace Quellor::Game {

namespace {

struct Buttons {
    std::vector<Engine::Handle<BaseButton>> enabled;
    bool allDisabled = false;
};
Buttons& State() { return Engine::EngineContext::Current().Get<Buttons>(); }
std::vector<Engine::Handle<BaseButton>>& Registry() { return State().enabled; }

bool IsListed(const std::vector<BaseButton*>* list, const BaseButton* button) {
    return list != nullptr && std::find(list->begin(), list->end(), button) != list->end();
}

void SetAllInteractable(bool interactable, const std::vector<BaseButton*>* exceptions) {
    for (BaseButton* button : ButtonManager::AllButtons()) {
        Engine::Button* engineButton = button->Button();
        if (engineButton == nullptr) continue;
        engineButton->SetInteractable(IsListed(exceptions, button) ? !interactable : interactable);
    }
}

} // namespace

bool ButtonManager::isAllDisabled() { return State().allDisabled; }

std::vector<BaseButton*> ButtonManager::AllButtons() {
    std::vector<BaseButton*> buttons;
    for (const auto& handle : Registry())
        if (BaseButton* button = handle.Get()) buttons.push_back(button);
    return buttons;
}

void ButtonManager::RegisterButton(BaseButton* button) {
    if (button == nullptr) return;
    auto& registry = Registry();
    // Entries of destroyed buttons go here, so the list never grows with dead handles.
    registry.erase(std::remove_if(registry.begin(), registry.end(), [](const auto& h) { return !h; }), registry.end());
    if (std::find(registry.begin(), registry.end(), button) != registry.end()) return;
    if (State().allDisabled)
        if (Engine::Button* engineButton = button->Button()) engineButton->SetInteractable(false);
    registry.emplace_back(button);
}

void ButtonManager::UnregisterButton(BaseButton* button) {
    auto& registry = Registry();
    registry.erase(
        std::remove_if(registry.begin(), registry.end(), [&](const auto& h) { return !h || h.Get() == button; }),
        registry.end());
}

BaseButton* ButtonManager::GetButtonById(std::string_view buttonId) {
    for (BaseButton* button : AllButtons())
        if (button->ButtonId() == buttonId) return button;
    return nullptr;
}

void ButtonManager::DisableAllButtons(const std::vector<BaseButton*>* exceptions) {
    State().allDisabled = true;
    SetAllInteractable(false, exceptions);
}

void ButtonManager::EnableAllButtons(const std::vector<BaseButton*>* exceptions) {
    State().allDisabled = false;
    SetAllInteractable(true, exceptions);
}

void ButtonManager::ShowTutorialHand(std::string_view buttonId) {
    ShowTutorialHand(GetButtonById(buttonId));
}

void ButtonManager::HideTutorialHand(std::string_view buttonId) {
    HideTutorialHand(GetButtonById(buttonId));
}

void ButtonManager::ShowTutorialHand(BaseButton* button) {
    if (button != nullptr) button->ShowTutorialHand();
}

void ButtonManager::HideTutorialHand(BaseButton* button) {
    if (button != nullptr) button->HideTutorialHand();
}

void ButtonManager::OnButtonClickedHandler(BaseButton* baseButton) {
    OnButtonClicked.Raise(baseButton);
}

} // namespace Quellor::Game

#pragma once
// The player's profile window: the name with its save button, and the grid of player icons.
// Until the profile exists it shows a loader and fills itself when the profile arrives. Names
// are trimmed, refused when empty or longer than the boards can show, and always shown as
// plain text.
#include <string>
#include <vector>

#include "BaseScripts/Runtime/WindowService/Window.h"
#include "engine/core/Prefab.h"
#include "engine/events/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/mainmenu/PlayerIconSlot.h"
#include "game/online/PlayerData.h"

namespace Quellor::Game {

class UsernameWindow : public Tovane::BaseServices::Windows::Window {
public:
    static constexpr const char* WindowId = "username_window";
    static constexpr const char* EmptyNameMessage = "Username cannot be empty!";
    static constexpr const char* LongNameMessage = "Username is too long! (at most 24 characters)";

    // Set by the window's template.
    Engine::Handle<Engine::GameObject> popupContentGroup;
    Engine::Handle<Engine::RectTransform> popupRectTransform;
    Engine::Handle<Engine::InputField> usernameInput;
    Engine::Handle<Engine::Button> saveButton;
    Engine::Handle<Engine::Text> descriptionText;
    Engine::Handle<Engine::RectTransform> playerIconsParent;
    Engine::PrefabRef playerIconSlotTemplate;
    Engine::Handle<Engine::GameObject> animatedLoader;
    std::vector<Engine::Handle<PlayerIconSlot>> iconSlots;

    void Show() override;
    void Close() override;

    // Fills the window from the profile; without one the loader stays.
    void Setup();
    void OnPlayeDataFetched(const PlayerData& playerData);
    void OnPlayerDataUpdated(const PlayerData& playerData);
    void OnSaveUsername();

private:
    void ReleaseSlots();

    Engine::SubscriptionSet profileSubscriptions;
};

} // namespace Quellor::Game

#include "game/mainmenu/UsernameWindow.h"

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/text/StringUtil.h"
#include "game/menu/DeviceInfo.h"
#include "game/online/PlayerDataService.h"
#include "game/online/PlayerNameLimit.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

static_assert(MaxPlayerNameLength == 24, "the long-name message states the limit");

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(active);
}

} // namespace

void UsernameWindow::Show() {
    if (!IsHidden()) return;
    Window::Show();
    SetActive(animatedLoader, true);
    SetActive(popupContentGroup, false);
    profileSubscriptions.Clear();
    if (PlayerDataService* profiles = PlayerDataService::Instance()) {
        profileSubscriptions.Add(
            profiles->OnPlayerDataFetched.Subscribe([this](const PlayerData& data) { OnPlayeDataFetched(data); }));
        profileSubscriptions.Add(
            profiles->OnPlayerDataUpdated.Subscribe([this](const PlayerData& data) { OnPlayerDataUpdated(data); }));
    }
    Setup();
}

void UsernameWindow::Setup() {
    if (Engine::RectTransform* rect = popupRectTransform.Get())
        DeviceInfo::ResizeRectAccordingToDevice_Horizontal(*rect, static_cast<float>(Engine::Screen::Width()) / 3.0f, 25.0f);
    PlayerDataService* profiles = PlayerDataService::Instance();
    if (profiles == nullptr || profiles->PlayerData() == nullptr) return;
    const PlayerData& profile = *profiles->PlayerData();

    SetActive(animatedLoader, false);
    SetActive(popupContentGroup, true);
    // Shown only: the profile keeps no name until the player saves one.
    const std::string name = profile.PlayerName.value_or("Player");
    if (Engine::InputField* input = usernameInput.Get()) input->SetTextWithoutNotify(name);
    // Setup runs again on a profile fetch: one save handler and one set of slots, whatever the count.
    if (Engine::Button* button = saveButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(*this, [this] { OnSaveUsername(); });
    }
    ReleaseSlots();
    auto* pool = TovaneServices::PoolService();
    if (pool == nullptr || profiles->PlayerIcons == nullptr) return;
    for (const PlayerIcons::PlayerIconData& entry : profiles->PlayerIcons->playerIcons) {
        PlayerIconSlot* slot = pool->Spawn<PlayerIconSlot>(playerIconSlotTemplate);
        if (slot == nullptr) continue;
        slot->Init(entry.Id);
        if (Engine::RectTransform* parent = playerIconsParent.Get()) slot->transform().SetParent(parent, false);
        iconSlots.emplace_back(slot);
    }
}

void UsernameWindow::OnPlayeDataFetched(const PlayerData&) { Setup(); }

void UsernameWindow::OnPlayerDataUpdated(const PlayerData&) {
    PlayerDataService* profiles = PlayerDataService::Instance();
    if (profiles == nullptr || profiles->PlayerData() == nullptr) return;
    if (Engine::InputField* input = usernameInput.Get())
        input->SetTextWithoutNotify(profiles->PlayerData()->PlayerName.value_or("Player"));
    for (const Engine::Handle<PlayerIconSlot>& slot : iconSlots)
        if (PlayerIconSlot* live = slot.Get()) live->Init(live->IconId());
}

void UsernameWindow::OnSaveUsername() {
    Engine::Text* description = descriptionText.Get();
    auto say = [description](const std::string& line) {
        if (description != nullptr) description->SetText(line);
    };
    PlayerDataService* profiles = PlayerDataService::Instance();
    if (profiles == nullptr || profiles->PlayerData() == nullptr) return;
    const std::string name(Engine::Trim(usernameInput ? usernameInput->text() : std::string()));
    // The boards show names of limited length; an empty one would leave a blank row.
    if (name.empty()) {
        say(EmptyNameMessage);
        return;
    }
    if (CapPlayerName(name) != name) {
        say(LongNameMessage);
        return;
    }
    if (profiles->CanUpdateUsername(name)) {
        say("Username is not valid!");
        return;
    }
    profiles->UpdateUsername(name);
    say("Username updated to: " + name);
    Engine::Log::Info("Username saved: " + name);
}

void UsernameWindow::Close() {
    if (IsClosed()) return;
    Window::Close();
    profileSubscriptions.Clear();
    ReleaseSlots();
}

void UsernameWindow::ReleaseSlots() {
    auto* pool = TovaneServices::PoolService();
    for (const Engine::Handle<PlayerIconSlot>& slot : iconSlots) {
        PlayerIconSlot* live = slot.Get();
        if (live == nullptr) continue;
        if (pool != nullptr)
            pool->Despawn(&live->gameObject(), 0.0f);
        else
            Engine::Destroy(&live->gameObject());
    }
    iconSlots.clear();
}

} // namespace Quellor::Game

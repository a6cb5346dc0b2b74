/*
 * Derives the player level from the displayed experience each time it is asked for, and stores
 * only the level last celebrated. A few frames after the start that stored level is set to the
 * current one as a baseline; from then on CheckIsLeveledUp moves it, and only upwards. Until the
 * baseline is set it is 0, so an earlier check would count any positive level as a rise.
 */
#include "game/progression/PlayerLevelSystem.h"

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/tasks/Awaitables.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

constexpr int StartDelayFrames = 5;

} // namespace

void PlayerLevelSystem::Start() {
    SingletonComponent::Start();
    RememberLevelAfterStart().Forget(*this);
}

Engine::Task<void> PlayerLevelSystem::RememberLevelAfterStart() {
    co_await Engine::DelayFrame(StartDelayFrames);
    // A level reached while the game was closed is not celebrated.
    level = GetPlayerLevelByExp(GetCurrentExp());
}

const PlayerLevelData& PlayerLevelSystem::Curve() const {
    // Looked up on each call, so a curve set after construction takes effect at once.
    return playerLevelData != nullptr ? *playerLevelData : defaultCurve;
}

int PlayerLevelSystem::GetCurrentExp() const {
    auto* currency = TovaneServices::CurrencyService();
    return currency == nullptr ? 0 : currency->GetCurrencyForUI(ExpCurrencyId);
}

int PlayerLevelSystem::GetCurrentPlayerLevel() const {
    return GetPlayerLevelByExp(GetCurrentExp());
}

int PlayerLevelSystem::GetPlayerLevelByExp(int exp) const {
    return Curve().CalculatePlayerLevel(static_cast<float>(exp));
}

float PlayerLevelSystem::GetLevelProgress(int currentExp) const {
    return Curve().CalculateLevelProgress(static_cast<float>(currentExp));
}

bool PlayerLevelSystem::CheckIsLeveledUp() {
    const int newLevel = GetPlayerLevelByExp(GetCurrentExp());
    // A drop in level keeps the stored one: after 5, falling to 4 and returning to 5 celebrates
    // nothing.
    if (level >= newLevel) return false;
    OnLevelUp.Raise(newLevel);
    level = newLevel;
    PlayLevelUpSound();
    OpenLevelUpWindow();
    return true;
}

void PlayerLevelSystem::PlayLevelUpSound() {
    if (auto* audio = TovaneServices::AudioService()) audio->PlaySound(LevelUpSound);
}

void PlayerLevelSystem::OpenLevelUpWindow() {
    auto* windows = TovaneServices::WindowService();
    if (windows == nullptr) return;
    Tovane::BaseServices::Windows::Window* window = windows->Create(LevelUpWindowId, nullptr, false);
    // Stored before the null test, so a failed creation also drops the handle to an earlier
    // window.
    levelUpWindow = window;
    if (window != nullptr) window->Show();
}

} // namespace Quellor::Game

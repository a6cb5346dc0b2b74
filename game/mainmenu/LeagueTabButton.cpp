/*
 * Works out the button's number from two sources each time: the profile's cups and CollectedCup,
 * the cups won but not yet landed. Profile events redraw it plainly, while Animate changes
 * CollectedCup first and then redraws with a pulse, so no separate count can drift away from the
 * two.
 */
#include "game/mainmenu/LeagueTabButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/online/LeaderboardSystem.h"
#include "game/online/PlayerDataService.h"

namespace Quellor::Game {

// With 120 cups in the profile and CollectedCup at 5 this gives 115, and each Animate(-1) raises
// it by one until it reaches 120. A negative CollectedCup counts as 0.
int LeagueTabButton::ShownCups() {
    const PlayerDataService* profiles = PlayerDataService::Instance();
    const PlayerData* profile = profiles != nullptr ? profiles->PlayerData() : nullptr;
    const int cups = profile != nullptr ? profile->PlayerCup.value_or(0) : 0;
    const LeaderboardSystem* leagues = LeaderboardSystem::Instance();
    const int pending = leagues != nullptr ? std::max(leagues->CollectedCup, 0) : 0;
    return std::max(cups - pending, 0);
}

void LeagueTabButton::Start() {
    OpenWindowButton::Start();
    if (PlayerDataService* profiles = PlayerDataService::Instance()) {
        fetchedSubscription = profiles->OnPlayerDataFetched.Subscribe([this](const PlayerData&) { UpdateCup(false); });
        updatedSubscription = profiles->OnPlayerDataUpdated.Subscribe([this](const PlayerData&) { UpdateCup(false); });
    }
    UpdateCup(false);
}

void LeagueTabButton::OnDestroy() {
    OpenWindowButton::OnDestroy();
    if (Engine::Text* text = cupText.Get()) Engine::DOTween::Kill(Engine::TweenId(text));
}

void LeagueTabButton::Animate(int cupAmount) {
    if (LeaderboardSystem* leagues = LeaderboardSystem::Instance()) leagues->CollectedCup += cupAmount;
    UpdateCup(true);
}

void LeagueTabButton::UpdateCup(bool animate) {
    Engine::Text* text = cupText.Get();
    if (text == nullptr) return;
    text->SetText(std::to_string(ShownCups()));
    if (!animate) return;
    const Engine::TweenId id(text);
    // A pulse cut short leaves the text partly enlarged, so the scale returns to one before the
    // next pulse; otherwise cups landing in quick succession would make it grow.
    Engine::DOTween::Kill(id);
    text->transform().SetLocalScale(Engine::Vector3::One());
    Engine::DOScale(text->transform(), 1.2f, 0.1f).SetLoops(2, Engine::LoopType::Yoyo).SetId(id);
}

} // namespace Quellor::Game

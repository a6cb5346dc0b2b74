/*
 * Plays the intro as one timed coroutine: ShowAsync starts tweens and then waits out fixed delays
 * rather than the tweens themselves, except for the closing fade. A second coroutine,
 * SearchEnemyEnumrator, runs beside it and rewrites the opponent's card until the shared flag
 * searchingName drops. Missing widgets are skipped one by one, so the timeline and the call that
 * starts the fight do not depend on them.
 */
#include "game/expedition/VersusUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITweens.h"
#include "game/battle/CombatManager.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/PlayerNameGenerator.h"
#include "game/online/PlayerDataService.h"

namespace Quellor::Game {

namespace {

// Looks up the player's icon. Without a profile the lookup still runs, with an empty id; an empty
// result is turned into defaultIcon by SetIcon.
std::string ProfileIcon() {
    const PlayerDataService* profiles = PlayerDataService::Instance();
    if (profiles == nullptr || profiles->PlayerIcons == nullptr) return {};
    const PlayerData* profile = profiles->PlayerData();
    const auto* entry = profiles->PlayerIcons->GetPlayerIcon(profile != nullptr ? profile->PlayerIcon : std::nullopt);
    return entry != nullptr ? entry->Icon : std::string();
}

std::string ProfileName() {
    const PlayerDataService* profiles = PlayerDataService::Instance();
    const PlayerData* profile = profiles != nullptr ? profiles->PlayerData() : nullptr;
    return profile != nullptr && profile->PlayerName ? *profile->PlayerName : VersusUI::DefaultPlayerName;
}

} // namespace

void VersusUI::SetIcon(Engine::Image* image, const std::string& icon) const {
    if (image != nullptr) image->SetSprite(icon.empty() ? defaultIcon : icon);
}

void VersusUI::Show() { ShowAsync().Forget(*this); }

Engine::Task<void> VersusUI::ShowAsync() {
    SetIcon(playerIcon.Get(), ProfileIcon());
    if (background_up) background_up->SetAnchoredPosition({0, 0});
    if (background_bottom) background_bottom->SetAnchoredPosition({0, 0});
    // The cards wait one width off to their side while the backdrop opens; the slide later starts
    // from one height below or above.
    if (leftPanel) leftPanel->SetAnchoredPosition({-leftPanel->rect().width, 0});
    if (rightPanel) rightPanel->SetAnchoredPosition({rightPanel->rect().width, 0});
    if (vsGroup) vsGroup->gameObject().SetActive(false);
    gameObject().SetActive(true);
    // Must be set before the search coroutine starts, since its loop tests the flag first and
    // would end without drawing a name.
    searchingName = true;
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    if (Engine::Text* name = playerNameText.Get()) name->SetText(ProfileName());

    const Engine::Canvas* canvas = vsGroup ? vsGroup->gameObject().GetComponentInParent<Engine::Canvas>() : nullptr;
    // For a canvas 960 high the halves travel to -480 and 480. Without a canvas h is 0 and they
    // stay where they are, but the timing is unchanged.
    const float h = canvas != nullptr && canvas->rectTransform() != nullptr ? canvas->rectTransform()->rect().height : 0;
    if (background_up)
        Engine::DOAnchorPos(*background_up, {0, -h / 2}, 0.35f).From(Engine::Vector2{0, 0}).SetEase(Engine::Ease::InOutSine);
    if (background_bottom)
        Engine::DOAnchorPos(*background_bottom, {0, h / 2}, 0.35f).From(Engine::Vector2{0, 0}).SetEase(Engine::Ease::InOutSine);
    co_await Engine::DelaySeconds(0.35f);

    SearchEnemyEnumrator().Forget(*this);
    if (leftPanel)
        Engine::DOAnchorPos(*leftPanel, {0, 0}, 0.5f)
            .From(Engine::Vector2{0, -leftPanel->rect().height})
            .SetEase(Engine::Ease::InOutSine);
    if (rightPanel)
        Engine::DOAnchorPos(*rightPanel, {0, 0}, 0.5f)
            .From(Engine::Vector2{0, rightPanel->rect().height})
            .SetEase(Engine::Ease::InOutSine);
    co_await Engine::DelaySeconds(1.6f);

    // Cleared before the real name is written: the search wakes from its pause, sees the flag down
    // and ends, so it cannot overwrite the reveal.
    searchingName = false;
    if (const EnemyManager* enemies = EnemyManager::Instance()) {
        if (Engine::Text* name = enemyNameText.Get()) name->SetText(enemies->PlayerName());
        SetIcon(enemyIcon.Get(), enemies->PlayerIcon());
    }
    co_await Engine::DelaySeconds(0.5f);

    if (Engine::CanvasGroup* vs = vsGroup.Get()) {
        vs->gameObject().SetActive(true);
        Engine::DOFade(*vs, 1.0f, 0.2f).From(0.0f);
        Engine::DOScale(vs->transform(), 1.0f, 0.4f).From(Engine::Vector3{1.3f, 1.3f, 1.3f}).SetEase(Engine::Ease::OutBack);
    }
    co_await Engine::DelaySeconds(0.6f);

    // Awaited, because deactivating earlier would cut the fade short.
    if (Engine::CanvasGroup* group = canvasGroup.Get()) co_await Engine::DOFade(*group, 0.0f, 0.3f).AwaitCompletion();
    gameObject().SetActive(false);
    // Counted in real time, so this last pause does not stretch or stop with the game's time
    // scale.
    co_await Engine::Delay(300, Engine::DelayType::RealTime);
    if (CombatManager* combat = CombatManager::Instance()) combat->StartCombat();
}

Engine::Task<void> VersusUI::SearchEnemyEnumrator() {
    while (searchingName) {
        if (Engine::Text* name = enemyNameText.Get()) name->SetText(PlayerNameGenerator::GetRandomPlayerName());
        // Drawn from the cosmetic stream: the search must not move the fight's draws.
        const EnemyManager* enemies = EnemyManager::Instance();
        std::string icon;
        if (enemies != nullptr && !enemies->playerIcons.empty())
            icon = enemies->playerIcons[static_cast<std::size_t>(
                Engine::Random::Cosmetic().Range(0, static_cast<int>(enemies->playerIcons.size())))];
        // With no icon list the string is still empty here, and the card shows defaultIcon.
        SetIcon(enemyIcon.Get(), icon);
        co_await Engine::DelaySeconds(SearchStepSeconds);
    }
}

} // namespace Quellor::Game

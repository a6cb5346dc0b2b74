/*
 * Presents the outcome of a fight and, at the end of a run, plays the closing sequence. Setup
 * rebuilds the rows of trophies and hearts from the combat results and the run, then starts
 * Animate without waiting for it. Animate moves through banner, rewards, cup count and ad offer,
 * and finally brings back the continue button it hid at the start. Because that sequence is spread
 * over many frames, objects used after a wait are fetched again or held by handle. OnButtonClick
 * then either ends the round or leaves the scene.
 */
#include "game/expedition/CombatEndUI.h"

#include <algorithm>
#include <cmath>

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/SceneService/ISceneService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/UIAnimationService/IUIAnimationService.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITweens.h"
#include "game/battle/CombatManager.h"
#include "game/content/RewardConfig.h"
#include "game/expedition/CombatEndAdsSection.h"
#include "game/menu/RewardCard.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/PanelFade.h"
#include "game/expedition/TrophyUI.h"
#include "game/online/LeaderboardSystem.h"
#include "game/online/PlayerDataService.h"
#include "game/progression/RewardSystem.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

// Walks from the last child to the first, so a child leaving the list does not shift those still
// to be visited. With rewardCardsOnly set, children without a RewardCard stay, which lets the
// rewards row keep fixed content of its own.
void DestroyChildren(Engine::RectTransform* parent, bool rewardCardsOnly) {
    if (parent == nullptr) return;
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        Engine::Transform* child = parent->GetChild(i);
        if (child == nullptr) continue;
        if (rewardCardsOnly && child->gameObject().GetComponent<RewardCard>() == nullptr) continue;
        // Out of the row at once, so this frame's layout already goes without it.
        child->gameObject().SetActive(false);
        Engine::Destroy(&child->gameObject());
    }
}

} // namespace

void CombatEndUI::Show() {
    if (!isHidden) return;
    isHidden = false;
    if (Engine::CanvasGroup* group = canvasGroup.Get()) PanelFade::FadeIn(*group, FadeSeconds);
}

void CombatEndUI::Hide() {
    if (isHidden) return;
    isHidden = true;
    if (Engine::CanvasGroup* group = canvasGroup.Get()) PanelFade::FadeOut(*group, FadeSeconds);
}

// Gives null for an empty prefab without a word, and for a template lacking the component with an
// error; in the second case the copy stays in the row.
TrophyUI* CombatEndUI::MakeTrophy(const Engine::PrefabRef& prefab, Engine::RectTransform* parent) {
    if (!prefab) return nullptr;
    Engine::GameObject& copy = prefab->Instantiate(parent);
    auto* trophy = copy.GetComponent<TrophyUI>();
    if (trophy == nullptr) Engine::Log::Error("CombatEndUI: the template '" + prefab->Name() + "' has no TrophyUI");
    return trophy;
}

// Can be called again for each fight: the button is made clickable once more after OnButtonClick
// locked it, and the rows are emptied before they are refilled.
void CombatEndUI::Setup(bool forceAnimate) {
    if (Engine::Button* button = continueButton.Get()) button->SetInteractable(true);
    trophyUIs.clear();
    DestroyChildren(trophiesParent.Get(), false);
    DestroyChildren(heartsParent.Get(), false);
    DestroyChildren(rewardsParent.Get(), true);

    const ExpeditionManager* run = ExpeditionManager::Instance();
    const CombatManager* combat = CombatManager::Instance();
    // Lets the code below run without a combat manager, as if no fight had taken place.
    static const std::vector<CombatHistory> none;
    const std::vector<CombatHistory>& results = combat != nullptr ? combat->CombatResults() : none;

    // Judges the latest fight, not the whole run; with no results the lose group is shown.
    const bool won = !results.empty() && results.back().hasWin;
    if (Engine::GameObject* win = winGroup.Get()) win->SetActive(won);
    if (Engine::GameObject* lose = loseGroup.Get()) lose->SetActive(!won);

    const int fights = static_cast<int>(results.size());
    for (int i = 0; i < fights; ++i) {
        const CombatHistory& fight = results[static_cast<std::size_t>(i)];
        TrophyUI* trophy =
            MakeTrophy(fight.combatType == CombatType::Monster ? monsterPrefab : trophyPrefab, trophiesParent.Get());
        if (trophy == nullptr) continue;
        trophy->Setup(fight.hasWin ? TrophyUI::State::Win : TrophyUI::State::Lose);
        // The value grows by 0.1 along the row: 0.5 for the first place, 0.8 for the fourth.
        trophy->Animate(0.5f + 0.1f * static_cast<float>(i));
        // Only places of finished fights are remembered, so FlyTrophies never considers the locked
        // ones added below.
        trophyUIs.emplace_back(trophy);
    }
    const int maxWins = run != nullptr ? run->MaxWinCount() : 0;
    // Fills the row up to the wins needed. With 4 fights and 10 wins to reach, it adds places 4 to
    // 9, their animation values running on from 0.9. Without a run maxWins is 0, so the loop body
    // can use run without a test.
    for (int i = fights; i < maxWins; ++i) {
        // A level with fewer rounds than wins to reach still gets its places, as bot rounds.
        const RoundData* round = run->GetRoundData(i);
        const bool monster = round != nullptr && round->isMonsterRound;
        if (TrophyUI* trophy = MakeTrophy(monster ? monsterPrefab : trophyPrefab, trophiesParent.Get())) {
            trophy->Setup(TrophyUI::State::Locked);
            trophy->Animate(0.5f + 0.1f * static_cast<float>(i));
        }
    }
    const int maxLives = run != nullptr ? run->PlayerMaxHealth() : 0;
    const int lives = run != nullptr ? run->PlayerHealth() : 0;
    for (int i = 0; i < maxLives; ++i) {
        if (TrophyUI* heart = MakeTrophy(heartPrefab, heartsParent.Get())) {
            // With 2 of 3 lives left, the first two hearts are full and the third is locked.
            heart->Setup(i < lives ? TrophyUI::State::Win : TrophyUI::State::Locked);
            heart->Animate(0.5f + 0.1f * static_cast<float>(i));
        }
    }
    if (run != nullptr && run->IsGameCompleted())
        if (Engine::Text* label = buttonText.Get()) label->SetText(ReturnLabel);
    Animate(forceAnimate).Forget(*this);
}

int CombatEndUI::PlayerCups() {
    const PlayerDataService* profiles = PlayerDataService::Instance();
    const PlayerData* profile = profiles != nullptr ? profiles->PlayerData() : nullptr;
    return profile != nullptr ? profile->PlayerCup.value_or(0) : 0;
}

// The change in cups, which may be negative: FlyTrophies picks the won or the lost marks by its
// sign.
int CombatEndUI::CollectedCups() {
    const LeaderboardSystem* leagues = LeaderboardSystem::Instance();
    return leagues != nullptr ? leagues->CollectedCup : 0;
}

void CombatEndUI::ShowCups(int cups) {
    // Callers pass plain sums, so the limits are applied here, in one place.
    if (Engine::Text* text = cupText.Get()) text->SetText(std::to_string(std::clamp(cups, 0, MaxCups)));
}

// In the middle of a run this does nothing unless forced, and the continue button stays as it was.
// Otherwise the button is hidden first and returns only through ShowContinueButton, so each path
// to the end has to reach that call.
Engine::Task<void> CombatEndUI::Animate(bool forceAnimate) {
    const ExpeditionManager* run = ExpeditionManager::Instance();
    const bool completed = run != nullptr && run->IsGameCompleted();
    if (!completed && !forceAnimate) co_return;

    if (Engine::Button* button = continueButton.Get()) button->gameObject().SetActive(false);
    co_await Engine::Delay(1500, Engine::DelayType::RealTime);

    if (Engine::RectTransform* banner = winLoseParent.Get()) Engine::DOAnchorPos(*banner, {0, 500}, 0.5f);
    // The rows start half a second after the banner and need another half. The wait below lasts
    // 0.7 seconds, so the rewards begin to appear while the rows are still moving.
    if (Engine::RectTransform* trophies = trophiesParent.Get()) Engine::DOAnchorPos(*trophies, {0, -50}, 0.5f).SetDelay(0.5f);
    if (Engine::RectTransform* hearts = heartsParent.Get()) Engine::DOAnchorPos(*hearts, {0, -350}, 0.5f).SetDelay(0.5f);
    if (Engine::CanvasGroup* hearts = heartsCanvasGroup.Get()) Engine::DOFade(*hearts, 0.0f, 0.5f).SetDelay(0.5f);
    co_await Engine::Delay(700, Engine::DelayType::RealTime);

    // Fetched again because the manager found before the waits may no longer exist.
    run = ExpeditionManager::Instance();
    if (run != nullptr && !run->Rewards.empty()) {
        if (Engine::CanvasGroup* rewards = rewardsCanvasGroup.Get()) {
            rewards->gameObject().SetActive(true);
            Engine::DOFade(*rewards, 1.0f, 0.35f);
        }
        co_await CreateRewardCard();
        co_await Engine::Delay(200, Engine::DelayType::RealTime);
    }

    const int collected = CollectedCups();
    if (collected != 0) {
        // The profile already contains the change, so the counter starts from the count before it:
        // 110 cups with 10 collected starts at 100, and 90 cups with -10 collected starts at 100
        // too.
        ShowCups(PlayerCups() - collected);
        if (Engine::CanvasGroup* cups = cupCanvasGroup.Get()) {
            cups->gameObject().SetActive(true);
            Engine::DOFade(*cups, 1.0f, 0.35f);
        }
        co_await Engine::Delay(200, Engine::DelayType::RealTime);
        co_await FlyTrophies();
    }
    // The ad offer, when there is one, comes before the continue button.
    CombatEndAdsSection* ads = adsSection.Get();
    if (ads != nullptr && CombatEndAdsSection::CanShowAdsSection()) {
        Engine::Handle<CombatEndUI> self(this);
        // The button waits for the offer to go away, and the handle covers a screen destroyed
        // before that.
        ads->Show([self] {
            if (self) self->ShowContinueButton();
        });
    } else {
        ShowContinueButton();
    }
}

// Deals the cards one after another, each with its own animation that outlasts the wait between
// cards. Its end therefore means that the last card was dealt, not that it has come to rest.
Engine::Task<void> CombatEndUI::CreateRewardCard() {
    const ExpeditionManager* run = ExpeditionManager::Instance();
    const RewardSystem* rewardSystem = RewardSystem::Instance();
    if (run == nullptr) co_return;
    // A copy, because the loop pauses between cards and the run's own list could change or vanish
    // in the meantime.
    const std::vector<RewardData> rewards = run->Rewards;
    for (const RewardData& reward : rewards) {
        const RewardConfig* config = rewardSystem != nullptr ? rewardSystem->GetRewardConfigById(reward.RewardId) : nullptr;
        // A reward that cannot be drawn is logged and skipped, without the pause, and the others
        // still appear.
        if (config == nullptr || !Engine::Prefabs::Has(config->smallCardTemplate)) {
            Engine::Log::Error("CombatEndUI: no reward card for the reward '" + reward.RewardId + "'");
            continue;
        }
        Engine::GameObject& card = Engine::Prefabs::Find(config->smallCardTemplate)->Instantiate(rewardsParent.Get());
        auto* view = card.GetComponent<RewardCard>();
        if (view != nullptr) view->Init(reward, RewardCard::RewardCardStyle::Simple, false);
        Engine::Handle<Engine::Image> picture(view != nullptr ? view->RewardImage() : nullptr);
        // Hidden until the card has stopped turning; the rotation below switches it on.
        if (picture) picture->gameObject().SetActive(false);

        Engine::Transform& t = card.transform();
        // The tween callbacks run in later frames, when the card may already have been cleared by
        // another Setup.
        const Engine::Handle<Engine::Transform> held(&t);
        t.SetLocalScale({2, 2, 2});
        // The card drops from double size to its own in 0.3 seconds, then bounces: 0.05 seconds up
        // to 1.1, 0.2 back to 1 and a 0.3 second punch, 0.85 seconds in all.
        Engine::DOScale(t, 1.0f, 0.3f).SetEase(Engine::Ease::InOutSine).OnComplete([held] {
            if (!held) return;
            Engine::Transform& c = *held;
            Engine::DOTween::Sequence()
                .Append(Engine::DOScale(c, 1.1f, 0.05f).SetEase(Engine::Ease::InOutSine))
                .Append(Engine::DOScale(c, 1.0f, 0.2f).SetEase(Engine::Ease::InOutSine))
                .Append(Engine::DOPunchScale(c, {0, -0.2f, 0}, 0.3f, 10, 1).SetEase(Engine::Ease::InOutBounce))
                .SetTarget(held);
        });
        t.SetLocalEulerAngles({0, 0, -30});
        // Runs beside the scaling: from -30 degrees past upright to 15 in 0.3 seconds, then to 0
        // in another 0.3. Only then, 0.6 seconds in, does the picture fade in.
        Engine::DOLocalRotate(t, {0, 0, 15}, 0.3f).SetEase(Engine::Ease::InOutSine).OnComplete([held, picture] {
            if (!held) return;
            Engine::DOLocalRotate(*held, {0, 0, 0}, 0.3f).SetEase(Engine::Ease::InOutSine).OnComplete([picture] {
                if (!picture) return;
                picture->gameObject().SetActive(true);
                Engine::DOFade(*picture, 1.0f, 0.3f).From(0.0f).SetEase(Engine::Ease::InOutSine);
                Engine::Transform& p = picture->transform();
                // The resting height is read before the tween moves the picture, which then rises
                // to it from 25 units below.
                const float y = p.localPosition().y;
                Engine::DOLocalMoveY(p, y, 0.3f).From(y - 25.0f).SetEase(Engine::Ease::InOutSine);
            });
        });
        // Half of the card's turning time, so the next card lands while this one is still swinging
        // back.
        co_await Engine::Delay(300, Engine::DelayType::GameTime);
    }
}

// Sends the trophies of the fights behind the change to the cup counter, 50 milliseconds apart,
// and lets each arrival move the count by an equal share. A gain uses the won fights and a loss
// the lost ones.
Engine::Task<void> CombatEndUI::FlyTrophies() {
    const int collected = CollectedCups();
    std::vector<Engine::Handle<TrophyUI>> flying;
    for (const Engine::Handle<TrophyUI>& trophy : trophyUIs) {
        if (!trophy) continue;
        const Engine::Image* mark = collected > 0 ? trophy->WinTrophy() : trophy->LoseTrophy();
        // A mark that is not visible in the row has nothing to send off, so its trophy is left
        // out.
        if (mark != nullptr && mark->gameObject().activeInHierarchy()) flying.push_back(trophy);
    }
    if (flying.empty()) {
        // Nothing carries the change there, so the counter shows the new count at once.
        ShowCups(PlayerCups());
        co_return;
    }
    const float share = 1.0f / static_cast<float>(flying.size());
    // Shared by all the callbacks, which may run after this coroutine has ended and its locals are
    // gone.
    auto arrived = std::make_shared<float>(0.0f);
    Engine::Handle<CombatEndUI> self(this);
    for (const Engine::Handle<TrophyUI>& trophy : flying) {
        if (!trophy) continue;
        FlyTrophy(*trophy, [self, arrived, share] {
            if (!self) return;
            *arrived += share;
            // With 110 cups, 10 collected and 4 trophies, the share is 0.25. The first arrival
            // adds 2.5, cut to 2, and shows 110 + 2 - 10 = 102; the next ones show 105, 107 and
            // 110. Cutting toward zero treats a loss alike: 90 cups and -10 collected show 98
            // first.
            const int collectedNow = CollectedCups();
            self->ShowCups(PlayerCups() + static_cast<int>(std::trunc(*arrived * static_cast<float>(collectedNow))) -
                           collectedNow);
        });
        co_await Engine::Delay(50, Engine::DelayType::RealTime);
    }
}

// Hands one trophy to the animation service, flying from its place in the row to the counter. The
// cupText test must come before the flight, since the counter's position is its target.
void CombatEndUI::FlyTrophy(TrophyUI& trophy, std::function<void()> onRecievedItem) {
    auto* animations = TovaneServices::UIAnimationService();
    auto* windows = TovaneServices::WindowService();
    Engine::Canvas* canvas = windows != nullptr ? windows->Canvas() : nullptr;
    const Engine::Image* win = trophy.WinTrophy();
    if (animations == nullptr || canvas == nullptr || !cupText) {
        // Without a flight the count still lands.
        trophy.gameObject().SetActive(false);
        onRecievedItem();
        return;
    }
    // The row may be rebuilt while the flight is under way, so the callback checks that the trophy
    // still exists.
    Engine::Handle<TrophyUI> flown(&trophy);
    animations->AddNewDestinationAction(trophy.transform().position(), cupText->transform().position(),
                                        win != nullptr ? win->sprite() : std::string(), canvas->rectTransform(), 1, std::nullopt,
                                        nullptr,
                                        [flown] {
                                            if (flown) flown->gameObject().SetActive(false);
                                        },
                                        std::move(onRecievedItem), {});
}

void CombatEndUI::ShowContinueButton() {
    Engine::Button* button = continueButton.Get();
    // A button already on screen is left alone, so a repeated call does not restart its fade.
    if (button == nullptr || button->gameObject().activeInHierarchy()) return;
    button->gameObject().SetActive(true);
    if (Engine::CanvasGroup* group = continueButtonCanvasGroup.Get())
        Engine::DOFade(*group, 1.0f, 0.5f).From(0.0f).SetEase(Engine::Ease::InOutSine);
}

void CombatEndUI::OnButtonClick() {
    Engine::Button* button = continueButton.Get();
    if (button != nullptr) {
        if (!button->interactable()) return;
        // Locked before anything else happens, so a second click cannot end the round twice or
        // start a second scene load. Setup unlocks it.
        button->SetInteractable(false);
    }
    ExpeditionManager* run = ExpeditionManager::Instance();
    if (run == nullptr) return;
    if (!run->IsGameCompleted()) {
        run->EndRound();
        return;
    }
    if (auto* audio = TovaneServices::AudioService()) audio->FadeMainMusicOut(1.0f);
    // Asks whether the menu scene is defined before choosing the way out. Both loads are started
    // without waiting for them.
    if (Engine::SceneManager::FindDefinition(MenuSceneName) != nullptr) {
        if (auto* scenes = TovaneServices::SceneService()) scenes->LoadMenuScene().Forget();
    } else if (auto* levels = TovaneServices::LevelService()) {
        // No menu in this build: the next campaign level is the way on.
        levels->LoadNextLevel().Forget();
    }
}

} // namespace Quellor::Game

/*
 * Takes a chest from waiting through ready to opened. Init copies the chest and InitOrThrow picks
 * the look from ChestManager's state: held back for an animation, openable or counting down.
 * UpdateCard ticks the countdown and runs Init again at zero, and OnCardClick either pays out or
 * offers a video to shorten the wait. readyToOpen ends the ticking and chestOpened blocks a second
 * tap; Init clears both. The tweens share this card as id, so one Kill stops the pulse, the
 * shrinking and the fly-in together.
 */
#include "game/mainmenu/ChestCard.h"

#include <exception>
#include <string>
#include <vector>

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/mainmenu/ClaimRewardWindow.h"
#include "game/online/AdSystem.h"
#include "game/progression/ChestManager.h"
#include "game/progression/RewardSystem.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

void ChestCard::SetShown(Engine::Component* component, bool shown) {
    if (component != nullptr) component->gameObject().SetActive(shown);
}

// With null the card holds no chest, and UpdateCard and OnCardClick return at once; the widgets
// are not touched.
void ChestCard::Init(const Quellor::Game::ChestData* data) {
    chestOpened = false;
    readyToOpen = false;
    if (data == nullptr) {
        chestData.reset();
        return;
    }
    chestData = *data;
    // A pooled card may come back shrunk by an earlier opening or mid-pulse; every chest it shows
    // starts at full size, including one whose picture cannot be found.
    transform().SetLocalScale(Engine::Vector3::One());
    if (Engine::RectTransform* frame = card.Get()) frame->SetLocalScale(Engine::Vector3::One());
    try {
        InitOrThrow(*chestData);
    } catch (const std::exception& e) {
        // The crash reporter collects "HANDLED: " error lines from the log.
        Engine::Log::Error(std::string("HANDLED: Error initializing ChestCard: ") + e.what());
    }
}

void ChestCard::InitOrThrow(const Quellor::Game::ChestData& data) {
    const RewardSystem* rewards = RewardSystem::Instance();
    rewardConfig = rewards != nullptr ? rewards->GetRewardConfigById(data.chestId) : nullptr;
    // readyToOpen stays false on this path, so UpdateCard goes on calling Init once the time is
    // up.
    if (rewardConfig == nullptr) {
        // Said once per chest: a ready chest without a configuration is initialised every step.
        if (warnedChestId != data.id)
            Engine::Log::Warning("ChestCard: no reward configuration for the chest '" + data.chestId + "'");
        warnedChestId = data.id;
        if (Engine::Text* text = timeText.Get()) {
            ChestManager* chests = ChestManager::Instance();
            text->SetText(chests != nullptr ? chests->GetRemainingUnlockTimeAsString(data.id).value_or("") : "");
        }
        return;
    }
    Engine::Image* image = chestImage.Get();
    if (image == nullptr) return;
    image->SetSprite(rewardConfig->Icon);
    ChestManager* chests = ChestManager::Instance();
    if (chests == nullptr) return;
    // The chest has still to fly in, so the slot stays blank until AnimateChestFlyToSlot brings
    // the picture. This test comes before the openable one, so even a finished chest does not show
    // as ready yet.
    if (chests->WaitingChestAnimations().Contains(data.id)) {
        SetShown(timeGroup.Get(), false);
        SetShown(chestText.Get(), false);
        SetShown(image, false);
        if (Engine::GameObject* badge = speedUpGroup.Get()) badge->SetActive(false);
        return;
    }
    // An earlier pass may have hidden the picture through the branch above or through
    // SetupForChestAnimations.
    SetShown(image, true);
    if (Engine::GameObject* badge = speedUpGroup.Get()) badge->SetActive(false);
    if (Engine::Text* text = timeText.Get()) text->SetText(chests->GetRemainingUnlockTimeAsString(data.id).value_or(""));
    if (chests->IsOpenable(data.id)) {
        readyToOpen = true;
        SetShown(timeGroup.Get(), false);
        SetShown(chestText.Get(), true);
        if (Engine::Text* text = chestText.Get()) text->SetText(ReadyText);
        DoAnim();
        if (chests->GetEntity().expeditionChestIndex < TutorialChestCount) ShowTutorialHand();
        return;
    }
    // The badge is switched on here alone, and UpdateCard just takes it off. A chest filled at 90
    // s gets it and keeps it at 45 s, then loses it at 30 s; one filled at 45 s goes without.
    if (Engine::GameObject* badge = speedUpGroup.Get())
        badge->SetActive(chests->GetRemainingUnlockTime(data.id).TotalSeconds() > SpeedUpMinSeconds);
    SetShown(chestText.Get(), false);
    SetShown(timeGroup.Get(), true);
}

void ChestCard::UpdateCard() {
    if (readyToOpen || !chestData) return;
    ChestManager* chests = ChestManager::Instance();
    if (chests == nullptr) return;
    const Engine::TimeSpan remaining = chests->GetRemainingUnlockTime(chestData->id);
    // Time is up, so a full Init moves the card to the ready look. That sets readyToOpen for an
    // openable chest, and the first line here then ends the ticking.
    if (remaining.TotalSeconds() <= 0) {
        // Init assigns its argument to chestData, so it is handed a separate copy rather than a
        // pointer to that same member.
        const Quellor::Game::ChestData data = *chestData;
        Init(&data);
        return;
    }
    if (remaining.TotalSeconds() <= SpeedUpHideSeconds)
        if (Engine::GameObject* badge = speedUpGroup.Get()) badge->SetActive(false);
    if (Engine::Text* text = timeText.Get()) text->SetText(ChestManager::GetRemainingUnlockTimeAsString(remaining));
}

void ChestCard::OnCardClick() {
    if (chestOpened || !chestData) return;
    ChestManager* chests = ChestManager::Instance();
    if (chests == nullptr) return;
    // The manager is asked again instead of reading readyToOpen, so a chest that became openable
    // between two ticks opens on this tap.
    if (chests->IsOpenable(chestData->id)) {
        // Set before the payout, so another tap while the card shrinks cannot claim the chest
        // twice.
        chestOpened = true;
        HideTutorialHand();
        ClearWithAnim();
        // Rewards already fixed on the chest are used as they are; otherwise they are generated
        // now. The same list is paid and then shown, so the window matches what was paid.
        const std::vector<RewardData> rewards =
            chestData->rewardDatas ? *chestData->rewardDatas : chests->GenerateChestRewards(chestData->type, false);
        // The payout comes before the window is created, so a window that fails costs the player
        // the display and not the rewards.
        chests->ClaimChestRewards(chestData->id, rewards);
        auto* windows = TovaneServices::WindowService();
        auto* window =
            windows != nullptr ? windows->Create<ClaimRewardWindow>(ClaimRewardWindow::WindowId, nullptr, false) : nullptr;
        if (window == nullptr) {
            Engine::Log::Error("ChestCard: the claim window could not be created");
            return;
        }
        window->Show();
        window->Init(&*chestData, &rewards);
        return;
    }
    // CanShowRewardedAd is false without an ad system, so the call below can use Instance()
    // without a null check. A wait of exactly 60 s no longer gets the offer.
    if (!CanShowRewardedAd() || chests->GetRemainingUnlockTime(chestData->id).TotalSeconds() <= SpeedUpMinSeconds) return;
    // The reward arrives on the main thread; the card may be gone by then, the chest is found by id.
    AdSystem::Instance()->ShowRewardedAd(
        [id = chestData->id] {
            if (ChestManager* manager = ChestManager::Instance()) manager->ModifyChestUnlockTime(id, SpeedUpPercent);
        },
        {});
}

bool ChestCard::CanShowRewardedAd() {
    const AdSystem* ads = AdSystem::Instance();
    return ads != nullptr && ads->CanShowRewardedAd();
}

void ChestCard::DoAnim() {
    Engine::DOTween::Kill(this);
    Engine::RectTransform* frame = card.Get();
    if (frame == nullptr) return;
    // The loop swings between the starting scale and 1.05. Started from a pulse killed at 1.03, it
    // would barely move.
    frame->SetLocalScale(Engine::Vector3::One());
    Engine::DOScale(*frame, 1.05f, 1.0f).SetLoops(-1, Engine::LoopType::Yoyo).SetEase(Engine::Ease::InOutSine).SetId(this);
}

void ChestCard::ClearWithAnim() {
    // The endless ready pulse is stopped first, so the shrink to zero is the one tween left on
    // this card.
    Engine::DOTween::Kill(this);
    if (Engine::RectTransform* root = parent.Get()) Engine::DOScale(*root, 0.0f, 0.3f).SetId(this);
}

// Starts three tweens together: the picture rises and fades in over 0.3 s while the frame is
// punched for 0.45 s. The punch lasts longest, and its OnKill runs Init to settle the final look.
// The other two set their end values in OnKill, so an interrupted fly-in still leaves the picture
// in place and opaque.
void ChestCard::AnimateChestFlyToSlot() {
    // The callbacks may run after the card or picture is gone, so they hold handles and test them,
    // not bare pointers.
    Engine::Handle<ChestCard> self(this);
    if (Engine::Image* image = chestImage.Get()) {
        image->gameObject().SetActive(true);
        Engine::RectTransform* rect = Engine::RectTransform::Of(image->gameObject());
        // The resting height is read before the picture is moved. With a height of 20 it starts at
        // -30 and rises back to 20, and x is set to 0.
        const float posY = rect->anchoredPosition().y;
        Engine::Handle<Engine::RectTransform> imageRect(rect);
        Engine::Handle<Engine::Image> picture(image);
        rect->SetAnchoredPosition({0, posY - 50});
        Engine::DOAnchorPos(*rect, {0, posY}, 0.3f).SetEase(Engine::Ease::InOutSine).SetId(this).OnKill([imageRect, posY] {
            if (Engine::RectTransform* r = imageRect.Get()) r->SetAnchoredPosition({0, posY});
        });
        Engine::Color c = image->color();
        c.a = 0;
        image->SetColor(c);
        Engine::DOFade(*image, 1, 0.3f).SetEase(Engine::Ease::InOutSine).SetId(this).OnKill([picture] {
            if (Engine::Image* p = picture.Get()) {
                Engine::Color full = p->color();
                full.a = 1;
                p->SetColor(full);
            }
        });
    }
    if (Engine::RectTransform* frame = card.Get()) {
        Engine::DOPunchScale(*frame, {0, -0.2f, 0}, 0.45f, 10, 1).SetEase(Engine::Ease::InOutBounce).SetId(this).OnKill([self] {
            ChestCard* c = self.Get();
            if (c == nullptr || c->card.Get() == nullptr || !c->chestData) return;
            const Quellor::Game::ChestData data = *c->chestData;
            c->Init(&data);
        });
    }
}

void ChestCard::SetupForChestAnimations() {
    SetShown(chestImage.Get(), false);
    SetShown(chestText.Get(), false);
    ChestManager* chests = ChestManager::Instance();
    // For an openable chest the time group is left as it is, since the ready look has already
    // hidden it.
    if (chestData && (chests == nullptr || !chests->IsOpenable(chestData->id))) SetShown(timeGroup.Get(), false);
}

// A pooled card keeps its address and so its tween id; a tween left from its last use would
// otherwise go on moving the new chest.
void ChestCard::OnSpawn() { Engine::DOTween::Kill(this); }

// Stopping here as well keeps the endless pulse from running on a card that lies in the pool.
void ChestCard::OnDespawn() { Engine::DOTween::Kill(this); }

void ChestCard::OnDestroy() {
    // The tweens change this card's own transforms, so they are stopped before the base class
    // tears down.
    Engine::DOTween::Kill(this);
    BaseButton::OnDestroy();
}

} // namespace Quellor::Game

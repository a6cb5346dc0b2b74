/*
 * Runs a chest's reward presentation as a chain of tween callbacks and taps. Init checks its input
 * and copies the rewards, DoAnim raises the chest, InitCards spawns hidden cards and OpenChest
 * starts the dealing. From then on Update turns taps into calls of ShowNextCard, gated by
 * readyForNextCard, until currentCardIndex reaches the number of rewards and PlaceCards lays out a
 * second set of cards. cardPool and currentRewards run in parallel and are read with that one
 * index. Callbacks hold handles instead of raw pointers, as the window can be gone before a tween
 * ends.
 */
#include "game/mainmenu/ClaimRewardWindow.h"

#include <algorithm>
#include <exception>

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/mainmenu/ChestCardsController.h"
#include "game/menu/RewardCard.h"
#include "game/progression/ChestData.h"
#include "game/progression/CharacterSystem.h"
#include "game/progression/RewardSystem.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

namespace {

// Anchored heights of the chest: raised before the cards are dealt, lowered once the last one has
// been shown.
constexpr float ChestRaisedY = 300;
constexpr float ChestLoweredY = -150;

Engine::CanvasGroup* GroupOf(Engine::GameObject* go) { return go != nullptr ? go->GetComponent<Engine::CanvasGroup>() : nullptr; }

void SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (graphic == nullptr) return;
    Engine::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}

} // namespace

void ClaimRewardWindow::PlaySound(Tovane::BaseServices::Audio::SoundFileObject* sound) {
    if (sound == nullptr) return;
    if (auto* audio = TovaneServices::AudioService()) audio->PlaySound(sound, static_cast<Engine::Transform*>(nullptr), nullptr);
}

Engine::GameObject* ClaimRewardWindow::InfoGroup(RewardCard& card) { return card.InfoReferences().groupParent.Get(); }

void ClaimRewardWindow::Start() {
    // The button stays hidden through the dealing; the finishing step in ShowNextCard brings it
    // back.
    if (Engine::Button* button = collectButton.Get()) button->gameObject().SetActive(false);
    PlaySound(chestScreenOpeningSound);
}

void ClaimRewardWindow::Init(const ChestData* data, const std::vector<RewardData>* rewards) {
    // Only work done during this call is covered. Steps that tween callbacks run later, such as
    // dealing the cards, lie outside this try block.
    try {
        InitOrThrow(data, rewards);
    } catch (const std::exception& e) {
        // The crash reporter collects "HANDLED: " error lines from the log.
        Engine::Log::Error(std::string("HANDLED: Error ClaimRewardWindow.Init(): ") + e.what());
        Close();
    }
}

void ClaimRewardWindow::InitOrThrow(const ChestData* data, const std::vector<RewardData>* rewards) {
    if (data == nullptr || data->chestId.empty()) {
        Engine::Log::Error("ChestData veya chestId null!");
        Close();
        return;
    }
    if (rewards == nullptr) {
        Engine::Log::Error("Rewards listesi null!");
        Close();
        return;
    }
    // Copied because the presentation goes on over many frames, when the caller's vector may no
    // longer exist.
    rewardData = *rewards;
    const RewardSystem* system = RewardSystem::Instance();
    if (system == nullptr) {
        Engine::Log::Error("RewardSystem.Instance null!");
        Close();
        return;
    }
    const RewardConfig* config = system->GetRewardConfigById(data->chestId);
    if (config == nullptr) {
        Engine::Log::Error("RewardConfig null!");
        Close();
        return;
    }
    if (Engine::Image* image = chestImage.Get()) image->SetSprite(config->Icon);
    if (Engine::Image* image = background.Get()) image->SetSprite(config->Background);
    // The counter and its image start transparent, and ShowCardsSequentially fades them in after
    // the chest has opened.
    SetAlpha(remainingCardsImage.Get(), 0);
    SetAlpha(remainingRewardCountText.Get(), 0);
    // This is the count of all rewards passed in. ShowNextCard later writes the count of those
    // that got a card.
    if (Engine::Text* text = remainingRewardCountText.Get()) text->SetText(std::to_string(rewardData.size()));
    DoAnim();
}

void ClaimRewardWindow::DoAnim() {
    // The flag is not reset anywhere, so a window plays its sequence once; a second Init would
    // replace rewardData without starting the animation again.
    if (onAnim) return;
    onAnim = true;
    Engine::RectTransform* chest = chestImageTransform.Get();
    // With no chest to move there is no tween to wait for, so the cards are prepared and dealing
    // starts at once.
    if (chest == nullptr) {
        InitCards(rewardData);
        OpenChest();
        return;
    }
    Engine::Handle<ClaimRewardWindow> self(this);
    Engine::DOAnchorPosY(*chest, ChestRaisedY, cardsImageAnimDuration).OnComplete([self] {
        ClaimRewardWindow* window = self.Get();
        if (window == nullptr) return;
        // The cards must exist before the next effect is chosen, because the first card's isNew
        // decides between punch and shake.
        window->InitCards(window->rewardData);
        Engine::RectTransform* chestRect = window->chestImageTransform.Get();
        if (chestRect == nullptr) return;
        auto open = [self] {
            if (ClaimRewardWindow* w = self.Get()) w->OpenChest();
        };
        // A new hero in first place gets a punch, anything else a shake. Both last one second and
        // then open the chest. The empty check guards front(), since every reward may have lacked
        // a card.
        if (!window->cardPool.empty() && window->cardPool.front()->isNew)
            Engine::DOPunchScale(*chestRect, {0.2f, 0.2f, 0}, 1.0f, 8, 0.8f).OnComplete(open);
        else {
            ClaimRewardWindow::DoShakeAnim(*chestRect).OnComplete(open);
        }
    });
}

void ClaimRewardWindow::ShakeChest(float duration, float strength) {
    if (Engine::RectTransform* chest = chestImageTransform.Get())
        Engine::DOShakePosition(*chest, duration, Engine::Vector3{strength, strength, 0}, 10, 90, false, true);
}

Engine::Tween ClaimRewardWindow::DoShakeAnim(Engine::RectTransform& chest) {
    return Engine::DOShakePosition(chest, 1.0f, Engine::Vector3{25, 25, 0}, 10, 90, false, true);
}

void ClaimRewardWindow::OpenChest() {
    PlaySound(chestOpeningSound);
    // Without a picture for the opened chest, the closed one stays.
    if (Engine::Image* image = chestImage.Get(); image != nullptr && !openedChestImage.empty())
        image->SetSprite(openedChestImage);
    ShowCardsSequentially(currentRewards);
}

bool ClaimRewardWindow::IsNewHero(const RewardData& reward) const {
    // InstanceId has to be tested here because it is dereferenced in the searches below.
    if (reward.RewardId != RewardSystem::CharacterRewardId || !reward.InstanceId) return false;
    CharacterSystem* collection = CharacterSystem::Instance();
    if (collection == nullptr) return false;
    const auto& fresh = collection->GetEntity().newUnlockedCharacterIds;
    const std::vector<std::string> starting = collection->StartingCharacterIds();
    // A hero counts as new when listed as freshly unlocked and not among the starting characters.
    // With fresh ids a and b and starting id a, only b is new.
    return std::find(fresh.begin(), fresh.end(), *reward.InstanceId) != fresh.end() &&
           std::find(starting.begin(), starting.end(), *reward.InstanceId) == starting.end();
}

RewardCard* ClaimRewardWindow::SpawnCard(const RewardData& reward, Engine::Vector3 position, Engine::Transform* parent) {
    const RewardSystem* system = RewardSystem::Instance();
    const RewardConfig* config = system != nullptr ? system->GetRewardConfigById(reward.RewardId) : nullptr;
    if (config == nullptr) {
        Engine::Log::Warning("ClaimRewardWindow: no reward configuration for '" + reward.RewardId + "'; the card is not shown");
        return nullptr;
    }
    // The template name is checked with Has before Find is used, so an unknown name ends in a
    // warning and a null result that the callers skip.
    if (config->cardTemplate.empty() || !Engine::Prefabs::Has(config->cardTemplate)) {
        Engine::Log::Warning("ClaimRewardWindow: no card template '" + config->cardTemplate + "' for '" + reward.RewardId +
                             "'; the card is not shown");
        return nullptr;
    }
    auto* pool = TovaneServices::PoolService();
    RewardCard* card = pool != nullptr ? pool->Spawn<RewardCard>(Engine::Prefabs::Find(config->cardTemplate), position,
                                                                 Engine::Quaternion::Identity(), parent)
                                       : nullptr;
    if (card == nullptr) {
        Engine::Log::Warning("ClaimRewardWindow: the card template '" + config->cardTemplate + "' gave no reward card");
        return nullptr;
    }
    return card;
}

void ClaimRewardWindow::InitCards(const std::vector<RewardData>& list) {
    cardPool.clear();
    // The list passed in must not be currentRewards itself, as it would be emptied here before the
    // loop reads it. DoAnim passes rewardData.
    currentRewards.clear();
    Engine::Vector3 spawnAt = Engine::Vector3::Zero();
    if (Engine::RectTransform* point = cardSpawnPoint.Get())
        spawnAt = {point->anchoredPosition().x, point->anchoredPosition().y, 0};
    for (const RewardData& reward : list) {
        const bool isNew = IsNewHero(reward);
        RewardCard* card = SpawnCard(reward, spawnAt, cardsFirstParent.Get());
        // A reward without a card is left out of both vectors, which keeps their indexes matched.
        // For rewards A, B, C where B has no card, both hold A and C, and index 1 means C in each.
        if (card == nullptr) continue;
        card->Init(reward, RewardCard::RewardCardStyle::Detailed, isNew);
        // Each card waits inactive and shrunken until ShowNextCard reaches its index.
        card->gameObject().SetActive(false);
        if (Engine::RectTransform* root = card->rt()) root->SetLocalScale(Engine::Vector3::One() * cardStartScale);
        if (Engine::GameObject* group = InfoGroup(*card)) {
            if (Engine::CanvasGroup* canvasGroup = GroupOf(group)) canvasGroup->alpha = 0;
            group->SetActive(false);
        }
        cardPool.push_back(card);
        currentRewards.push_back(reward);
    }
}

void ClaimRewardWindow::ShowCardsSequentially(const std::vector<RewardData>& list) {
    currentCardIndex = 0;
    // OpenChest passes currentRewards itself, so this is then a self-assignment, which leaves a
    // std::vector unchanged.
    currentRewards = list;
    if (Engine::Button* button = collectButton.Get()) button->gameObject().SetActive(false);
    if (Engine::Image* image = remainingCardsImage.Get()) Engine::DOFade(*image, 1, 0.5f);
    Engine::Handle<ClaimRewardWindow> self(this);
    // The first card is dealt when the counter has faded in, after half a second; without a
    // counter it is dealt immediately.
    if (Engine::Text* text = remainingRewardCountText.Get())
        Engine::DOFade(*text, 1, 0.5f).OnComplete([self] {
            if (ClaimRewardWindow* w = self.Get()) w->ShowNextCard();
        });
    else
        ShowNextCard();
}

void ClaimRewardWindow::ShowNextCard() {
    // Blocks taps in Update until the new card has arrived and its information is visible.
    readyForNextCard = false;
    const int count = static_cast<int>(currentRewards.size());
    // The number includes the card about to be shown: with three cards it reads 3 at index 0, 1 at
    // index 2 and 0 in the closing step.
    if (Engine::Text* text = remainingRewardCountText.Get()) text->SetText(std::to_string(count - currentCardIndex));
    if (RewardCard* shown = currentCard.Get(); shown != nullptr && shown->rt() != nullptr) {
        Engine::Handle<RewardCard> leaving(shown);
        // Hiding hangs on the tween's removal rather than its completion, so a shrink that is cut
        // short also hides the card. The handle covers a card destroyed in the meantime.
        Engine::DOScale(*shown->rt(), Engine::Vector3::Zero(), cardsPlacingAnimDuration * 0.5f).OnKill([leaving] {
            if (RewardCard* card = leaving.Get()) card->gameObject().SetActive(false);
        });
    }
    Engine::Handle<ClaimRewardWindow> self(this);
    // An index equal to count means that all cards have been dealt. With no cards at all, count is
    // 0 and the first call goes straight to the closing step.
    if (currentCardIndex < count) {
        RewardCard* card = cardPool[static_cast<std::size_t>(currentCardIndex)];
        currentCard = card;
        card->gameObject().SetActive(true);
        Engine::GameObject* group = InfoGroup(*card);
        if (Engine::CanvasGroup* canvasGroup = GroupOf(group)) canvasGroup->alpha = 0;
        if (group != nullptr) group->SetActive(false);
        Engine::RectTransform* root = card->rt();
        if (root == nullptr) return;
        root->SetLocalScale(Engine::Vector3::One() * cardStartScale);
        Engine::DOScale(*root, cardFinalScale, cardsPlacingAnimDuration);
        PlaySound(chestRewardCardPlacingSound);
        if (IsNewHero(currentRewards[static_cast<std::size_t>(currentCardIndex)])) PlaySound(UnlockedNewCharacterSound);
        // The target point is a share of the screen size. With the fallback of 540 by 960 and both
        // offsets at 0.7 it is 378, 672.
        Engine::Vector2 size = screen.Get() != nullptr ? screen->rect().size() : Engine::Vector2{540, 960};
        Engine::Handle<RewardCard> arriving(card);
        Engine::DOAnchorPos(*root, {size.x * cardsPlacementPointOffsetX, size.y * cardsPlacementPointOffsetY},
                            cardsPlacingAnimDuration)
            .OnComplete([self, arriving] {
                RewardCard* c = arriving.Get();
                if (self.Get() == nullptr || c == nullptr) return;
                Engine::GameObject* info = InfoGroup(*c);
                Engine::CanvasGroup* canvasGroup = GroupOf(info);
                if (info != nullptr) info->SetActive(true);
                // Without a canvas group there is no fade to wait for, so the next tap is accepted
                // at once.
                if (canvasGroup == nullptr) {
                    self->readyForNextCard = true;
                    return;
                }
                Engine::DOFade(*canvasGroup, 1, 0.5f).OnComplete([self] {
                    if (ClaimRewardWindow* w = self.Get()) w->readyForNextCard = true;
                });
            });
        return;
    }
    // Runs after the last card, either when the chest has come down or directly if there is no
    // chest. The collect button is usable from here on, while PlaceCards is still laying out
    // cards.
    auto finish = [self] {
        ClaimRewardWindow* w = self.Get();
        if (w == nullptr) return;
        if (Engine::Image* image = w->remainingCardsImage.Get()) image->gameObject().SetActive(false);
        if (Engine::Button* button = w->collectButton.Get()) {
            button->gameObject().SetActive(true);
            button->SetInteractable(true);
        }
        w->PlaceCards(w->currentRewards).Forget(*w);
    };
    if (Engine::RectTransform* chest = chestImageTransform.Get())
        Engine::DOAnchorPosY(*chest, ChestLoweredY, cardsImageAnimDuration).OnComplete(finish);
    else
        finish();
}

void ClaimRewardWindow::Update() {
    if (!readyForNextCard || isClosed) return;
    // The touch count is tested before touch 0 is read, and only the frame in which a press begins
    // counts, so holding a finger down does not deal further cards.
    const bool tapped = Engine::Input::GetMouseButtonDown(0) ||
                        (Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began);
    if (!tapped) return;
    const int n = static_cast<int>(currentRewards.size());
    const int i = currentCardIndex;
    // With three cards and index 0, a tap moves to index 1. An ordinary card is dealt at once
    // while the chest shakes; a new hero waits for the punch in the next branch.
    if (i + 1 < n && !cardPool[static_cast<std::size_t>(i + 1)]->isNew) {
        ShakeChest(0.5f, 15);
        currentCardIndex = i + 1;
        ShowNextCard();
    } else if (i + 1 < n) {
        currentCardIndex = i + 1;
        // ShowNextCard clears this flag too, but here it runs only after the punch. Without
        // clearing it now, a second tap during those 0.2 seconds would skip a card.
        readyForNextCard = false;
        Engine::Handle<ClaimRewardWindow> self(this);
        auto next = [self] {
            if (ClaimRewardWindow* w = self.Get()) w->ShowNextCard();
        };
        if (Engine::RectTransform* chest = chestImageTransform.Get())
            Engine::DOPunchScale(*chest, {0.3f, 0.3f, 0}, 0.2f, 8, 0.8f).OnComplete(next);
        else
            next();
    } else {
        // Puts the index past the last card, so ShowNextCard takes its closing path. The flag then
        // stays false and further taps are ignored.
        currentCardIndex = n;
        ShowNextCard();
    }
}

// The list is taken by value because the coroutine keeps reading it after suspending, when a
// reference could have gone stale.
Engine::Task<void> ClaimRewardWindow::PlaceCards(std::vector<RewardData> list) {
    Engine::Handle<ClaimRewardWindow> self(this);
    for (const RewardData& reward : list) {
        // Tested again before each card, since the window may have closed or been destroyed during
        // the wait. The handle comes first because isClosed is a member of the window.
        if (!self || isClosed) co_return;
        RewardCard* card = SpawnCard(reward, Engine::Vector3::Zero(), nullptr);
        if (card == nullptr || card->rt() == nullptr) continue;
        Engine::RectTransform* root = card->rt();
        root->SetParent(cardsParent.Get(), true);
        card->Init(reward, RewardCard::RewardCardStyle::Detailed, false);
        if (Engine::GameObject* info = InfoGroup(*card)) info->SetActive(false);
        // Scales down whatever size the card has after reparenting: from 1 with a cardStartScale
        // of 0.3 it starts at 0.3, then grows to lastDisplayScaling.
        root->SetLocalScale(root->localScale() * cardStartScale);
        placedCards.push_back(card);
        PlaySound(chestRewardCardLastDisplaySound);
        Engine::Tween grow = Engine::DOScale(*root, lastDisplayScaling, cardsPlacingAnimDuration);
        auto grown = grow.AwaitCompletion();
        // Waiting here makes the cards appear one after another. At 0.35 seconds each, four cards
        // take about 1.4 seconds.
        co_await grown;
    }
}

void ClaimRewardWindow::Close() {
    if (isClosed) return;
    // The chest row is looked up in the scene and may be absent, in which case closing simply goes
    // on.
    if (auto* row = Engine::FindObjectOfType<ChestCardsController>()) row->DisplayChestCards();
    if (chestRewardCardLastDisplaySound != nullptr)
        if (auto* audio = TovaneServices::AudioService())
            audio->StopSound(chestRewardCardLastDisplaySound, static_cast<Engine::Transform*>(nullptr), true);
    Window::Close();
}

// Stops the chest's own tweens. Callbacks of the other tweens check their handles and do nothing
// once the window is gone.
void ClaimRewardWindow::OnDestroy() { Engine::DOTween::Kill(chestImageTransform.Get()); }

} // namespace Quellor::Game

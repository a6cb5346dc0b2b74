#pragma once
// The window ("ClaimRewardWindow") that presents a chest's rewards, already paid: the chest rises
// and bursts open, the rewards are dealt one card per tap with a counter of those still to come
// (newly unlocked heroes get their label, a punch and a sound), then the chest moves down and all
// cards are laid out with the collect button. Closing it refreshes the menu's chest row.
#include <string>
#include <vector>

#include "BaseScripts/Runtime/WindowService/Window.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/RewardData.h"

namespace Tovane::BaseServices::Audio {
class SoundFileObject;
}

namespace Quellor::Game {

class ChestData;
class RewardCard;

class ClaimRewardWindow : public Tovane::BaseServices::Windows::Window {
public:
    static constexpr const char* WindowId = "ClaimRewardWindow";

    // Set by the template.
    Engine::Handle<Engine::RectTransform> chestImageTransform;
    Engine::Handle<Engine::Image> chestImage;
    std::string openedChestImage;
    Engine::Handle<Engine::Image> background;
    Engine::Handle<Engine::RectTransform> screen;
    Engine::Handle<Engine::RectTransform> cardsFirstParent;
    Engine::Handle<Engine::RectTransform> cardSpawnPoint;
    Engine::Handle<Engine::RectTransform> cardsParent;
    Engine::Handle<Engine::Image> remainingCardsImage;
    Engine::Handle<Engine::Text> remainingRewardCountText;
    Engine::Handle<Engine::Button> collectButton;
    Tovane::BaseServices::Audio::SoundFileObject* chestScreenOpeningSound = nullptr;
    Tovane::BaseServices::Audio::SoundFileObject* chestOpeningSound = nullptr;
    Tovane::BaseServices::Audio::SoundFileObject* chestRewardCardPlacingSound = nullptr;
    Tovane::BaseServices::Audio::SoundFileObject* chestRewardCardLastDisplaySound = nullptr;
    Tovane::BaseServices::Audio::SoundFileObject* UnlockedNewCharacterSound = nullptr;
    float cardsImageAnimDuration = 0.4f;
    float cardsPlacingAnimDuration = 0.35f;
    float cardsPlacementPointOffsetX = 0.7f;
    float cardsPlacementPointOffsetY = 0.7f;
    float cardStartScale = 0.3f;
    float cardFinalScale = 1.0f;
    float lastDisplayScaling = 1.0f;

    // Shows the rewards of the chest; they must have been paid already. Unusable inputs are
    // logged and close the window.
    void Init(const ChestData* data, const std::vector<RewardData>* rewards);
    void Close() override;

    bool ReadyForNextCard() const { return readyForNextCard; }
    int CurrentCardIndex() const { return currentCardIndex; }
    // The cards prepared for dealing, one per reward that has a card, in reward order.
    const std::vector<RewardCard*>& CardPool() const { return cardPool; }
    RewardCard* CurrentCard() const { return currentCard.Get(); }
    // The cards laid out after the dealing.
    const std::vector<RewardCard*>& PlacedCards() const { return placedCards; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitOrThrow(const ChestData* data, const std::vector<RewardData>* rewards);
    void DoAnim();
    static Engine::Tween DoShakeAnim(Engine::RectTransform& chest);
    void OpenChest();
    void InitCards(const std::vector<RewardData>& list);
    void ShowCardsSequentially(const std::vector<RewardData>& list);
    void ShowNextCard();
    Engine::Task<void> PlaceCards(std::vector<RewardData> list);
    // A card of the reward's own template from the pool, or null (with a warning) when the
    // reward has no configuration or its template is unknown.
    RewardCard* SpawnCard(const RewardData& reward, Engine::Vector3 position, Engine::Transform* parent);
    bool IsNewHero(const RewardData& reward) const;
    static Engine::GameObject* InfoGroup(RewardCard& card);
    static void PlaySound(Tovane::BaseServices::Audio::SoundFileObject* sound);
    void ShakeChest(float duration, float strength);

    std::vector<RewardData> rewardData;
    bool onAnim = false;
    int currentCardIndex = 0;
    std::vector<RewardData> currentRewards;
    std::vector<RewardCard*> cardPool;
    std::vector<RewardCard*> placedCards;
    Engine::Handle<RewardCard> currentCard;
    bool readyForNextCard = false;
};

} // namespace Quellor::Game

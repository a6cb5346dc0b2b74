#pragma once
// One chest in the menu's chest row: its picture and countdown, the speed-up badge while a long
// wait is left, and "READY!" with a pulse once it can be opened; a tap opens a ready chest, pays
// its rewards and shows them in the claim window. Pooled.
#include <optional>
#include <string>

#include "BaseScripts/Runtime/PoolService/IPoolable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/BaseButton.h"
#include "game/progression/ChestData.h"

namespace Quellor::Game {

class RewardConfig;

class ChestCard : public BaseButton, public Tovane::BaseServices::PoolServices::IPoolable {
public:
    static constexpr const char* ReadyText = "READY!";
    // Waits longer than this offer the rewarded video.
    static constexpr double SpeedUpMinSeconds = 60;
    // The badge goes once this little is left.
    static constexpr double SpeedUpHideSeconds = 30;
    static constexpr float SpeedUpPercent = 0.6f;
    // The ready chest's tap hand is shown while fewer scripted chests than this were handed out.
    static constexpr int TutorialChestCount = 3;

    // Set by the template.
    Engine::Handle<Engine::RectTransform> parent;
    Engine::Handle<Engine::RectTransform> card;
    Engine::Handle<Engine::RectTransform> timeGroup;
    Engine::Handle<Engine::GameObject> speedUpGroup;
    Engine::Handle<Engine::Image> chestImage;
    Engine::Handle<Engine::Text> chestText;
    Engine::Handle<Engine::Text> timeText;

    const std::optional<Quellor::Game::ChestData>& ChestData() const { return chestData; }
    Engine::Image* ChestImage() const { return chestImage.Get(); }
    bool ReadyToOpen() const { return readyToOpen; }
    bool ChestOpened() const { return chestOpened; }

    void Init(const Quellor::Game::ChestData* data);
    // One tick of the countdown.
    void UpdateCard();
    void OnCardClick();
    void DoAnim();
    void ClearWithAnim();
    void AnimateChestFlyToSlot();
    void SetupForChestAnimations();

    void OnSpawn() override;
    void OnDespawn() override;
    Engine::GameObject& gameObject() const override { return Component::gameObject(); }
    Engine::Transform& transform() const override { return Component::transform(); }

    void OnDestroy() override;

private:
    void InitOrThrow(const Quellor::Game::ChestData& data);
    // Whether the ad system has a rewarded video ready to show now.
    static bool CanShowRewardedAd();
    static void SetShown(Engine::Component* component, bool shown);

    std::optional<Quellor::Game::ChestData> chestData;
    const RewardConfig* rewardConfig = nullptr;
    bool readyToOpen = false;
    bool chestOpened = false;
    std::string warnedChestId;
};

} // namespace Quellor::Game

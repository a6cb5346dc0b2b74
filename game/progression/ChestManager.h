#pragma once
// The player's reward chests in their slots, saved under "chest_manager". A chest won as a reward
// waits until its unlock time (UTC) has passed, announced by a local notification; opening it
// pays its contents, fixed for the scripted first chests and drawn from the type's budget for the
// others. Bought chests open at once and never take a slot. The instance is set when it starts.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingletonComponent.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/TimeSpan.h"
#include "game/content/ChestRewardConfig.h"
#include "game/content/ExpeditionChestReward.h"
#include "game/content/RewardConfig.h"
#include "game/progression/ChestManagerEntity.h"

namespace Quellor::Game {

class ChestManager : public Engine::SingletonComponent<ChestManager, Engine::SingletonSetIn::Start> {
public:
    static constexpr const char* ChestReadyTitle = "Chest Ready!";
    static constexpr const char* ChestReadyText = "Your chest is ready, come & claim!";
    // Won chests draw their notification id below this; bought chests use -1.
    static constexpr int NotificationIdCount = 10000;

    // Set by the scene builder.
    int maxChestCount = 3;
    std::vector<ChestRewardConfig> chestRewardRanges;

    int MaxChestCount() const { return maxChestCount; }
    // Chests whose card waits for the menu's fly-in; in memory only, the values are always false.
    const Engine::OrderedMap<std::string, bool>& WaitingChestAnimations() const { return waitingChestAnimations; }
    // The live entity of the save service (a stand-in that is never written without one).
    ChestManagerEntity& GetEntity();

    // A chest won through a reward id: the next scripted chest while any is left (whatever the
    // id), else a configuration containing `chestId` (or "chest" when none is given) drawn
    // uniformly. Nothing when no configuration matches or every slot is full.
    void GainRandomChest(const std::optional<std::string>& chestId);
    // A scripted chest with its fixed contents and minutes (-1: the configuration's time).
    void GainRandomChest(const ExpeditionChestReward& expeditionChestReward);
    // "small", "medium" or "rare" in the id, ignoring case, in that order; Small otherwise.
    static ChestType GetChestTypeFromId(const std::string& chestId);
    // Stores, marks for the fly-in, saves, and schedules the ready notification when the chest
    // is more than a minute away.
    void AddChest(const ChestData& chestData);
    void SetupChestReadyNotification(const ChestData* chestData);

    // Draws a random chest's contents from the type's budget; `dualRewards` is not used.
    std::vector<RewardData> GenerateChestRewards(ChestType chestType, bool dualRewards);
    // {"character", characterId, power}; without an id, a roster hero drawn uniformly.
    RewardData CreateCharacterReward(int power, const std::optional<std::string>& characterId);

    // Opens a ready slot chest: analytics, payment, removal, notification cancelled; returns the
    // rewards, or nothing (and changes nothing) for an unknown or not yet ready chest.
    std::optional<std::vector<RewardData>> ClaimChestRewards(const std::string& chestGuid,
                                                             const std::vector<RewardData>& rewards);
    std::vector<RewardData> ClaimPurchasedChestRewards(const ChestData& chestData, const std::vector<RewardData>& rewards);

    // Keys of the chests whose unlock time has passed, in slot order.
    std::vector<std::string> GetOpenableChestIds();
    bool IsOpenable(const std::string& id);
    std::vector<ChestData> GetChestDatas();
    std::vector<std::string> GetChestConfigIds() const;
    // Unlock time minus now (negative once ready); zero for an unknown id.
    Engine::TimeSpan GetRemainingUnlockTime(const std::string& id);
    // "Ready", or "1d 2h 3min 4s" with the leading zero parts left out; nothing for an unknown id.
    std::optional<std::string> GetRemainingUnlockTimeAsString(const std::string& id);
    static std::string GetRemainingUnlockTimeAsString(Engine::TimeSpan remaining);
    // What is left of the wait is multiplied by `percent` (the rewarded video passes 0.6).
    void ModifyChestUnlockTime(const std::string& id, float percent);

    void AddWaitingForAnimation(const std::string& id);
    void RemoveWaitingForAnimation(const std::string& id);

    void Start() override;

private:
    // The reward configurations whose Id contains `part`, in list order.
    std::vector<const RewardConfig*> Candidates(const std::string& part) const;
    // Uniform among the ids 0..9999 that no stored chest uses yet, so two chests never share one.
    int DrawNotificationId();
    void CancelReadyNotification(int notificationId);
    void Save();

    Engine::OrderedMap<std::string, bool> waitingChestAnimations;
    ChestManagerEntity standIn;
};

} // namespace Quellor::Game

#pragma once
// Pays lists of rewards by reward id, works out what a finished expedition yields by campaign
// level, keeps the last run's collected rewards for the menu, and finds the configuration (title,
// pictures, card templates, chest timer) of a reward id. Stores nothing itself: what is paid is
// saved by the system that receives it. The instance is set when the component is created.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingletonComponent.h"
#include "game/content/ExpeditionRewardDatas.h"
#include "game/content/RewardConfigs.h"
#include "game/content/RewardData.h"

namespace Quellor::Game {

class RewardSystem : public Engine::SingletonComponent<RewardSystem> {
public:
    static constexpr const char* CharacterRewardId = "character";
    static constexpr const char* GoldRewardId = "gold";
    static constexpr const char* GemRewardId = "gem";
    static constexpr const char* ExpRewardId = "exp";
    static constexpr const char* IngredientRewardId = "ingredient";
    static constexpr const char* ChestRewardId = "chest";

    // Set by the scene builder.
    const Quellor::Game::RewardConfigs* rewardConfigs = nullptr;
    const ExpeditionRewardDatas* expeditionRewardDatas = nullptr;

    const Quellor::Game::RewardConfigs* RewardConfigs() const { return rewardConfigs; }
    const Quellor::Game::RewardConfigs* GetRewardConfigs() const { return rewardConfigs; }
    // The first configuration, in list order, whose Id contains `id`; null when none does.
    const RewardConfig* GetRewardConfigById(std::string_view id) const;

    // Pays each reward in list order: "character", "gold", "gem", "exp", "ingredient" compared
    // exactly, then any id containing "chest" (one chest whatever the count); other ids are
    // ignored and touch no balance.
    void ClaimRewards(const std::vector<RewardData>& rewards);
    // Each pays one reward of its kind and ignores a reward of another kind.
    void ClaimCharacterReward(const RewardData& data);
    void ClaimGoldReward(const RewardData& data);
    void ClaimGemReward(const RewardData& data);
    void ClaimChestReward(const RewardData& data);

    // The level's rewards (the last level's past the end of the table), then its "exp".
    // Empty, with a warning, without a table or for a negative index.
    std::vector<RewardData> GetExpeditionRewards(int expeditionIndex) const;

    // The rewards claimed at the end of the last expedition; null until one has ended. A new run
    // empties the list, the menu empties it once it has shown it.
    std::vector<RewardData>* CollectedExpeditionRewardDatas() { return collected ? &*collected : nullptr; }
    void SetCollectedExpeditionRewardDatas(std::vector<RewardData> rewards) { collected = std::move(rewards); }

private:
    void ClaimExpReward(const RewardData& data);
    void ClaimIngredientReward(const RewardData& data);
    void ClaimCurrencyReward(const RewardData& data, const char* currencyId);

    std::optional<std::vector<RewardData>> collected;
};

} // namespace Quellor::Game

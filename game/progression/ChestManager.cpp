#include "game/progression/ChestManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/Guid.h"
#include "engine/text/Format.h"
#include "game/online/QuellorAnalytics.h"
#include "game/progression/CharacterSystem.h"
#include "game/progression/ReadyNotifications.h"
#include "game/progression/RewardSystem.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

constexpr double NotificationThresholdSeconds = 60.0;

// The draw weights of a random chest's contents, in this order.
constexpr int GoldWeight = 4;
constexpr int GemWeight = 2;
constexpr int CharacterWeight = 8;
constexpr int TotalWeight = GoldWeight + GemWeight + CharacterWeight;
constexpr int GoldPerPower = 10;
constexpr int SmallCharacterPower = 3;

bool ContainsIgnoringCase(const std::string& text, std::string_view part) {
    const auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

RewardData* FindFirst(std::vector<RewardData>& rewards, std::string_view id) {
    const auto it = std::find_if(rewards.begin(), rewards.end(), [&](const RewardData& r) { return r.RewardId == id; });
    return it == rewards.end() ? nullptr : &*it;
}

} // namespace

void ChestManager::Start() {
    SingletonComponent::Start();
    if (auto* save = TovaneServices::SaveService()) save->CreateTypeData<ChestManagerEntity>(ChestManagerEntity::Key);
}

ChestManagerEntity& ChestManager::GetEntity() {
    if (auto* save = TovaneServices::SaveService())
        if (auto entity = save->GetTypeData<ChestManagerEntity>()) return *entity;
    return standIn;
}

void ChestManager::Save() {
    if (auto* save = TovaneServices::SaveService())
        if (auto entity = save->GetTypeData<ChestManagerEntity>()) save->SetTypeData(entity);
}

std::vector<const RewardConfig*> ChestManager::Candidates(const std::string& part) const {
    std::vector<const RewardConfig*> candidates;
    const RewardSystem* rewards = RewardSystem::Instance();
    if (rewards == nullptr || rewards->rewardConfigs == nullptr) return candidates;
    for (const RewardConfig& config : rewards->rewardConfigs->rewardConfigs)
        if (config.Id.find(part) != std::string::npos) candidates.push_back(&config);
    return candidates;
}

int ChestManager::DrawNotificationId() {
    std::set<int> used;
    for (const auto& [key, chest] : GetEntity().currentChests)
        if (chest.notificationId >= 0 && chest.notificationId < NotificationIdCount) used.insert(chest.notificationId);
    // The r-th free id: one draw, uniform over the free ids.
    int free = Engine::Random::Range(0, NotificationIdCount - static_cast<int>(used.size()));
    for (int id : used) {
        if (id > free) break;
        ++free;
    }
    return free;
}

void ChestManager::GainRandomChest(const std::optional<std::string>& chestId) {
    ChestManagerEntity& entity = GetEntity();
    const RewardSystem* rewards = RewardSystem::Instance();
    const ExpeditionRewardDatas* scripted = rewards == nullptr ? nullptr : rewards->expeditionRewardDatas;
    if (scripted != nullptr && entity.expeditionChestIndex >= 0 &&
        entity.expeditionChestIndex < static_cast<int>(scripted->expeditionChestRewards.size())) {
        // The scripted chest counts as handed out even when the slots refuse it.
        const ExpeditionChestReward& next =
            scripted->expeditionChestRewards[static_cast<std::size_t>(entity.expeditionChestIndex)];
        ++entity.expeditionChestIndex;
        GainRandomChest(next);
        return;
    }
    const std::vector<const RewardConfig*> candidates = Candidates(chestId.value_or(RewardSystem::ChestRewardId));
    if (candidates.empty() || static_cast<int>(entity.currentChests.Size()) >= maxChestCount) return;
    const RewardConfig& config =
        *candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    ChestData chest;
    chest.unlockTime = Engine::DateTime::UtcNow().AddMinutes(config.UnlockTime);
    chest.id = Engine::Guid::NewGuid().ToString();
    chest.type = GetChestTypeFromId(config.Id);
    chest.notificationId = DrawNotificationId();
    chest.chestId = config.Id;
    AddChest(chest);
}

void ChestManager::GainRandomChest(const ExpeditionChestReward& expeditionChestReward) {
    const std::string part = expeditionChestReward.chestId.empty() ? RewardSystem::ChestRewardId
                                                                   : expeditionChestReward.chestId;
    const std::vector<const RewardConfig*> candidates = Candidates(part);
    if (candidates.empty() || static_cast<int>(GetEntity().currentChests.Size()) >= maxChestCount) return;
    const RewardConfig& config =
        *candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    const double minutes = expeditionChestReward.minutes == -1 ? config.UnlockTime : expeditionChestReward.minutes;
    ChestData chest;
    chest.unlockTime = Engine::DateTime::UtcNow().AddMinutes(minutes);
    chest.id = Engine::Guid::NewGuid().ToString();
    chest.type = GetChestTypeFromId(config.Id);
    chest.notificationId = DrawNotificationId();
    chest.chestId = expeditionChestReward.chestId;
    chest.rewardDatas = expeditionChestReward.rewards;
    AddChest(chest);
}

ChestType ChestManager::GetChestTypeFromId(const std::string& chestId) {
    if (ContainsIgnoringCase(chestId, "small")) return ChestType::Small;
    if (ContainsIgnoringCase(chestId, "medium")) return ChestType::Medium;
    if (ContainsIgnoringCase(chestId, "rare")) return ChestType::Rare;
    return ChestType::Small;
}

void ChestManager::AddChest(const ChestData& chestData) {
    GetEntity().currentChests.Set(chestData.id, chestData);
    AddWaitingForAnimation(chestData.id);
    Save();
    if ((chestData.unlockTime - Engine::DateTime::UtcNow()).TotalSeconds() > NotificationThresholdSeconds)
        SetupChestReadyNotification(&chestData);
}

void ChestManager::SetupChestReadyNotification(const ChestData* chestData) {
    if (chestData == nullptr) return;
    ReadyNotifications::Cancel(chestData->notificationId);
    ReadyNotifications::Schedule(chestData->notificationId, ChestReadyTitle, ChestReadyText,
                                 chestData->unlockTime.ToLocalTime());
}

void ChestManager::CancelReadyNotification(int notificationId) { ReadyNotifications::Cancel(notificationId); }

std::vector<RewardData> ChestManager::GenerateChestRewards(ChestType chestType, bool) {
    std::vector<RewardData> result;
    const auto range = std::find_if(chestRewardRanges.begin(), chestRewardRanges.end(),
                                    [&](const ChestRewardConfig& r) { return r.chestType == chestType; });
    if (range == chestRewardRanges.end()) {
        Engine::Log::Error(Engine::Format("ChestManager: no reward budget for chest type {0}", static_cast<int>(chestType)));
        return result;
    }
    const int budget = range->chestPower;
    int remaining = budget;
    while (remaining > 0) {
        const int r = Engine::Random::Range(0, TotalWeight);
        const int p = Engine::Random::Range(1, remaining + 1);
        if (r < GoldWeight) {
            if (RewardData* gold = FindFirst(result, RewardSystem::GoldRewardId)) gold->Count += GoldPerPower * p;
            else result.emplace_back(RewardSystem::GoldRewardId, std::nullopt, GoldPerPower * p);
        } else if (r < GoldWeight + GemWeight) {
            if (RewardData* gem = FindFirst(result, RewardSystem::GemRewardId)) gem->Count += p;
            else result.emplace_back(RewardSystem::GemRewardId, std::nullopt, p);
        } else {
            RewardData* hero = FindFirst(result, RewardSystem::CharacterRewardId);
            if (p <= SmallCharacterPower && hero != nullptr) hero->Count += p;
            else result.push_back(CreateCharacterReward(p, std::nullopt));
        }
        remaining -= p;
    }
    const int bonus = budget / 3 * GoldPerPower;
    if (RewardData* gold = FindFirst(result, RewardSystem::GoldRewardId)) gold->Count += bonus;
    else result.emplace_back(RewardSystem::GoldRewardId, std::nullopt, bonus);
    return result;
}

RewardData ChestManager::CreateCharacterReward(int power, const std::optional<std::string>& characterId) {
    if (characterId) return RewardData(RewardSystem::CharacterRewardId, characterId, power);
    // A uniform pick from the gameplay stream, so a seeded run draws the same heroes.
    std::vector<std::string> roster;
    if (const CharacterSystem* characters = CharacterSystem::Instance()) roster = characters->GetAllCharacterIds();
    if (roster.empty()) {
        Engine::Log::Error("ChestManager: no hero roster to draw a hero reward from");
        return RewardData(RewardSystem::CharacterRewardId, std::nullopt, power);
    }
    const int index = Engine::Random::Range(0, static_cast<int>(roster.size()));
    return RewardData(RewardSystem::CharacterRewardId, roster[static_cast<std::size_t>(index)], power);
}

std::optional<std::vector<RewardData>> ChestManager::ClaimChestRewards(const std::string& chestGuid,
                                                                       const std::vector<RewardData>& rewards) {
    ChestManagerEntity& entity = GetEntity();
    const ChestData* chest = entity.currentChests.Find(chestGuid);
    if (chest == nullptr || Engine::DateTime::UtcNow() < chest->unlockTime) return std::nullopt;
    // A copy first: callers pass the chest's own list, which goes with the chest.
    std::vector<RewardData> paid = rewards;
    const ChestType type = chest->type;
    const int notificationId = chest->notificationId;
    QuellorAnalytics::SendChestOpenEvent(static_cast<int>(type));
    if (RewardSystem* payer = RewardSystem::Instance()) payer->ClaimRewards(paid);
    else Engine::Log::Error("ChestManager: no RewardSystem to pay the chest");
    entity.currentChests.Erase(chestGuid);
    Save();
    CancelReadyNotification(notificationId);
    return paid;
}

std::vector<RewardData> ChestManager::ClaimPurchasedChestRewards(const ChestData& chestData,
                                                                 const std::vector<RewardData>& rewards) {
    QuellorAnalytics::SendChestOpenEvent(static_cast<int>(chestData.type));
    if (RewardSystem* payer = RewardSystem::Instance()) payer->ClaimRewards(rewards);
    else Engine::Log::Error("ChestManager: no RewardSystem to pay the chest");
    return rewards;
}

std::vector<std::string> ChestManager::GetOpenableChestIds() {
    std::vector<std::string> ids;
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    for (const auto& [key, chest] : GetEntity().currentChests)
        if (chest.unlockTime <= now) ids.push_back(key);
    return ids;
}

bool ChestManager::IsOpenable(const std::string& id) {
    const std::vector<std::string> ids = GetOpenableChestIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<ChestData> ChestManager::GetChestDatas() {
    std::vector<ChestData> chests;
    for (const auto& [key, chest] : GetEntity().currentChests) chests.push_back(chest);
    return chests;
}

std::vector<std::string> ChestManager::GetChestConfigIds() const {
    std::vector<std::string> ids;
    for (const RewardConfig* config : Candidates(RewardSystem::ChestRewardId))
        if (std::find(ids.begin(), ids.end(), config->Id) == ids.end()) ids.push_back(config->Id);
    return ids;
}

Engine::TimeSpan ChestManager::GetRemainingUnlockTime(const std::string& id) {
    const ChestData* chest = GetEntity().currentChests.Find(id);
    if (chest == nullptr) return Engine::TimeSpan();
    return chest->unlockTime - Engine::DateTime::UtcNow();
}

std::optional<std::string> ChestManager::GetRemainingUnlockTimeAsString(const std::string& id) {
    if (!GetEntity().currentChests.Contains(id)) return std::nullopt;
    return GetRemainingUnlockTimeAsString(GetRemainingUnlockTime(id));
}

std::string ChestManager::GetRemainingUnlockTimeAsString(Engine::TimeSpan remaining) {
    if (remaining.TotalSeconds() <= 0.0) return "Ready";
    std::string text;
    const int days = remaining.Days();
    if (days > 0) text += Engine::Format("{0}d ", days);
    if (remaining.Hours() > 0 || days > 0) text += Engine::Format("{0}h ", remaining.Hours());
    if (remaining.Minutes() > 0 || remaining.Hours() > 0 || days > 0) text += Engine::Format("{0}min ", remaining.Minutes());
    text += Engine::Format("{0}s", remaining.Seconds());
    return text;
}

void ChestManager::ModifyChestUnlockTime(const std::string& id, float percent) {
    ChestData* chest = GetEntity().currentChests.Find(id);
    if (chest == nullptr) return;
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    const double remaining = (chest->unlockTime - now).TotalSeconds();
    // Whole milliseconds: the float factor's binary error would otherwise leave 60 minutes and a
    // fraction of a millisecond where the player was promised 60 minutes.
    const double milliseconds = std::round(remaining * static_cast<double>(percent) * 1000.0);
    chest->unlockTime = now.AddMilliseconds(milliseconds);
    CancelReadyNotification(chest->notificationId);
    SetupChestReadyNotification(chest);
    Save();
}

void ChestManager::AddWaitingForAnimation(const std::string& id) { waitingChestAnimations.TryAdd(id, false); }

void ChestManager::RemoveWaitingForAnimation(const std::string& id) { waitingChestAnimations.Erase(id); }

} // namespace Quellor::Game

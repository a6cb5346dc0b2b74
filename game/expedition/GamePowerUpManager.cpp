/*
 * Draws a round's power-up offer and turns picks into stat modifiers on characters. At a round
 * start the offer is drawn into a member before the window is created, because the window reads it
 * from there. A pick is stored in the player's or the enemies' map under a key made from the
 * round, and put on the units alive at that moment. Units created later get the stored modifiers
 * through the creation event, so the two paths together cover a whole side.
 */
#include "game/expedition/GamePowerUpManager.h"

#include <algorithm>
#include <map>

#include "BaseScripts/Runtime/LevelService/ILevelService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/IRoundFlow.h"
#include "game/battle/IExpeditionSaveSystem.h"

namespace Quellor::Game {

void GamePowerUpManager::Start() {
    SingletonComponent::Start();
    Engine::ProviderSlot<IPowerUpSource>::Provide(*this, *this);
    // One handler serves both managers, since it works out the side from the character itself.
    auto created = [this](CharacterBase& character) { OnCharacterCreated(character); };
    if (EnemyManager* enemies = EnemyManager::Instance()) subscriptions += enemies->OnCharacterCreated.Subscribe(created);
    if (GameCharacterManager* players = GameCharacterManager::Instance())
        subscriptions += players->OnCharacterCreated.Subscribe(created);
    if (IRoundFlow* flow = IRoundFlow::Current()) {
        subscriptions += flow->RoundStarted().Subscribe(
            [this](int round, const RoundData& roundData) { OnRoundStart(round, roundData); });
        subscriptions += flow->RoundEnded().Subscribe(
            [this](int round, const RoundData& roundData) { OnRoundEnd(round, roundData); });
    }
}

void GamePowerUpManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    Engine::ProviderSlot<IPowerUpSource>::Withdraw(*this);
}

// Round 3 gives the stem followed by _3, so a side holds at most one pick per round and a round
// can be tested by its key alone.
std::string GamePowerUpManager::GetStatModifierKey(int round) {
    return std::string(StatModifierKey) + "_" + std::to_string(round);
}

// There is no offer at level index 0 or below, in rounds below 1, or once the player holds this
// round's key.
bool GamePowerUpManager::CanShowPowerUp(int round) const {
    const auto* levels = Tovane::BaseServices::TovaneServices::LevelService();
    if (levels == nullptr || levels->ActiveLevelIndex() <= 0) return false;
    const std::string key = GetStatModifierKey(round);
    const bool held = std::any_of(playerPowerUps.begin(), playerPowerUps.end(),
                                  [&](const auto& entry) { return entry.first == key; });
    return !held && round > 0;
}

std::vector<PowerUpData::RarityData> GamePowerUpManager::SelectThreePowerUp() {
    std::vector<PowerUpData::RarityData> offer;
    if (powerUpSettings == nullptr) return offer;
    const IRoundFlow* flow = IRoundFlow::Current();
    const std::vector<PowerUpSettings::RarityChance>& chances =
        powerUpSettings->ChancesOfRound(flow != nullptr ? flow->CurrentRound() : 0);
    // The entries are copied into local pools by rarity, so erasing a drawn one keeps it out of
    // the later draws without touching the settings.
    std::map<PowerUpData::Rarity, std::vector<PowerUpData::RarityData>> pools;
    for (const PowerUpData& data : powerUpSettings->powerUpDatas)
        for (const PowerUpData::RarityData& entry : data.rarityDatas) pools[entry.rarity].push_back(entry);
    float total = 0.0f;
    for (const auto& chance : chances) total += chance.chance;
    for (int draw = 0; draw < 3; ++draw) {
        // Weighted pick: x belongs to the first rarity whose running sum exceeds it. With chances
        // 70, 25 and 5, x = 80 passes 70 and stops at 95, the second rarity. The chances need not
        // add up to 100, as x is drawn against their own total; if they are all 0, no rarity is
        // hit and the offer stays empty.
        const float x = Engine::Random::Range(0.0f, total);
        float sum = 0.0f;
        for (const auto& chance : chances) {
            sum += chance.chance;
            if (x >= sum) continue;
            std::vector<PowerUpData::RarityData>& pool = pools[chance.rarity];
            // Nothing of this rarity left (none authored, or taken by earlier draws): the draw is skipped.
            if (!pool.empty()) {
                const int index = Engine::Random::Range(0, static_cast<int>(pool.size()));
                offer.push_back(pool[static_cast<std::size_t>(index)]);
                pool.erase(pool.begin() + index);
            }
            // A draw settles on one rarity and does not move on to another when its pool is empty,
            // so the offer can hold fewer than three entries.
            break;
        }
    }
    return offer;
}

// When the round's key is already held, neither the map nor the characters change, and the false
// result lets the caller skip the save.
bool GamePowerUpManager::AddPowerUp(PowerUpMap& map, const std::vector<CharacterBase*>& characters, int round,
                                    const StatModifier& modifier) {
    const std::string key = GetStatModifierKey(round);
    if (std::any_of(map.begin(), map.end(), [&](const auto& entry) { return entry.first == key; })) {
        Engine::Log::Warning("Power-up for round " + std::to_string(round) + " already taken; the second pick is ignored");
        return false;
    }
    map.emplace_back(key, modifier);
    for (CharacterBase* character : characters) character->AddStatModifier(key, modifier);
    return true;
}

// Without a manager the list is empty: the pick is still recorded in the map and reaches heroes as
// they are created.
static std::vector<CharacterBase*> PlayerHeroes() {
    const GameCharacterManager* players = GameCharacterManager::Instance();
    return players != nullptr ? players->LiveCharacters() : std::vector<CharacterBase*>{};
}

static std::vector<CharacterBase*> EnemyUnits() {
    const EnemyManager* enemies = EnemyManager::Instance();
    return enemies != nullptr ? enemies->LiveCharacters() : std::vector<CharacterBase*>{};
}

void GamePowerUpManager::AddPlayerPowerUp(int round, const StatModifier& statModifier) {
    if (AddPowerUp(playerPowerUps, PlayerHeroes(), round, statModifier)) IExpeditionSaveSystem::Request();
}

void GamePowerUpManager::AddPlayerPowerUp(const std::map<int, StatModifier>& statModifiers) {
    for (const auto& [round, modifier] : statModifiers) AddPowerUp(playerPowerUps, PlayerHeroes(), round, modifier);
    // One save covers the whole batch; it is requested even if every round in it was already held.
    IExpeditionSaveSystem::Request();
}

// Enemy picks go through the same path as the player's but request no save.
void GamePowerUpManager::AddEnemyPowerUp(int round, const StatModifier& statModifier) {
    AddPowerUp(enemyPowerUps, EnemyUnits(), round, statModifier);
}

void GamePowerUpManager::AddEnemyPowerUp(const std::map<int, StatModifier>& statModifiers) {
    for (const auto& [round, modifier] : statModifiers) AddPowerUp(enemyPowerUps, EnemyUnits(), round, modifier);
}

// Only fills the map: units already alive are not given these modifiers here, units created
// afterwards are. No save is requested either.
void GamePowerUpManager::SetPlayerPowerUps(const PowerUpMap& dict) {
    for (const auto& entry : dict) playerPowerUps.push_back(entry);
}

void GamePowerUpManager::OnRoundStart(int round, const RoundData&) {
    // Cleared before the check, so a round without an offer does not keep the previous round's
    // entries.
    currentOffer.clear();
    if (!CanShowPowerUp(round)) return;
    currentOffer = SelectThreePowerUp();
    // A window with nothing to pick could never be closed, and the run would stand still.
    if (currentOffer.empty()) {
        Engine::Log::Warning("No power-up to offer for round " + std::to_string(round) + "; the window stays closed");
        return;
    }
    if (auto* windows = Tovane::BaseServices::TovaneServices::WindowService())
        if (auto* window = windows->Create(PowerUpWindowId, nullptr, false)) window->Show();
}

void GamePowerUpManager::OnRoundEnd(int, const RoundData&) { ResetEnemyPowerUps(); }

void GamePowerUpManager::OnCharacterCreated(CharacterBase& character) {
    for (const auto& [key, modifier] : character.IsFriend() ? playerPowerUps : enemyPowerUps)
        character.AddStatModifier(key, modifier);
}

} // namespace Quellor::Game

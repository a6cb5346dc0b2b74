#include "game/expedition/ExpeditionSaveSystem.h"

#include <algorithm>

#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/content/CharacterData.h"
#include "game/content/ItemData.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/GameEconomyManager.h"
#include "game/expedition/GamePowerUpManager.h"
#include "game/expedition/ItemInventory.h"
#include "game/expedition/ShopUI.h"
#include "game/progression/CharacterSystem.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

GameCharacterData RecordOf(const CharacterBase& character) {
    GameCharacterData record;
    record.characterId = character.GetCharacterData() != nullptr ? character.GetCharacterData()->id : std::string();
    record.starCount = character.StarCount;
    record.coordinate = character.Coordinate();
    for (const auto& item : character.EquippedItems()) record.itemdIds.push_back(item->id);
    return record;
}

} // namespace

void ExpeditionSaveSystem::Start() {
    SingletonComponent::Start();
    Engine::ProviderSlot<IExpeditionSaveSystem>::Provide(*this, *this);
    auto* save = TovaneServices::SaveService();
    if (save == nullptr) {
        Engine::Log::Error("ExpeditionSaveSystem: no save service; the run is not saved");
        return;
    }
    save->CreateTypeData<ExpeditionEntity>(ExpeditionEntity::Key);
    save->CreateTypeData<ExpeditionHistoryEntity>(ExpeditionHistoryEntity::Key);
    expedition = save->GetTypeData<ExpeditionEntity>();
    history = save->GetTypeData<ExpeditionHistoryEntity>();
}

void ExpeditionSaveSystem::OnDestroy() {
    SingletonComponent::OnDestroy();
    Engine::ProviderSlot<IExpeditionSaveSystem>::Withdraw(*this);
}

bool ExpeditionSaveSystem::HasExpeditionData() const {
    return expedition != nullptr && !expedition->characterDatas.empty() && !expedition->isCompleted;
}

void ExpeditionSaveSystem::SaveExpeditionData() {
    saveRequestTime = Engine::Time::time();
    dirty = true;
}

void ExpeditionSaveSystem::Update() {
    // The mark, not the request's time, says a snapshot is owed: a request made in the frame of
    // a write (the same game time) or while that write is still on its way is written after it.
    if (!dirty) return;
    const float now = Engine::Time::time();
    if (now - saveRequestTime <= SaveDelay) return;
    dirty = false;
    lastSaveTime = now;
    // The save service writes the texts of one key in order, the newest last; nobody waits.
    if (_SaveExpeditionData())
        if (auto* save = TovaneServices::SaveService()) save->SetTypeDataAsync(expedition).Forget();
}

bool ExpeditionSaveSystem::_SaveExpeditionData() {
    const ExpeditionManager* run = ExpeditionManager::Instance();
    if (expedition == nullptr || run == nullptr || run->IsGameCompleted()) return false;
    ExpeditionEntity& entity = *expedition;

    entity.characterDatas.clear();
    if (const GameCharacterManager* roster = GameCharacterManager::Instance())
        for (const CharacterBase* character : roster->LiveCharacters())
            if (character->IsFriend() && !character->IsTemporary) entity.characterDatas.push_back(RecordOf(*character));

    entity.powerUps.Clear();
    if (const GamePowerUpManager* powerUps = GamePowerUpManager::Instance())
        for (const auto& [key, modifier] : powerUps->playerPowerUps)
            entity.powerUps.Set(key, StatModifier(modifier.Id, modifier.AddValue, modifier.MultValue));

    const GameEconomyManager* economy = GameEconomyManager::Instance();
    entity.health = run->PlayerHealth();
    entity.gold = economy != nullptr ? economy->currentGold : 0;
    entity.round = run->round;
    const ItemInventory* inventory = ItemInventory::Instance();
    entity.itemDatas = inventory != nullptr ? inventory->ItemIds() : std::vector<std::string>{};
    const CombatManager* combat = CombatManager::Instance();
    entity.combatResults = combat != nullptr ? combat->CombatResults() : std::vector<CombatHistory>{};
    entity.hasGainedLastRoundGold = economy != nullptr && economy->hasGainedLastRoundGold;
    entity.isCompleted = false;
    const ShopUI* shop = ShopUI::Instance();
    entity.shopDataIndex = shop != nullptr ? shop->ShopDataIndex() : 0;
    return true;
}

void ExpeditionSaveSystem::LoadExpeditionData() {
    if (expedition == nullptr) {
        Engine::Log::Warning("No expedition data found.");
        return;
    }
    const ExpeditionEntity& entity = *expedition;
    if (GamePowerUpManager* powerUps = GamePowerUpManager::Instance())
        powerUps->SetPlayerPowerUps(GamePowerUpManager::PowerUpMap(entity.powerUps.begin(), entity.powerUps.end()));

    if (GameCharacterManager* roster = GameCharacterManager::Instance()) {
        roster->ClearCharacters();
        const CharacterSystem* collection = CharacterSystem::Instance();
        for (const GameCharacterData& record : entity.characterDatas) {
            const CharacterData* data =
                collection != nullptr ? collection->GetCharacterDataById(record.characterId) : nullptr;
            if (data == nullptr || roster->CreateCharacterWithGameCharacterData(data, record, true, false) == nullptr)
                Engine::Log::Warning("Saved hero '" + record.characterId +
                                     "' cannot be made any more; the run goes on without it");
        }
    }
    if (ExpeditionManager* run = ExpeditionManager::Instance()) {
        run->SetPlayerHealth(entity.health);
        run->SetCurrentRound(entity.round - 1);
    }
    GameEconomyManager* economy = GameEconomyManager::Instance();
    if (economy != nullptr) economy->currentGold = entity.gold;
    if (CombatManager* combat = CombatManager::Instance()) combat->SetCombatResults(entity.CombatResults());
    if (economy != nullptr) economy->hasGainedLastRoundGold = entity.hasGainedLastRoundGold;
    if (ItemInventory* inventory = ItemInventory::Instance()) inventory->AddItemsById(entity.itemDatas);
    // The resumed round opens at the saved step; a negative index from a damaged save reads as 0.
    if (ShopUI* shop = ShopUI::Instance()) shop->SetShopDataIndex(std::max(0, entity.shopDataIndex));
}

void ExpeditionSaveSystem::ResetExpeditionData() {
    if (expedition == nullptr) return;
    ExpeditionEntity& entity = *expedition;
    const auto& results = entity.CombatResults();
    const int botWins = static_cast<int>(std::count_if(results.begin(), results.end(), [](const CombatHistory& h) {
        return h.combatType == CombatType::Player && h.hasWin;
    }));
    auto* save = TovaneServices::SaveService();
    if (history != nullptr) {
        history->historyDatas.push_back({entity.characterDatas, entity.health, botWins});
        while (history->historyDatas.size() > ExpeditionHistoryEntity::MaxHistoryCount)
            history->historyDatas.erase(history->historyDatas.begin());
        if (save != nullptr) save->SetTypeDataAsync(history).Forget();
    }
    entity.characterDatas.clear();
    entity.powerUps.Clear();
    entity.combatResults.emplace();
    entity.isCompleted = true;
    if (save != nullptr) save->SetTypeDataAsync(expedition).Forget();
}

} // namespace Quellor::Game

#include "game/battle/BotPlayerCreator.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/GridController.h"
#include "game/battle/IItemCatalogue.h"
#include "game/battle/IPowerUpSource.h"
#include "game/battle/PlayerNameGenerator.h"
#include "game/content/CharacterData.h"
#include "game/content/ItemData.h"
#include "game/content/StatIds.h"
#include "game/progression/CharacterSystem.h"

namespace Quellor::Game {

BotPlayerCreator::BotPlayerCreator(std::vector<std::string> usableCharacterIds_)
    : usableCharacterIds(std::move(usableCharacterIds_)) {}

BotPlayerData BotPlayerCreator::CreateBotPlayer(int targetRound, const std::vector<int>& roundGolds,
                                                const std::vector<RoundData>& roundDatas, BotDifficulty _difficulty) {
    difficulty = _difficulty;
    characters.clear();
    items.clear();
    gold = 0;
    shopDataIndex = 0;

    static const RoundData defaultRound;
    auto roundAt = [&](int r) -> const RoundData& {
        return r >= 0 && r < static_cast<int>(roundDatas.size()) ? roundDatas[static_cast<std::size_t>(r)] : defaultRound;
    };

    BotPlayerData result;
    const RoundData& target = roundAt(targetRound);
    result.playerName = !target.enemyName.empty() ? target.enemyName : PlayerNameGenerator::GetRandomPlayerName();
    if (const EnemyManager* enemies = EnemyManager::Instance()) result.playerIcon = enemies->GetRandomPlayerIcon();

    if (!target.enemyData.empty()) {
        result.characters = target.enemyData;
        for (int r = 0; r <= targetRound; ++r) SelectPowerUp(result, r);
        return result;
    }

    for (int r = 0; r <= targetRound; ++r) {
        currentRound = r;
        SelectPowerUp(result, r);
        if (!roundGolds.empty())
            gold += r < static_cast<int>(roundGolds.size()) ? roundGolds[static_cast<std::size_t>(r)] : roundGolds.back();
        roundData = roundAt(r);
        for (const ShopData& step : roundData.shopDatas) {
            shopData = step;
            ProcessShop();
            MergeCharacters();
            PlaceItems();
        }
        if (roundData.closeShopAfterShopDatas) continue;
        // Refreshing the hero shop: the first look is free, each one that bought something costs a
        // gold afterwards; a bot at 0 gold is never charged, so its gold never goes below 0.
        while (gold > 0) {
            shopData = ShopData{};
            shopData.shopType = ShopType::CharacterShop;
            shopData.itemCount = 3;
            shopData.isOneSelection = false;
            hasEnoughMoney = false;
            ProcessShop();
            if (!hasEnoughMoney) break;
            MergeCharacters();
            PlaceItems();
            if (gold > 0) gold -= 1;
        }
    }
    result.characters = characters;
    return result;
}

void BotPlayerCreator::SelectPowerUp(BotPlayerData& botPlayerData, int round) {
    IPowerUpSource* powerUps = IPowerUpSource::Current();
    if (powerUps == nullptr || !powerUps->CanShowPowerUp(round)) return;
    const std::vector<PowerUpData::RarityData> offer = powerUps->SelectThreePowerUp();
    if (offer.empty()) return;
    const int index = Engine::Random::Range(0, static_cast<int>(offer.size()));
    botPlayerData.powerUps[round] = offer[static_cast<std::size_t>(index)].modifier;
}

void BotPlayerCreator::ProcessShop() {
    switch (shopData.shopType) {
    case ShopType::ItemShop: ProcessItemShop(); break;
    case ShopType::CharacterShop: ProcessCharacterShop(); break;
    case ShopType::None: break;
    }
    ++shopDataIndex;
}

std::vector<std::string> BotPlayerCreator::GetRandomCharacters(int count) {
    if (usableCharacterIds.empty()) {
        CharacterSystem* collection = CharacterSystem::Instance();
        return collection != nullptr ? collection->GetRandomCharacters(count, false) : std::vector<std::string>{};
    }
    std::vector<std::string> offers;
    for (int i = 0; i < count; ++i)
        offers.push_back(usableCharacterIds[static_cast<std::size_t>(
            Engine::Random::Range(0, static_cast<int>(usableCharacterIds.size())))]);
    return offers;
}

const CharacterData* BotPlayerCreator::FindCharacter(const std::string& characterId) const {
    const CharacterSystem* collection = CharacterSystem::Instance();
    return collection != nullptr ? collection->GetCharacterDataById(characterId) : nullptr;
}

bool BotPlayerCreator::TryPurchase(const std::string& characterId) {
    const CharacterData* definition = FindCharacter(characterId);
    if (definition == nullptr || !IsThereAnyFreeCoordinate() || gold < definition->gold) return false;
    PurchaseCharacter(*definition);
    return true;
}

void BotPlayerCreator::ProcessCharacterShop() {
    std::vector<std::string> offers = GetRandomCharacters(shopData.itemCount);
    auto easyPass = [&] {
        for (const std::string& id : offers)
            if (TryPurchase(id) && shopData.isOneSelection) return;
    };
    if (difficulty == BotDifficulty::Easy) {
        easyPass();
        return;
    }
    if (difficulty != BotDifficulty::Medium && difficulty != BotDifficulty::Hard) return;

    // The offer that grows what the bot already has the most, earliest first on a tie.
    std::string best;
    int bestScore = -1;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const std::string& id = offers[i];
        if (std::find(offers.begin(), offers.begin() + static_cast<std::ptrdiff_t>(i), id) != offers.begin() + static_cast<std::ptrdiff_t>(i))
            continue;
        int score = 0;
        for (const GameCharacterData& owned : characters)
            if (owned.characterId == id) score += 1 << std::max(0, owned.starCount - 1);
        if (score > bestScore) {
            bestScore = score;
            best = id;
        }
    }
    if (!best.empty() && TryPurchase(best)) {
        offers.erase(std::find(offers.begin(), offers.end(), best));
        if (shopData.isOneSelection) return;
    }
    easyPass();
}

void BotPlayerCreator::PurchaseCharacter(const CharacterData& characterData) {
    hasEnoughMoney = true;
    GameCharacterData record;
    record.characterId = characterData.id;
    record.starCount = 1;
    record.coordinate = GetFreeCharacterCoordinate(characterData);
    characters.push_back(std::move(record));
    gold -= characterData.gold;
}

void BotPlayerCreator::ProcessItemShop() {
    IItemCatalogue* catalogue = IItemCatalogue::Current();
    if (catalogue == nullptr) return;
    const std::optional<std::vector<const ItemData*>> drawn = catalogue->GetRandomItem(shopData.itemCount);
    if (!drawn) return;
    const std::vector<const ItemData*>& offers = *drawn;
    if (std::none_of(offers.begin(), offers.end(), [&](const ItemData* o) { return o != nullptr && o->gold <= gold; }))
        return;
    for (CharacterRole role : GetCharacterRoleCounts())
        for (const ItemData* offer : offers)
            if (offer != nullptr && offer->bestRole == role && gold >= offer->gold) {
                PurchaseItem(*offer);
                if (shopData.isOneSelection) return;
            }
    for (const ItemData* offer : offers)
        if (offer != nullptr && gold >= offer->gold) {
            PurchaseItem(*offer);
            if (shopData.isOneSelection) return;
        }
}

void BotPlayerCreator::PurchaseItem(const ItemData& itemData) {
    hasEnoughMoney = true;
    items.push_back(&itemData);
    gold -= itemData.gold;
}

std::vector<CharacterRole> BotPlayerCreator::GetCharacterRoleCounts() const {
    std::vector<std::pair<CharacterRole, int>> counts;
    for (const GameCharacterData& record : characters) {
        const CharacterData* definition = FindCharacter(record.characterId);
        if (definition == nullptr) continue;
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& entry) { return entry.first == definition->characterRole; });
        if (it == counts.end()) counts.emplace_back(definition->characterRole, 0);
        else ++it->second;
    }
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<CharacterRole> roles;
    for (const auto& entry : counts) roles.push_back(entry.first);
    return roles;
}

void BotPlayerCreator::MergeCharacters() {
    if (characters.size() < 2) return;
    const IItemCatalogue* catalogue = IItemCatalogue::Current();
    for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
        for (std::size_t j = i + 1; j < characters.size();) {
            GameCharacterData& a = characters[i];
            const GameCharacterData& b = characters[j];
            if (a.characterId != b.characterId || a.starCount != b.starCount) {
                ++j;
                continue;
            }
            a.starCount += 1;
            for (const std::string& itemId : b.itemdIds) {
                if (static_cast<int>(a.itemdIds.size()) < GameCharacterManager::MaxItemCount) {
                    a.itemdIds.push_back(itemId);
                } else if (const ItemData* item = catalogue != nullptr ? catalogue->GetItemDataById(itemId) : nullptr) {
                    items.push_back(item);
                }
            }
            characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(j));
        }
    }
}

void BotPlayerCreator::PlaceItems() {
    for (std::size_t k = items.size(); k-- > 0;) {
        const ItemData* item = items[k];
        std::vector<GameCharacterData*> candidates = GetCharactersWithRole(item->bestRole);
        if (candidates.empty() && !item->otherRoles.empty()) candidates = GetCharactersWithRole(item->otherRoles.front());
        if (candidates.empty()) continue;
        candidates.front()->itemdIds.push_back(item->id);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

std::vector<GameCharacterData*> BotPlayerCreator::GetCharactersWithRole(CharacterRole role) {
    std::vector<GameCharacterData*> result;
    for (GameCharacterData& record : characters) {
        if (static_cast<int>(record.itemdIds.size()) >= GameCharacterManager::MaxItemCount) continue;
        const CharacterData* definition = FindCharacter(record.characterId);
        if (definition != nullptr && definition->characterRole == role) result.push_back(&record);
    }
    return result;
}

bool BotPlayerCreator::IsOccupied(Engine::Vector3Int cell) const {
    return std::any_of(characters.begin(), characters.end(),
                       [&](const GameCharacterData& record) { return record.coordinate == cell; });
}

bool BotPlayerCreator::IsThereAnyFreeCoordinate() const {
    const std::vector<Engine::Vector3Int>& cells = GridController::EnemyCellList();
    return std::any_of(cells.begin(), cells.end(), [&](Engine::Vector3Int cell) { return !IsOccupied(cell); });
}

Engine::Vector3Int BotPlayerCreator::GetFreeCharacterCoordinate(const CharacterData& data) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        const Engine::Vector3Int cell = GetRandomCharacterCoordinate(data);
        if (!IsOccupied(cell)) return cell;
    }
    for (Engine::Vector3Int cell : GridController::EnemyCellList())
        if (!IsOccupied(cell)) return cell;
    return GridController::EnemyCellList().front();
}

Engine::Vector3Int BotPlayerCreator::GetRandomCharacterCoordinate(const CharacterData& characterData) {
    const std::vector<Engine::Vector3Int>& cells = GridController::EnemyCellList();
    const int n = static_cast<int>(cells.size());
    float range = 0.0f;
    if (!characterData.statsPerLevel.empty())
        if (const Stat* stat = characterData.statsPerLevel.front().GetStatById(StatIds::Range)) range = stat->Value();
    int min = 0;
    int max = n;
    switch (characterData.characterRole) {
    case CharacterRole::PhysicalTank:
    case CharacterRole::MagicalTank: min = 0; max = 4; break;
    case CharacterRole::PhysicalDPS:
    case CharacterRole::MagicalDPS:
        if (range > 1.0f) { min = 12; max = n; } else { min = 4; max = 8; }
        break;
    case CharacterRole::PhysicalSupport:
    case CharacterRole::MagicalSupport:
        if (range > 1.0f) { min = 4; max = n; } else { min = 4; max = 8; }
        break;
    }
    return cells[static_cast<std::size_t>(Engine::Random::Range(min, max))];
}

} // namespace Quellor::Game

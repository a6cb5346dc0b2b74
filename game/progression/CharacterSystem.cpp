#include "game/progression/CharacterSystem.h"

#include <algorithm>
#include <limits>
#include <set>

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Quellor::Game {

namespace {

using Tovane::BaseServices::TovaneServices;

constexpr int UnavailablePrice = 10000;
constexpr const char* GoldCurrencyId = "gold";

// Uniform draws with repeats, or without when `isUnique`; a unique draw never asks for more ids
// than there are distinct candidates, so it always ends.
std::vector<std::string> Draw(const std::vector<std::string>& candidates, int count, bool isUnique) {
    std::vector<std::string> result;
    if (candidates.empty() || count <= 0) return result;
    std::size_t wanted = static_cast<std::size_t>(count);
    if (isUnique) wanted = std::min(wanted, std::set<std::string>(candidates.begin(), candidates.end()).size());
    const int size = static_cast<int>(candidates.size());
    while (result.size() < wanted) {
        const std::string& id = candidates[static_cast<std::size_t>(Engine::Random::Range(0, size))];
        if (isUnique && std::find(result.begin(), result.end(), id) != result.end()) continue;
        result.push_back(id);
    }
    return result;
}

// Card counts stay within 0..int max whatever a gain or a damaged save holds.
int AddCards(int cards, int amount) {
    const long long sum = static_cast<long long>(cards) + amount;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

} // namespace

void CharacterSystem::Start() {
    SingletonComponent::Start();
    if (auto* save = TovaneServices::SaveService())
        save->CreateTypeData<CharacterSystemEntity>(CharacterSystemEntity::Key);
    // A damaged save may hold levels below 1 or negative cards; read them as the nearest valid
    // value so no lookup goes out of range. The file is left as it is until the next change.
    CharacterSystemEntity& entity = GetEntity();
    for (auto& [id, level] : entity.characterLevels) {
        if (level >= 1) continue;
        Engine::Log::Warning("character_system: level " + std::to_string(level) + " of '" + id + "' read as 1");
        level = 1;
    }
    for (auto& [id, cards] : entity.characterCardCounts) {
        if (cards >= 0) continue;
        Engine::Log::Warning("character_system: card count " + std::to_string(cards) + " of '" + id + "' read as 0");
        cards = 0;
    }
    for (const CharacterData* data : startingCharacters)
        if (data != nullptr) GainCharacterCard(data->id, 0);
}

CharacterSystemEntity& CharacterSystem::GetEntity() {
    if (auto* save = TovaneServices::SaveService())
        if (auto entity = save->GetTypeData<CharacterSystemEntity>()) return *entity;
    return standIn;
}

void CharacterSystem::Save() {
    if (auto* save = TovaneServices::SaveService())
        if (auto entity = save->GetTypeData<CharacterSystemEntity>()) save->SetTypeData(entity);
}

std::vector<std::string> CharacterSystem::StartingCharacterIds() const {
    std::vector<std::string> ids;
    for (const CharacterData* data : startingCharacters)
        if (data != nullptr) ids.push_back(data->id);
    return ids;
}

bool CharacterSystem::IsInRoster(std::string_view characterId) const {
    return characterDatas != nullptr && characterDatas->FindById(characterId) != nullptr;
}

void CharacterSystem::GainCharacterCard(const std::string& characterId, int amount) {
    if (!IsInRoster(characterId)) {
        Engine::Log::Error("Character with ID " + characterId + " does not exist in CharacterDatas.");
        return;
    }
    CharacterSystemEntity& entity = GetEntity();
    if (!entity.characterLevels.Contains(characterId)) {
        entity.characterCardCounts.Set(characterId, 0);
        entity.characterLevels.Set(characterId, 1);
        const CharacterData* data = GetCharacterDataById(characterId);
        const bool isStarting =
            std::find(startingCharacters.begin(), startingCharacters.end(), data) != startingCharacters.end();
        if (!isStarting) entity.newUnlockedCharacterIds.push_back(characterId);
    }
    int& cards = entity.characterCardCounts[characterId];
    cards = AddCards(cards, amount);
    Save();
}

void CharacterSystem::GainRandomCharacterCard(int min, int max) {
    if (characterDatas == nullptr || characterDatas->Characters.empty()) return;
    const int amount = Engine::Random::Range(min, max + 1);
    const int index = Engine::Random::Range(0, static_cast<int>(characterDatas->Characters.size()));
    const std::string& id = characterDatas->Characters[static_cast<std::size_t>(index)]->id;
    CharacterSystemEntity& entity = GetEntity();
    if (entity.characterLevels.Contains(id)) {
        int& cards = entity.characterCardCounts[id];
        cards = AddCards(cards, amount);
    } else {
        entity.characterLevels.Set(id, 1);
        entity.characterCardCounts.Set(id, AddCards(0, amount));
    }
    Save();
}

void CharacterSystem::RemoveNewUnlockedCharacterId(const std::string& characterId) {
    auto& ids = GetEntity().newUnlockedCharacterIds;
    const auto it = std::find(ids.begin(), ids.end(), characterId);
    if (it == ids.end()) return;
    ids.erase(it);
    Save();
}

bool CharacterSystem::HasNewUnlockedCharacter() {
    return !GetEntity().newUnlockedCharacterIds.empty();
}

const CharacterSystem::LevelUpRequirements* CharacterSystem::RequirementsForLevel(int level) const {
    if (level < 1 || level > static_cast<int>(cardsRequiredForLevel.size())) return nullptr;
    return &cardsRequiredForLevel[static_cast<std::size_t>(level - 1)];
}

void CharacterSystem::LevelUp(const std::string& characterId) {
    CharacterSystemEntity& entity = GetEntity();
    if (!entity.characterLevels.Contains(characterId) || IsMaxlevel(characterId) || !IsInRoster(characterId)) return;
    const int level = entity.characterLevels.At(characterId);
    const LevelUpRequirements* price = RequirementsForLevel(level);
    auto* currency = TovaneServices::CurrencyService();
    if (price == nullptr || currency == nullptr) return;
    if (!currency->CanPurchase(GoldCurrencyId, price->requiredGold)) return;
    int& cards = entity.characterCardCounts[characterId];
    if (cards < price->requiredCardCount) return;
    cards -= price->requiredCardCount;
    currency->ModifyCurrency(GoldCurrencyId, -price->requiredGold, false);
    entity.characterLevels.Set(characterId, level + 1);
    Save();
}

bool CharacterSystem::IsMaxlevel(const std::string& characterId) {
    return GetCharacterLevel(characterId) >= static_cast<int>(cardsRequiredForLevel.size());
}

bool CharacterSystem::CanLevelUpCharacter(const std::string& characterId) {
    if (IsMaxlevel(characterId)) return false;
    CharacterSystemEntity& entity = GetEntity();
    const int* cards = entity.characterCardCounts.Find(characterId);
    if (cards == nullptr) return false;
    const LevelUpRequirements* price = RequirementsForLevel(GetCharacterLevel(characterId));
    auto* currency = TovaneServices::CurrencyService();
    if (price == nullptr || currency == nullptr) return false;
    return currency->CanPurchase(GoldCurrencyId, price->requiredGold) && *cards >= price->requiredCardCount;
}

bool CharacterSystem::CanLevelUpAnyCharacter() {
    for (const std::string& id : GetOwnedCharacterIds())
        if (CanLevelUpCharacter(id)) return true;
    return false;
}

int CharacterSystem::GetCharacterLevel(const std::string& characterId) {
    const int* level = GetEntity().characterLevels.Find(characterId);
    return level == nullptr ? 1 : *level;
}

int CharacterSystem::GetCardCount(const std::string& characterId) {
    const int* cards = GetEntity().characterCardCounts.Find(characterId);
    return cards == nullptr ? 0 : *cards;
}

CharacterSystem::CardProgress CharacterSystem::GetCardProgress(const std::string& characterId) {
    CardProgress progress;
    progress.isMaxLevel = IsMaxlevel(characterId);
    progress.level = GetCharacterLevel(characterId);
    if (progress.isMaxLevel) {
        progress.currentCardCount = progress.requiredCardCount = 1;
    } else {
        progress.currentCardCount = GetCardCount(characterId);
        progress.requiredCardCount = GetCardsRequiredForLevel(progress.level);
    }
    return progress;
}

std::string CharacterSystem::GetRoleIcon(const Quellor::Game::CharacterData& data) const {
    const std::string* icon = characterDatas != nullptr ? characterDatas->GetRoleIcon(data.characterRole) : nullptr;
    return icon != nullptr ? *icon : std::string();
}

int CharacterSystem::GetCardsRequiredForLevel(int index) const {
    if (index > static_cast<int>(cardsRequiredForLevel.size()) - 1) return UnavailablePrice;
    return cardsRequiredForLevel[static_cast<std::size_t>(std::max(index, 1) - 1)].requiredCardCount;
}

int CharacterSystem::GetGoldRequiredForLevel(int index) const {
    if (index > static_cast<int>(cardsRequiredForLevel.size()) - 1) return UnavailablePrice;
    return cardsRequiredForLevel[static_cast<std::size_t>(std::max(index, 1) - 1)].requiredGold;
}

const CharacterData* CharacterSystem::GetCharacterDataById(std::string_view characterId) const {
    return wholeCharacterDatas == nullptr ? nullptr : wholeCharacterDatas->FindById(characterId);
}

int CharacterSystem::GetOwnedCharacterCount() {
    return static_cast<int>(GetEntity().characterLevels.Size());
}

int CharacterSystem::GetLockedCharacterCount() {
    return GetAllCharactersCount() - GetOwnedCharacterCount();
}

std::vector<std::string> CharacterSystem::GetOwnedCharacterIds() {
    std::vector<std::string> ids;
    for (const auto& [id, level] : GetEntity().characterLevels) ids.push_back(id);
    return ids;
}

std::vector<std::string> CharacterSystem::GetAllCharacterIds() const {
    std::vector<std::string> ids;
    if (characterDatas == nullptr) return ids;
    for (const CharacterData* data : characterDatas->Characters) ids.push_back(data->id);
    return ids;
}

int CharacterSystem::GetAllCharactersCount() const {
    return characterDatas == nullptr ? 0 : static_cast<int>(characterDatas->Characters.size());
}

std::vector<std::string> CharacterSystem::GetRandomOwnedCharacters(int count) {
    return Draw(GetOwnedCharacterIds(), count, false);
}

std::vector<std::string> CharacterSystem::GetRandomCharacters(int count, bool isUnique) {
    return Draw(GetAllCharacterIds(), count, isUnique);
}

std::vector<std::string> CharacterSystem::GetRandomOwnedUniqueCharacters(int count, bool isUnique) {
    return Draw(GetOwnedCharacterIds(), count, isUnique);
}

std::vector<std::string> CharacterSystem::SortCharactersByLevel() {
    std::vector<std::string> ids = GetOwnedCharacterIds();
    std::sort(ids.begin(), ids.end(),
              [&](const std::string& a, const std::string& b) { return GetCharacterLevel(a) > GetCharacterLevel(b); });
    return ids;
}

std::vector<std::string> CharacterSystem::SortCharactersByRarity() {
    std::vector<std::string> ids = GetOwnedCharacterIds();
    auto rarity = [&](const std::string& id) {
        const CharacterData* data = GetCharacterDataById(id);
        return data == nullptr ? 0 : data->rarity;
    };
    std::sort(ids.begin(), ids.end(),
              [&](const std::string& a, const std::string& b) { return rarity(a) > rarity(b); });
    return ids;
}

} // namespace Quellor::Game

#include "game/battle/GameCharacterManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GridController.h"
#include "engine/text/Format.h"
#include "game/battle/IExpeditionSaveSystem.h"
#include "game/battle/IFloatingTexts.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "game/battle/IGoldWallet.h"
#include "game/battle/IItemCatalogue.h"
#include "game/battle/IItemInventory.h"
#include "game/battle/IRoundFlow.h"
#include "game/content/CampaignLevelData.h"
#include "game/content/CharacterData.h"
#include "game/content/ItemData.h"
#include "game/progression/CharacterSystem.h"

namespace Quellor::Game {

namespace {

constexpr int MaxStarCount = 4;

void RequestRunSave() {
    if (IExpeditionSaveSystem* save = IExpeditionSaveSystem::Current()) save->SaveExpeditionData();
}

// The catalogue item of a worn copy goes back to the run's inventory, so nothing bought is lost.
void ReturnToInventory(const ItemData& worn) {
    const IItemCatalogue* items = IItemCatalogue::Current();
    IItemInventory* inventory = IItemInventory::Current();
    if (items == nullptr || inventory == nullptr) return;
    if (const ItemData* catalogue = items->GetItemDataById(worn.id)) inventory->AddItem(catalogue);
}

} // namespace

void GameCharacterManager::Start() {
    if (IRoundFlow* run = IRoundFlow::Current())
        roundStartSubscription = run->RoundStarted().Subscribe(
            [this](int round, const RoundData& roundData) { OnRoundStart(round, roundData); });
}

CharacterBase* GameCharacterManager::CreateCharacterWithGameCharacterData(const GameCharacterData& gameCharacterData,
                                                                          bool isFriend, bool isTemporary) {
    const CharacterSystem* collection = CharacterSystem::Instance();
    const CharacterData* data =
        collection != nullptr ? collection->GetCharacterDataById(gameCharacterData.characterId) : nullptr;
    return CreateCharacterWithGameCharacterData(data, gameCharacterData, isFriend, isTemporary);
}

CharacterBase* GameCharacterManager::CreateCharacterWithGameCharacterData(const CharacterData* characterData,
                                                                          const GameCharacterData& record,
                                                                          bool isFriend, bool isTemporary) {
    if (characterData == nullptr) return nullptr;
    CharacterBase* character = Instantiate(*characterData, record.coordinate);
    if (character == nullptr) return nullptr;
    character->Init();
    character->SetCharacterStars(record.starCount);
    const CombatManager* combat = CombatManager::Instance();
    if (combat != nullptr && combat->isCombat) character->StatsInitWhileComabat();
    if (const IItemCatalogue* items = IItemCatalogue::Current())
        for (const std::string& itemId : record.itemdIds) character->AddItem(items->GetItemDataById(itemId));
    if (!isFriend) return character;

    character->SetIsFriend(true);
    OnCharacterCreated.Raise(*character);
    character->IsTemporary = isTemporary;
    Register(*character);
    return character;
}

int GameCharacterManager::CreateStartingCharacters(const CampaignLevelData& level) {
    if (!LiveCharacters().empty()) return 0;
    int created = 0;
    for (const CharacterData* data : level.startingCharacters)
        if (CreateCharacter(data) != nullptr) ++created;
    return created;
}

CharacterBase* GameCharacterManager::CreateCharacter(const CharacterData* characterData) {
    if (characterData == nullptr) return nullptr;
    const GridController* grid = GridController::Instance();
    Engine::Vector3Int cell;
    if (grid == nullptr || !grid->GetRandomGridCoordinate(cell)) return nullptr;
    CharacterBase* character = Instantiate(*characterData, cell);
    if (character == nullptr) return nullptr;
    character->Init();
    Register(*character);
    if (characterPurchaseParticle) SpawnDropParticle(character->transform().position());
    OnCharacterCreated.Raise(*character);
    RequestRunSave();
    return character;
}

CharacterBase* GameCharacterManager::Instantiate(const CharacterData& characterData, Engine::Vector3Int cell) {
    const Engine::PrefabRef prefab = Engine::Prefabs::Find(characterData.characterPrefab);
    if (!prefab) {
        Engine::Log::Warning("Unknown character template " + characterData.characterPrefab + " of character " +
                             characterData.id);
        return nullptr;
    }
    const GridController* grid = GridController::Instance();
    const Engine::Vector3 position = grid != nullptr ? grid->CellToWorld(cell) : Engine::Vector3();
    Engine::GameObject& object = prefab->Instantiate(position, Engine::Quaternion::Identity());
    CharacterBase* character = object.GetComponent<CharacterBase>();
    if (character == nullptr) {
        Engine::Log::Warning("Character template " + characterData.characterPrefab + " has no CharacterBase");
        Engine::Destroy(&object);
        return nullptr;
    }
    character->characterData = &characterData;
    character->SetCoordinate(cell);
    return character;
}

void GameCharacterManager::Register(CharacterBase& character) {
    character.OnCharacterDeath.Subscribe(*this, [this](CharacterBase& dead) { OnCharacterDied(dead); });
    character.transform().SetParent(&transform());
    characters.emplace_back(&character);
}

bool GameCharacterManager::CanMerge(const CharacterBase& character_1, const CharacterBase& targetCharacter) const {
    // A 4-star hero has no higher level: merging two would only destroy one of them.
    return character_1.GetCharacterData() != nullptr && targetCharacter.GetCharacterData() != nullptr &&
           character_1.GetCharacterData()->id == targetCharacter.GetCharacterData()->id &&
           character_1.StarCount == targetCharacter.StarCount && targetCharacter.StarCount < MaxStarCount;
}

void GameCharacterManager::MergeCharacters(CharacterBase& character_1, CharacterBase& targetCharacter) {
    targetCharacter.IncreaseCharacterStars();
    SpawnMergeParticle(targetCharacter.transform().position());
    AbilityEffects::PlaySound(mergeCharacterSound);
    const IItemCatalogue* items = IItemCatalogue::Current();
    for (const auto& item : character_1.EquippedItems()) {
        const ItemData* catalogue = items != nullptr ? items->GetItemDataById(item->id) : nullptr;
        if (catalogue == nullptr) continue;
        if (targetCharacter.CanAddItem())
            targetCharacter.AddItem(catalogue);
        else if (IItemInventory* inventory = IItemInventory::Current())
            inventory->AddItem(catalogue);
    }
    // The dragged hero's items were handed on above; none go back twice with its removal.
    while (!character_1.EquippedItems().empty()) character_1.RemoveItem(character_1.EquippedItems().front().get());
    Engine::Handle<CharacterBase> target(&targetCharacter);
    onCharacterMerge.Raise(character_1, targetCharacter);
    RemoveCharacter(character_1);
    if (target && target->StarCount > 2 && target->GetCharacterData() != nullptr)
        IFloatingTexts::ShowText(Engine::Format(MergeLevelText, target->StarCount, target->GetCharacterData()->name),
                                 Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    RequestRunSave();
}

void GameCharacterManager::SpawnMergeParticle(Engine::Vector3 position) const {
    if (mergeParticle) AbilityEffects::SpawnTimed(mergeParticle, position);
}

bool GameCharacterManager::IsThereCharactersToMerge() const { return !GetCharactersToMerge().empty(); }

std::vector<CharacterBase*> GameCharacterManager::GetCharactersToMerge() const {
    const std::vector<CharacterBase*> live = LiveCharacters();
    for (std::size_t i = 0; i < live.size(); ++i)
        for (std::size_t j = i + 1; j < live.size(); ++j)
            if (CanMerge(*live[i], *live[j])) return {live[i], live[j]};
    return {};
}

int GameCharacterManager::CalculateSellPrice(const CharacterBase& character) const {
    if (!IsCharacterOwned(character) || character.GetCharacterData() == nullptr) return 0;
    const int gold = character.GetCharacterData()->gold;
    const int stars = character.StarCount;
    return gold * (1 << (stars - 1)) - stars + 1;
}

int GameCharacterManager::SellCharacter(CharacterBase& character) {
    if (!IsCharacterOwned(character)) return 0;
    const int price = CalculateSellPrice(character);
    if (IGoldWallet* economy = IGoldWallet::Current()) economy->GainGold(price);
    RemoveCharacter(character);
    RequestRunSave();
    return price;
}

void GameCharacterManager::RemoveCharacter(CharacterBase& character) {
    auto it = std::find_if(characters.begin(), characters.end(),
                           [&character](const auto& c) { return c.Get() == &character; });
    if (it != characters.end()) characters.erase(it);
    for (const auto& item : character.EquippedItems()) ReturnToInventory(*item);
    onCharacterSold.Raise(character);
    Engine::Destroy(&character.gameObject());
}

void GameCharacterManager::ClearCharacters() {
    for (const auto& character : characters)
        if (CharacterBase* live = character.Get()) Engine::Destroy(&live->gameObject());
    characters.clear();
}

bool GameCharacterManager::IsCharacterOwned(const CharacterBase& character) const {
    return std::any_of(characters.begin(), characters.end(),
                       [&character](const auto& c) { return c.Get() == &character; });
}

void GameCharacterManager::OnCharacterDied(CharacterBase& character) {
    if (!IsCharacterOwned(character)) return;
    if (std::any_of(deadCharacters.begin(), deadCharacters.end(),
                    [&character](const auto& c) { return c.Get() == &character; }))
        return;
    deadCharacters.emplace_back(&character);
    Engine::Handle<CharacterBase> dead(&character);
    const std::vector<CharacterBase*> live = LiveCharacters();
    if (std::none_of(live.begin(), live.end(), [](const CharacterBase* c) { return c->CurrentHealth > 0.0f; }))
        OnAllCharactersDied.Raise();
    if (dead) onCharacterDied.Raise(*dead);
}

void GameCharacterManager::OnRoundStart(int, const RoundData&) { deadCharacters.clear(); }

void GameCharacterManager::SpawnDropParticle(Engine::Vector3 position) {
    auto* pool = Tovane::BaseServices::TovaneServices::PoolService();
    if (pool == nullptr || !characterPurchaseParticle) return;
    Engine::GameObject* drop = pool->Spawn(characterPurchaseParticle, position, Engine::Quaternion::Identity());
    if (drop == nullptr) return;
    const auto* particles = drop->GetComponent<Engine::ParticleSystem>();
    pool->Despawn(drop, particles != nullptr ? particles->main.duration : 0.0f);
}

} // namespace Quellor::Game

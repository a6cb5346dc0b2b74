#include "game/battle/EnemyManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/IPowerUpSource.h"
#include "game/battle/IRoundFlow.h"
#include "game/battle/MonsterManager.h"
#include "game/content/CampaignLevelData.h"
#include "game/content/ConfigDatabase.h"
#include "game/progression/CharacterSystem.h"

namespace Quellor::Game {

void EnemyManager::Start() {
    if (IRoundFlow* flow = IRoundFlow::Current()) {
        subscriptions += flow->CombatSwitched().Subscribe(
            [this](int round, const RoundData& roundData) { OnSwitchToCombat(round, roundData); });
        subscriptions += flow->RoundEnded().Subscribe(
            [this](int round, const RoundData& roundData) { OnRoundEnd(round, roundData); });
    }
    // Units already standing on the enemy half when the scene starts belong to this side.
    for (CharacterBase* character : Engine::FindObjectsOfType<CharacterBase>()) {
        if (character->IsFriend()) continue;
        const bool known = std::any_of(characters.begin(), characters.end(),
                                       [&](const Engine::Handle<CharacterBase>& c) { return c.Get() == character; });
        if (!known) characters.emplace_back(character);
    }
}

std::string EnemyManager::GetRandomPlayerIcon() const {
    if (playerIcons.empty()) return {};
    return playerIcons[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(playerIcons.size())))];
}

void EnemyManager::OnSwitchToCombat(int round, const RoundData& roundData) {
    if (!roundData.isMonsterRound) {
        const IRoundFlow* flow = IRoundFlow::Current();
        const CampaignLevelData* level = flow != nullptr ? flow->GetCurrentLevelData() : nullptr;
        std::vector<std::string> usable;
        static const std::vector<int> noGold;
        static const std::vector<RoundData> noRounds;
        if (level != nullptr)
            for (const CharacterData* hero : level->possibleEnemyHeroes)
                if (hero != nullptr) usable.push_back(hero->id);
        std::vector<RoundData> rounds = level != nullptr ? level->RoundDatas : noRounds;
        // Without a level the round being fought still decides a scripted team and the bot's name.
        if (level == nullptr && round >= 0) {
            rounds.resize(static_cast<std::size_t>(round) + 1);
            rounds.back() = roundData;
        }
        botPlayerCreator = std::make_unique<BotPlayerCreator>(std::move(usable));
        botPlayerData = std::make_unique<BotPlayerData>(botPlayerCreator->CreateBotPlayer(
            flow != nullptr ? flow->CurrentRound() : round, level != nullptr ? level->RoundGolds : noGold, rounds,
            BotPlayerCreator::BotDifficulty::Medium));
        if (IPowerUpSource* powerUps = IPowerUpSource::Current()) powerUps->AddEnemyPowerUp(botPlayerData->powerUps);
    } else {
        botPlayerData.reset();
    }
    BuildAsync().Forget(*this);
}

Engine::Task<void> EnemyManager::BuildAsync() {
    co_await Engine::Delay(PlaceDelayMilliseconds, Engine::DelayType::GameTime);
    OnBeforeCombatStart();
}

void EnemyManager::OnBeforeCombatStart() {
    const IRoundFlow* flow = IRoundFlow::Current();
    static const RoundData defaultRound;
    const RoundData& round = flow != nullptr ? flow->GetRoundData() : defaultRound;
    if (!round.isMonsterRound) {
        if (botPlayerData) CreateCharacters(botPlayerData->characters);
        return;
    }
    if (!round.enemyData.empty()) {
        CreateMonsters(round.enemyData);
        return;
    }
    const MonsterGroupData* group = round.monsterRoundGroups != nullptr ? round.monsterRoundGroups->SelectRandomMonsterGroup() : nullptr;
    if (group == nullptr) {
        Engine::Log::Warning("Monster round without enemies or a monster group to draw from: no monsters placed");
        return;
    }
    CreateMonsters(group->monsterData);
}

void EnemyManager::CreateUnit(const CharacterData* definition, const GameCharacterData& record, const char* kind) {
    if (definition == nullptr) {
        Engine::Log::Warning(std::string("Unknown enemy ") + kind + " '" + record.characterId + "' skipped");
        return;
    }
    PlaceCharacter(definition, record);
}

void EnemyManager::CreateCharacters(const std::vector<GameCharacterData>& characterDatas) {
    const CharacterSystem* collection = CharacterSystem::Instance();
    for (const GameCharacterData& record : characterDatas)
        CreateUnit(collection != nullptr ? collection->GetCharacterDataById(record.characterId) : nullptr, record, "hero");
}

void EnemyManager::CreateMonsters(const std::vector<GameCharacterData>& characterDatas) {
    const MonsterManager* monsters = MonsterManager::Instance();
    for (const GameCharacterData& record : characterDatas) {
        const CharacterData* definition = monsters != nullptr ? monsters->GetMonsterDataById(record.characterId)
                                                              : ConfigDatabase::Game().FindMonster(record.characterId);
        CreateUnit(definition, record, "monster");
    }
}

void EnemyManager::OnRoundEnd(int, const RoundData&) {
    botPlayerData.reset();
    ClearTeam();
}

int EnemyManager::PlaceTeam(const std::vector<GameCharacterData>& team) {
    GameCharacterManager* factory = GameCharacterManager::Instance();
    if (factory == nullptr) return 0;
    int placed = 0;
    for (const GameCharacterData& record : team) {
        CharacterBase* unit = factory->CreateCharacterWithGameCharacterData(record, false, false);
        if (unit == nullptr) continue;
        Register(*unit);
        ++placed;
    }
    return placed;
}

CharacterBase* EnemyManager::PlaceCharacter(const CharacterData* characterData, const GameCharacterData& record) {
    return CreateCharacterWithGameCharacterData(characterData, record, false);
}

CharacterBase* EnemyManager::CreateCharacterWithGameCharacterData(const GameCharacterData& record, bool isTemporary) {
    const CharacterSystem* collection = CharacterSystem::Instance();
    const CharacterData* data = collection != nullptr ? collection->GetCharacterDataById(record.characterId) : nullptr;
    return CreateCharacterWithGameCharacterData(data, record, isTemporary);
}

CharacterBase* EnemyManager::CreateCharacterWithGameCharacterData(const CharacterData* characterData,
                                                                  const GameCharacterData& record, bool isTemporary) {
    GameCharacterManager* factory = GameCharacterManager::Instance();
    if (factory == nullptr || characterData == nullptr) return nullptr;
    CharacterBase* unit = factory->CreateCharacterWithGameCharacterData(characterData, record, false, false);
    if (unit == nullptr) return nullptr;
    unit->IsTemporary = isTemporary;
    Register(*unit);
    return unit;
}

void EnemyManager::Register(CharacterBase& character) {
    character.transform().SetParent(&transform());
    character.SetIsFriend(false);
    character.OnCharacterDeath.Subscribe(*this, [this](CharacterBase& dead) { OnCharacterDied(dead); });
    characters.emplace_back(&character);
    // The hook of the enemy side's power-ups: they reach placed units and summons alike.
    OnCharacterCreated.Raise(character);
}

void EnemyManager::ClearTeam() {
    for (CharacterBase* unit : LiveCharacters()) Engine::Destroy(&unit->gameObject());
    characters.clear();
}

void EnemyManager::OnCharacterDied(CharacterBase& character) {
    Engine::Handle<CharacterBase> dead(&character);
    const std::vector<CharacterBase*> live = LiveCharacters();
    if (std::none_of(live.begin(), live.end(), [](const CharacterBase* c) { return c->CurrentHealth > 0.0f; }))
        OnAllCharactersDied.Raise();
    if (dead) onCharacterDied.Raise(*dead);
}

} // namespace Quellor::Game

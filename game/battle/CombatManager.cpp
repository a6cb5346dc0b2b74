#include "game/battle/CombatManager.h"

#include <algorithm>

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Time.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/DamageData.h"
#include "game/content/StatIds.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/IRoundFlow.h"
#include "game/online/QuellorAnalytics.h"

namespace Quellor::Game {

int CombatManager::WinCount() const {
    return static_cast<int>(
        std::count_if(combatResults.begin(), combatResults.end(), [](const CombatHistory& h) { return h.hasWin; }));
}

void CombatManager::Start() {
    if (EnemyManager* enemies = EnemyManager::Instance())
        enemyDiedSubscription = enemies->OnAllCharactersDied.Subscribe([this] { OnAllEnemyCharactersDied(); });
    if (GameCharacterManager* players = GameCharacterManager::Instance())
        playerDiedSubscription = players->OnAllCharactersDied.Subscribe([this] { OnAllPlayerCharactersDied(); });
    if (autoStartCombat) AutoStartAsync().Forget(*this);
}

Engine::Task<void> CombatManager::AutoStartAsync() {
    co_await Engine::Yield();
    StartCombat();
}

void CombatManager::StartCombat() { StartCombatAsync().Forget(*this); }

Engine::Task<void> CombatManager::StartCombatAsync() {
    onBeforeCombatStart.Raise();
    co_await Engine::Delay(LeadInMilliseconds, Engine::DelayType::GameTime);
    isCombat = true;
    combatTime = 0.0f;
    overtimeTicks = 0;
    onCombatStart.Raise();
    if (combatStartSound != nullptr)
        if (auto* audio = Tovane::BaseServices::TovaneServices::AudioService())
            audio->PlaySound(combatStartSound, static_cast<Engine::Transform*>(nullptr), nullptr);

    const GameCharacterManager* players = GameCharacterManager::Instance();
    const EnemyManager* enemies = EnemyManager::Instance();
    const bool noPlayers = players == nullptr || players->LiveCharacters().empty();
    // An empty enemy side would otherwise leave the fight running forever.
    const bool noEnemies = enemies == nullptr || enemies->LiveCharacters().empty();
    if (!noPlayers && !noEnemies) co_return;
    co_await Engine::Delay(EmptySideMilliseconds, Engine::DelayType::GameTime);
    if (!isCombat) co_return;
    if (noPlayers) {
        LoseLife();
        combatResults.emplace_back(CurrentRoundType(), false);
    } else {
        combatResults.emplace_back(CurrentRoundType(), true);
    }
    EndCombat();
}

CombatType CombatManager::CurrentRoundType() const {
    const IRoundFlow* expedition = IRoundFlow::Current();
    return expedition != nullptr && expedition->GetRoundData().isMonsterRound ? CombatType::Monster
                                                                               : CombatType::Player;
}

void CombatManager::LoseLife() {
    if (IRoundFlow* expedition = IRoundFlow::Current()) expedition->LoseHealth();
}

void CombatManager::OnAllPlayerCharactersDied() {
    if (!isCombat) return;
    LoseLife();
    combatResults.emplace_back(CurrentRoundType(), false);
    EndCombat();
}

void CombatManager::OnAllEnemyCharactersDied() {
    if (!isCombat) return;
    combatResults.emplace_back(CurrentRoundType(), true);
    EndCombat();
}

void CombatManager::FixedUpdate() {
    if (!isCombat) return;
    combatTime += Engine::Time::deltaTime();
    if (combatTime < OvertimeAfterSeconds + static_cast<float>(overtimeTicks)) return;
    ++overtimeTicks;
    ApplyOvertimeDamage(OvertimeShareStep * static_cast<float>(overtimeTicks));
}

void CombatManager::ApplyOvertimeDamage(float share) {
    std::vector<CharacterBase*> fighters;
    if (const GameCharacterManager* players = GameCharacterManager::Instance()) fighters = players->LiveCharacters();
    if (const EnemyManager* enemies = EnemyManager::Instance())
        for (CharacterBase* unit : enemies->LiveCharacters()) fighters.push_back(unit);
    std::vector<Engine::Handle<CharacterBase>> handles(fighters.begin(), fighters.end());
    for (const Engine::Handle<CharacterBase>& handle : handles) {
        // The last death of a side ends the fight inside TakeDamage; the rest are spared.
        if (!isCombat) return;
        CharacterBase* character = handle.Get();
        if (character == nullptr || character->IsDead()) continue;
        // Scaled up by the armour the hit is about to meet, so the share lands whatever the armour.
        const float armor = std::max(0.0f, character->StatValue(StatIds::Armor));
        DamageData damage;
        damage.type = DamageType::Physical;
        damage.amount = share * character->StatValue(StatIds::MaxHealth) * (armor + 25.0f) / 25.0f;
        character->TakeDamage(nullptr, damage);
    }
}

void CombatManager::EndCombat() {
    isCombat = false;
    combatTime = 0.0f;
    IRoundFlow* expedition = IRoundFlow::Current();
    QuellorAnalytics::SendCombatCompletedEvent(expedition != nullptr ? expedition->CurrentRound() : 0,
                                               !combatResults.empty() && combatResults.back().hasWin);
    if (expedition != nullptr) expedition->OnExpeditionEnd();
    if (combatResults.empty()) combatResults.emplace_back(CurrentRoundType(), false);
    onCombatEnd.Raise(combatResults.back().hasWin);
}

} // namespace Quellor::Game

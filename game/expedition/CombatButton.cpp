#include "game/expedition/CombatButton.h"

#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/menu/ButtonManager.h"

namespace Quellor::Game {

void CombatButton::BaseOnClick() {
    // Not the base click: that would play the click sound on top of the round's start sound.
    if (ButtonManager* manager = ButtonManager::Instance()) manager->OnButtonClicked.Raise(this);
    const ExpeditionManager* run = ExpeditionManager::Instance();
    const bool monsterRound = run != nullptr && run->GetRoundData().isMonsterRound;
    if (!monsterRound) {
        PlayClickSound();
        return;
    }
    if (monsterCombatStartSound == nullptr) return;
    if (auto* audio = Tovane::BaseServices::TovaneServices::AudioService())
        audio->PlaySound(monsterCombatStartSound, static_cast<Engine::Transform*>(nullptr), nullptr);
}

} // namespace Quellor::Game

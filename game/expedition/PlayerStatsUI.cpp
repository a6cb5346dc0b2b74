#include "game/expedition/PlayerStatsUI.h"

#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/GameEconomyManager.h"

namespace Quellor::Game {

void PlayerStatsUI::Start() {
    if (!selfInitialize) return;
    ExpeditionManager* run = ExpeditionManager::Instance();
    if (healthText && run != nullptr)
        run->onPlayerHealthChanged.Subscribe(*this, [this](int health) { UpdateHealthText(health); });
    if (goldText)
        if (GameEconomyManager* economy = GameEconomyManager::Instance())
            economy->onGoldChanged.Subscribe(*this, [this](int gold) { UpdateGoldText(gold); });
    if (run != nullptr)
        run->onRoundStart.Subscribe(*this, [this](int round, const RoundData& data) { OnRoundStart(round, data); });
}

void PlayerStatsUI::UpdateHealthText(int health) {
    if (Engine::Text* text = healthText.Get()) text->SetText(std::to_string(health));
}

void PlayerStatsUI::UpdateGoldText(int amount) {
    if (Engine::Text* text = goldText.Get()) text->SetText(std::to_string(amount));
}

void PlayerStatsUI::Setup(const std::string& name, const std::string& icon) {
    if (Engine::Text* text = playerNameText.Get()) text->SetText(name);
    if (Engine::Image* image = avatarImage.Get()) image->SetSprite(icon.empty() ? defaultAvatar : icon);
    if (Engine::GameObject* group = dataGroup.Get()) group->SetActive(false);
}

void PlayerStatsUI::OnRoundStart(int, const RoundData&) {
    if (const ExpeditionManager* run = ExpeditionManager::Instance()) UpdateHealthText(run->PlayerHealth());
}

} // namespace Quellor::Game

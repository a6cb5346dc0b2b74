#include "game/expedition/PowerUpCard.h"

#include "BaseScripts/Runtime/TovaneServices.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/IRoundFlow.h"
#include "game/battle/StatsSystem.h"
#include "game/content/StatData.h"
#include "game/expedition/GamePowerUpManager.h"
#include "game/expedition/GamePowerUpWindow.h"
#include "game/expedition/PowerUpRaritySerializer.h"
#include "game/menu/DeviceInfo.h"

namespace Quellor::Game {

namespace {

// The stat's display name; its id when the stat table does not know it, so the card never reads blank.
std::string StatName(const std::string& statId) {
    if (const StatsSystem* stats = StatsSystem::Instance())
        if (const StatData* data = stats->GetStatData(statId)) return data->name;
    return statId;
}

void SetText(const Engine::Handle<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* label = text.Get()) label->SetText(value);
}

} // namespace

void PowerUpCard::Init(const PowerUpData::RarityData& entry) {
    rarityData = entry;
    const GamePowerUpManager* manager = GamePowerUpManager::Instance();
    const PowerUpSettings* settings = manager != nullptr ? manager->GetPowerUpSettings() : nullptr;
    const Engine::Color color = settings != nullptr ? settings->ColorOf(entry.rarity) : Engine::Color::White();
    if (Engine::Image* image = background.Get()) image->SetColor(color);
    if (Engine::Image* image = ribbon.Get()) image->SetColor(color);
    if (Engine::Image* image = ribbonFrame.Get()) image->SetColor({color.r, color.g, color.b, image->color().a});
    SetText(rarityText, PowerUpRaritySerializer::SerializeRarity(entry.rarity));
    SetText(modifierText, entry.modifier.ToString());
    SetText(modifierText1, entry.modifier.ToString());
    SetText(titleText, StatName(entry.modifier.Id));
    SetText(titleText1, StatName(entry.modifier.Id));

    const float size = DeviceInfo::GetDeviceType() == DeviceInfo::QuellorDeviceType::Desktop ? 1.5f : 1.0f;
    Engine::DOTween::Kill(*this);
    transform().SetLocalScale(Engine::Vector3::Zero());
    Engine::DOScale(transform(), size, 0.5f).SetEase(Engine::Ease::OutBack).SetId(*this);
}

void PowerUpCard::BaseOnClick() {
    BaseButton::BaseOnClick();
    const IRoundFlow* flow = IRoundFlow::Current();
    if (GamePowerUpManager* manager = GamePowerUpManager::Instance(); manager != nullptr && flow != nullptr)
        manager->AddPlayerPowerUp(flow->CurrentRound(), rarityData.modifier);
    auto* windows = Tovane::BaseServices::TovaneServices::WindowService();
    Tovane::BaseServices::Windows::Window* open = nullptr;
    if (windows != nullptr && windows->IsWindowOpen(GamePowerUpWindow::WindowId, open)) open->Close();
}

void PowerUpCard::OnDisable() {
    BaseButton::OnDisable();
    Engine::DOTween::Kill(*this);
}

} // namespace Quellor::Game

/*
 * Fills one row from two sources: ShowLook fetches the icon, background and name by stat id, and
 * the Setup overloads add the value text. UpdateStat rewrites only that text, for a row whose look
 * is already right.
 */
#include "game/expedition/StatUI.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/battle/StatsSystem.h"
#include "game/content/Stat.h"
#include "game/content/StatData.h"
#include "game/content/StatModifier.h"

namespace Quellor::Game {

// The definition is looked up before any widget is touched, so a failure leaves no half-changed
// row.
bool StatUI::ShowLook(const std::string& statId) {
    const StatsSystem* stats = StatsSystem::Instance();
    const StatData* data = stats != nullptr ? stats->GetStatData(statId) : nullptr;
    if (data == nullptr) {
        Engine::Log::Error("Stat data not found for ID: " + statId);
        return false;
    }
    if (Engine::Image* image = icon.Get()) image->SetSprite(data->icon);
    if (Engine::Image* image = iconBackground.Get()) image->SetSprite(data->iconBackground);
    if (Engine::Text* text = title.Get()) text->SetText(data->name);
    return true;
}

void StatUI::Setup(const Stat& stat) {
    // Stored before the lookup, so StatId names the requested stat even when its definition is
    // missing.
    _statId = stat.Id;
    if (!ShowLook(stat.Id)) return;
    UpdateStat(stat);
}

void StatUI::Setup(const std::string& statId, float val) {
    _statId = statId;
    if (!ShowLook(statId)) return;
    if (Engine::Text* text = value.Get()) text->SetText(Engine::ToString(val));
}

void StatUI::Setup(const StatModifier& statModifier) {
    if (!ShowLook(statModifier.Id)) return;
    if (Engine::Text* text = value.Get()) text->SetText(statModifier.ToString());
}

void StatUI::UpdateStat(const Stat& stat) {
    if (Engine::Text* text = value.Get()) text->SetText(stat.ToString());
}

} // namespace Quellor::Game

/*
 * Fills a tooltip from an ability and adds a stat row for each modifier. Setup empties the view,
 * then lets Fill do the work and empties it again if that throws. The stats list records the rows
 * in use, which Clear gives back to the pool, or destroys when there is no pool.
 */
#include "game/expedition/AbilityTooltip.h"

#include <exception>
#include <string>

#include "BaseScripts/Runtime/PoolService/IPoolService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/abilities/BaseAbility.h"

namespace Quellor::Game {

namespace {

// Empty text counts as blank too, since the search then finds nothing.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

} // namespace

void AbilityTooltip::Setup(const BaseAbility* data, const CharacterBase* character) {
    // Clearing before the null check means a null ability also removes the previous rows; the
    // texts and icon are left as they were.
    Clear();
    if (data == nullptr) return;
    try {
        Fill(*data, character);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("AbilityTooltip: ") + error.what());
        // Fill may have thrown halfway, so the rows recorded up to then are returned.
        Clear();
    }
}

void AbilityTooltip::Fill(const BaseAbility& data, const CharacterBase* character) {
    if (Engine::Image* icon = iconImage.Get()) {
        const bool hasIcon = !data.Icon.empty();
        icon->SetSprite(data.Icon);
        icon->gameObject().SetActive(hasIcon);
        // The icon's frame is hidden with it, unless the parent is the tooltip itself, which would
        // hide the whole view.
        if (Engine::Transform* frame = icon->transform().parent(); frame != nullptr && frame != &transform())
            frame->gameObject().SetActive(hasIcon);
    }
    if (Engine::Text* text = title.Get()) {
        text->SetText(data.Name);
        text->gameObject().SetActive(!IsBlank(data.Name));
    }
    if (Engine::Text* text = description.Get()) {
        text->SetText(data.GetDescription());
        text->SetWordWrap(true);
        text->SetOverflowMode(Engine::TextOverflow::Overflow);
    }
    // The front() call below relies on this check for an empty list.
    if (data.CharacterStarStatModifiers.empty() || !statUI) return;
    const std::vector<StatModifier> modifiers =
        character != nullptr ? data.GetCharacterStatModifiers(*character) : data.CharacterStarStatModifiers.front().StatModifiers;
    auto* pool = Tovane::BaseServices::TovaneServices::PoolService();
    for (const StatModifier& modifier : modifiers) {
        Engine::GameObject* clone = pool != nullptr ? pool->Spawn(statUI) : &statUI->Instantiate();
        StatUI* row = clone != nullptr ? clone->GetComponent<StatUI>() : nullptr;
        if (row == nullptr) continue;
        row->transform().SetParent(&transform(), false);
        // Moving each row to the end puts the rows below the other content, in the order of the
        // modifiers.
        row->transform().SetAsLastSibling();
        row->Setup(modifier);
        stats.emplace_back(row);
    }
}

void AbilityTooltip::Clear() {
    auto* pool = Tovane::BaseServices::TovaneServices::PoolService();
    for (const Engine::Handle<StatUI>& row : stats) {
        StatUI* ui = row.Get();
        // Rows of a view being destroyed go with it.
        if (ui == nullptr || ui->gameObject().IsDestroyRequested()) continue;
        if (pool != nullptr)
            pool->Despawn(&ui->gameObject(), 0.0f);
        else
            Engine::Destroy(&ui->gameObject());
    }
    // Emptying the list makes a repeated Clear harmless, as when OnDestroy follows a failed Setup.
    stats.clear();
}

// Rows not themselves marked for destruction are given back before the view goes.
void AbilityTooltip::OnDestroy() { Clear(); }

} // namespace Quellor::Game

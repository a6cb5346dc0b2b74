/*
 * Fills one row of the board from a player's data and animates its cup count. Init copies the
 * data, then sets tint, rank, icon and name, and leaves the number to UpdateCup. The player's own
 * row takes its name and icon from the live profile instead of the copy. The pulse tweens use the
 * row as their id, which lets a new pulse or a despawn stop them.
 */
#include "game/mainmenu/LeaguePlayerUIItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/online/LeaderboardSystem.h"
#include "game/online/PlayerDataService.h"

namespace Quellor::Game {

namespace {

const Game::PlayerData* Profile() {
    const PlayerDataService* profiles = PlayerDataService::Instance();
    return profiles != nullptr ? profiles->PlayerData() : nullptr;
}

} // namespace

// Two empty optionals compare equal, so without the has_value test a player lacking an id would
// match a profile lacking one.
bool LeaguePlayerUIItem::IsOwnRow() const {
    const Game::PlayerData* profile = Profile();
    return profile != nullptr && playerData.PlayerId.has_value() && playerData.PlayerId == profile->PlayerId;
}

void LeaguePlayerUIItem::Init(int index, const Game::PlayerData& data) {
    playerData = data;
    const bool own = IsOwnRow();
    const Game::PlayerData* profile = own ? Profile() : nullptr;
    if (Engine::Image* image = background.Get()) {
        // The first three places win over the own-row colour: the player at rank 2 gets
        // secondPlaceColor, at rank 5 playerColor.
        const Engine::Color tint = index == 1   ? firstPlaceColor
                                   : index == 2 ? secondPlaceColor
                                   : index == 3 ? thirdPlaceColor
                                   : own        ? playerColor
                                                : Engine::Color::White();
        image->SetColor(tint);
    }
    if (Engine::Text* text = indexText.Get()) text->SetText(std::to_string(index));
    const Game::PlayerData& shown = profile != nullptr ? *profile : playerData;
    if (Engine::Image* icon = playerIcon.Get()) {
        const PlayerDataService* profiles = PlayerDataService::Instance();
        const PlayerIcons* icons = profiles != nullptr ? profiles->PlayerIcons : nullptr;
        // An icon id without an entry falls back to the default picture.
        const PlayerIcons::PlayerIconData* entry = icons != nullptr ? icons->GetPlayerIcon(shown.PlayerIcon) : nullptr;
        icon->SetSprite(entry != nullptr ? entry->Icon : "player_icon_default");
    }
    if (Engine::Text* name = playerName.Get()) {
        // Other players chose these names: never read them as markup.
        name->SetSupportRichText(false);
        name->SetText(shown.PlayerName.value_or(""));
    }
    UpdateCup(false);
}

// Writes the cup count, with an optional pulse of the group around it. That group is the text's
// parent.
void LeaguePlayerUIItem::UpdateCup(bool animate) {
    Engine::Text* text = playerCup.Get();
    if (animate) {
        Engine::DOTween::Kill(Engine::TweenId(this));
        if (text == nullptr || text->transform().parent() == nullptr) return;
        Engine::Transform& pulse = *text->transform().parent();
        // A pulse cut short leaves the group enlarged; starting from 1 keeps repeated calls from
        // building up.
        pulse.SetLocalScale(Engine::Vector3::One());
        // Grows to 1.2 in 0.13 s, then shrinks back in 0.22 s. The second tween needs the id too,
        // or a despawn would miss it.
        Engine::DOScale(pulse, 1.2f, 0.13f).SetEase(Engine::Ease::OutBack).SetId(Engine::TweenId(this)).OnComplete([this] {
            if (Engine::Text* t = playerCup.Get(); t != nullptr && t->transform().parent() != nullptr)
                Engine::DOScale(*t->transform().parent(), 1.0f, 0.22f)
                    .SetEase(Engine::Ease::InOutSine)
                    .SetId(Engine::TweenId(this));
        });
    }
    if (text == nullptr) return;
    int cups = playerData.PlayerCup.value_or(0);
    // With 130 cups, 12 of them just collected, the own row shows 118. The number rises as
    // CollectedCup falls and this is called again.
    if (IsOwnRow())
        if (const LeaderboardSystem* leagues = LeaderboardSystem::Instance()) cups -= leagues->CollectedCup;
    text->SetText(std::to_string(cups));
    if (auto* rect = Engine::RectTransform::Of(text->gameObject())) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// A pooled row must not go on pulsing after it has been given back.
void LeaguePlayerUIItem::OnDespawn() { Engine::DOTween::Kill(Engine::TweenId(this)); }

} // namespace Quellor::Game

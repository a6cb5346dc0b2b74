#include "game/battle/CharacterBoardView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterHealthController.h"
#include "game/content/CharacterData.h"
#include "game/menu/ValueSlider.h"

namespace Quellor::Game {

namespace {

// A world bar shows what its slider shows: hidden with it (a maximum of 0), filled as far.
void Mirror(const Engine::Handle<ValueSlider>& source, Engine::WorldBar* bar, bool shown) {
    if (bar == nullptr) return;
    const Engine::Slider* slider = source ? source->slider.Get() : nullptr;
    const bool visible = shown && slider != nullptr && slider->gameObject().activeSelf();
    if (bar->gameObject().activeSelf() != visible) bar->gameObject().SetActive(visible);
    if (visible) bar->SetFill(slider->value());
}

} // namespace

Engine::Color CharacterBoardView::MaterialColor(const std::string& material) {
    if (material == "friend_hero") return {0.25f, 0.55f, 0.95f, 1.0f};
    if (material == "enemy_hero") return {0.90f, 0.30f, 0.25f, 1.0f};
    if (material == "friend_monster") return {0.30f, 0.75f, 0.85f, 1.0f};
    if (material == "enemy_monster") return {0.65f, 0.25f, 0.55f, 1.0f};
    return {0.6f, 0.6f, 0.6f, 1.0f};
}

void CharacterBoardView::LateUpdate() {
    const CharacterBase* shown = character.Get();
    if (shown == nullptr) return;
    if (Engine::ShapeRenderer* shape = body.Get())
        if (const CharacterData* data = shown->GetCharacterData()) {
            Engine::Color color = MaterialColor(shown->IsFriend() ? data->friendMaterial : data->enemyMaterial);
            // Without a model the death animation shows nothing: the fallen are drawn dimmed.
            if (shown->IsDead()) color = {color.r * DeadShade, color.g * DeadShade, color.b * DeadShade, color.a};
            shape->color = color;
        }
    // The canvas is hidden at death and shown again at set-up; the world bars follow it.
    const Engine::Canvas* canvas = shown->characterCanvas.Get();
    const bool barsShown = canvas == nullptr || canvas->gameObject().activeInHierarchy();
    const CharacterHealthController* bars = healthController.Get();
    if (bars == nullptr) return;
    Mirror(bars->healthSlider, healthBar.Get(), barsShown);
    Mirror(bars->shieldSlider, shieldBar.Get(), barsShown);
    Mirror(bars->manaSlider, manaBar.Get(), barsShown);
    if (Engine::WorldBar* health = healthBar.Get())
        health->color = shown->IsFriend() ? bars->allyHealthColor : bars->enemyHealthColor;
    if (Engine::ShapeRenderer* marker = starMarker.Get()) {
        const int stars = bars->CurrentLevelBoundaryStarCount();
        const bool visible = barsShown && stars > 0;
        if (marker->gameObject().activeSelf() != visible) marker->gameObject().SetActive(visible);
        if (visible) {
            marker->mark = std::to_string(stars);
            marker->transform().SetPosition(shown->transform().position() + starMarkerOffset);
        }
    }
}

} // namespace Quellor::Game

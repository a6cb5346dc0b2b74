/*
 * Switches a marker between its win, lose and locked images and pops it in with a scale tween.
 */
#include "game/expedition/TrophyUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweening.h"

namespace Quellor::Game {

namespace {

void Show(Engine::Image* image, bool shown) {
    if (image != nullptr) image->gameObject().SetActive(shown);
}

} // namespace

void TrophyUI::Setup(State state) {
    // An enum can hold a number outside its list; without this check such a value would hide all
    // three images.
    if (state != State::Win && state != State::Lose && state != State::Locked) return;
    Show(winTrophy.Get(), state == State::Win);
    Show(loseTrophy.Get(), state == State::Lose);
    Show(lockedTrophy.Get(), state == State::Locked);
}

void TrophyUI::Animate(float delay) {
    // Zero scale at once keeps the marker unseen during the delay.
    transform().SetLocalScale(Engine::Vector3::Zero());
    Engine::DOScale(transform(), 1.0f, 0.3f).SetEase(Engine::Ease::OutBack).SetDelay(delay).SetId(*this);
}

void TrophyUI::SetSprite(const std::string& sprite) {
    for (Engine::Image* image : {winTrophy.Get(), loseTrophy.Get(), lockedTrophy.Get()})
        if (image != nullptr) image->SetSprite(sprite);
}

void TrophyUI::OnDestroy() { Engine::DOTween::Kill(*this); }

} // namespace Quellor::Game

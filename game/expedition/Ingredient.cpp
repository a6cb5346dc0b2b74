/*
 * Grows a pooled herb by one stage per round start, showing one visual at a time and punching its
 * scale. Spawning resets the stage and subscribes to the round flow; despawning undoes the
 * subscription and the tweens, so a copy resting in the pool does not grow.
 */
#include "game/expedition/Ingredient.h"

#include <algorithm>

#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/IRoundFlow.h"

namespace Quellor::Game {

void Ingredient::OnSpawn() {
    // A reused copy still has the stage of its last use.
    currentStateIndex = 0;
    ShowState();
    // Subscribed after a round start's raise began, the herb first grows at the next one.
    if (IRoundFlow* flow = IRoundFlow::Current())
        roundStartSubscription = flow->RoundStarted().Subscribe([this](int, const RoundData&) { OnRoundStart(); });
}

void Ingredient::OnDespawn() {
    roundStartSubscription = {};
    Engine::DOTween::Kill(Engine::TweenId(static_cast<const Engine::Object&>(*this)));
}

void Ingredient::OnDestroy() { OnDespawn(); }

void Ingredient::OnRoundStart() {
    const int last = std::max(0, static_cast<int>(growStates.size()) - 1);
    // With three stages the index runs 0, 1, 2 and then stays at 2; with none it stays at 0.
    currentStateIndex = std::min(currentStateIndex + 1, last);
    ShowState();
    Bounce();
}

void Ingredient::ShowState() {
    for (std::size_t i = 0; i < growStates.size(); ++i)
        if (Engine::GameObject* state = growStates[i].Get()) state->SetActive(static_cast<int>(i) == currentStateIndex);
}

void Ingredient::Bounce() {
    const Engine::TweenId id(static_cast<const Engine::Object&>(*this));
    Engine::DOTween::Kill(id);
    // A killed punch can leave the scale halfway, and the next one would start from there.
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    Engine::DOPunchScale(transform(), {0.0f, 0.2f, 0.0f}, 0.5f, 10, 1.0f).SetEase(Engine::Ease::InOutBounce).SetId(id);
}

} // namespace Quellor::Game

#include "game/battle/CharacterAnimationEventHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quellor::Game {

void CharacterAnimationEventHandler::Start() {
    animator = GetComponent<Engine::Animator>();
    if (!animator) Engine::Log::Error("Animator component not found on CharacterAnimationEventHandler.");
}

void CharacterAnimationEventHandler::OnAnimationEvent(const std::string& functionName) {
    if (functionName == "OnAttack") OnAttack(functionName);
}

void CharacterAnimationEventHandler::OnAttack(const std::string&) {
    if (GetMotionTime() > 0.1f) OnAttackTriggered.Raise();
}

float CharacterAnimationEventHandler::GetMotionTime() const {
    return animator ? animator->GetFloat("motion_time") : 0.0f;
}

} // namespace Quellor::Game

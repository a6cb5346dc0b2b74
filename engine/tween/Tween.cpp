#include "engine/tween/Tween.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

bool TweenHandle::IsActive() const { return core && core->Usable(); }
bool TweenHandle::IsPlaying() const { return core && core->IsPlaying(); }
bool TweenHandle::IsComplete() const { return core && core->Usable() && core->isComplete; }

void TweenHandle::Kill(bool complete) const {
    if (core) core->Kill(complete);
}
void TweenHandle::Complete() const {
    if (core) core->Complete();
}
void TweenHandle::Pause() const {
    if (core) core->Pause();
}
void TweenHandle::Play() const {
    if (core) core->Play();
}
void TweenHandle::Restart(bool includeDelay) const {
    if (core) core->Restart(includeDelay);
}
void TweenHandle::Goto(float to, bool andPlay) const {
    if (core) core->Goto(to, andPlay);
}

float TweenHandle::Elapsed(bool includeLoops) const {
    if (!core) return 0.0f;
    return static_cast<float>(includeLoops ? core->position : core->currentLocal);
}

float TweenHandle::Duration(bool includeLoops) const {
    if (!core) return 0.0f;
    if (!includeLoops) return static_cast<float>(core->duration);
    return static_cast<float>(core->loopsSetting < 0 ? core->FullDuration() : core->duration * core->loops);
}

Handle<Object> TweenHandle::Target() const { return core ? core->target : Handle<Object>(); }

Task<void> TweenHandle::AwaitCompletion() const { return core ? core->AwaitCompletion() : CompletedTask(); }

detail::TweenCore* TweenHandle::Configurable() const { return core && core->Usable() ? core.get() : nullptr; }

void TweenHandle::ApplyEase(Ease ease, float param, float period) const {
    if (auto* c = Configurable()) c->SetEase(ease, param, period);
}

void TweenHandle::ApplyEaseName(std::string_view name) const {
    auto* c = Configurable();
    if (c == nullptr) return;
    auto ease = EaseFromName(name);
    if (!ease) Log::Warning("Tween.SetEase: unknown ease '" + std::string(name) + "'; using the default ease");
    c->SetEase(ease.value_or(Ease::Unset), NAN, NAN);
}

void TweenHandle::ApplyCurve(const AnimationCurve& curve) const {
    if (auto* c = Configurable()) c->SetCurve(curve);
}

void TweenHandle::ApplyDelay(float seconds) const {
    if (auto* c = Configurable()) c->SetDelay(seconds);
}

void TweenHandle::ApplyLoops(int loops, LoopType loopType) const {
    if (auto* c = Configurable()) c->SetLoops(loops, loopType);
}

void TweenHandle::ApplyId(TweenId id) const {
    if (auto* c = Configurable()) c->id = std::move(id);
}

void TweenHandle::ApplyTarget(Handle<Object> target) const {
    if (auto* c = Configurable()) c->target = std::move(target);
}

void TweenHandle::ApplyUpdate(bool unscaled) const {
    if (auto* c = Configurable()) c->unscaled = unscaled;
}

void TweenHandle::ApplyAutoKill(bool autoKill) const {
    if (auto* c = Configurable()) c->autoKill = autoKill;
}

void TweenHandle::ApplyCallback(CallbackKind kind, std::function<void()> fn) const {
    auto* c = Configurable();
    if (c == nullptr) return;
    auto callback = detail::TweenCore::MakeCallback(std::move(fn));
    switch (kind) {
    case CallbackKind::Start: c->onStart = std::move(callback); break;
    case CallbackKind::Update: c->onUpdate = std::move(callback); break;
    case CallbackKind::StepComplete: c->onStepComplete = std::move(callback); break;
    case CallbackKind::Complete: c->onComplete = std::move(callback); break;
    case CallbackKind::Kill: c->onKill = std::move(callback); break;
    }
}

Tween& Tween::From() {
    if (auto* c = Configurable()) c->ApplyFrom(nullptr);
    return *this;
}

Tween& Tween::From(TweenValue value) {
    if (auto* c = Configurable()) c->ApplyFrom(&value);
    return *this;
}

Tween& Tween::SetRelative(bool isRelative) {
    auto* c = Configurable();
    if (c == nullptr) return *this;
    if (c->startupDone) {
        Log::Warning("Tween.SetRelative: the tween has already started");
        return *this;
    }
    c->relative = isRelative;
    return *this;
}

} // namespace Engine

#include "engine/particles/ParticleSystem.h"

#include "engine/core/DrawRegistry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
constexpr float MinimumDuration = 0.05f;
constexpr float SimulateStep = 0.02f;
} // namespace

float ParticleSystem::Duration() const { return std::max(main.duration, MinimumDuration); }

std::vector<ParticleSystem*> ParticleSystem::Descendants() const {
    std::vector<ParticleSystem*> out;
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true))
        if (ps != this) out.push_back(ps);
    return out;
}

void ParticleSystem::Play(bool withChildren) {
    if (state == State::Paused) {
        state = State::Playing;
        played = true;
    } else if (state == State::Stopped) {
        state = State::Playing;
        emitting = true;
        played = true;
        cycleTime = 0.0f;
        emitCredit = 0.0f;
    }
    if (withChildren)
        for (ParticleSystem* child : Descendants()) child->Play(false);
}

void ParticleSystem::Stop(bool withChildren, StopBehavior stopBehavior) {
    if (withChildren)
        for (ParticleSystem* child : Descendants()) child->Stop(false, stopBehavior);
    state = State::Stopped;
    emitting = false;
    if (stopBehavior == StopBehavior::StopEmittingAndClear) particles.clear();
    RunStopActionIfDone();
}

void ParticleSystem::Pause(bool withChildren) {
    if (state == State::Playing || !particles.empty()) state = State::Paused;
    if (withChildren)
        for (ParticleSystem* child : Descendants()) child->Pause(false);
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren)
        for (ParticleSystem* child : Descendants()) child->Clear(false);
    particles.clear();
    RunStopActionIfDone();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    if (withChildren)
        for (ParticleSystem* child : Descendants()) child->Simulate(t, false, restart);
    if (restart) {
        particles.clear();
        cycleTime = 0.0f;
        emitCredit = 0.0f;
        emitting = true;
        played = true;
    }
    state = State::Playing;
    float remaining = std::max(t, 0.0f);
    while (remaining > 0.0f) {
        float step = std::min(remaining, SimulateStep);
        Advance(step);
        remaining -= step;
    }
    state = State::Paused;
}

void ParticleSystem::Emit(int count) { Spawn(count); }

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles;
    return particleCount();
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int size) {
    std::size_t n = size < 0 ? in.size() : std::min(in.size(), static_cast<std::size_t>(size));
    n = std::min(n, static_cast<std::size_t>(std::max(main.maxParticles, 0)));
    particles.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
}

void ParticleSystem::OnEnable() {
    DrawRegistry::Current().Add(DrawKind::Particles, *this);
    if (main.playOnAwake) Play(true);
}

void ParticleSystem::OnDisable() { DrawRegistry::Current().Remove(DrawKind::Particles, *this); }

void ParticleSystem::Update() {
    if (state == State::Paused || (state == State::Stopped && particles.empty())) return;
    Advance(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    RunStopActionIfDone();
}

void ParticleSystem::Advance(float dt) {
    if (!(dt > 0.0f)) return;
    for (Particle& p : particles) {
        p.remainingLifetime -= dt;
        p.position += p.velocity * dt;
    }
    auto dead = [](const Particle& p) { return p.remainingLifetime <= 0.0f; };
    particles.erase(std::remove_if(particles.begin(), particles.end(), dead), particles.end());
    if (state == State::Playing && emitting) EmitOverCycle(dt);
}

void ParticleSystem::EmitOverCycle(float dt) {
    float duration = Duration();
    float remaining = dt;
    while (remaining > 0.0f && emitting) {
        float left = std::max(duration - cycleTime, 0.0f);
        bool ends = remaining >= left;
        float span = ends ? left : remaining;
        float from = cycleTime, to = ends ? duration : cycleTime + span;
        if (emission.enabled) {
            for (const Burst& b : emission.bursts)
                if (b.time >= from && b.time < to) Spawn(b.count);
            emitCredit += std::max(emission.rateOverTime, 0.0f) * span;
            int due = static_cast<int>(std::floor(emitCredit));
            emitCredit -= static_cast<float>(due);
            Spawn(due);
        }
        remaining -= span;
        if (!ends) {
            cycleTime = to;
        } else if (main.loop) {
            cycleTime = 0.0f;
        } else {
            cycleTime = duration;
            emitting = false;
        }
    }
}

void ParticleSystem::Spawn(int count) {
    int room = std::max(main.maxParticles, 0) - particleCount();
    int n = std::min(count, room);
    if (n <= 0) return;
    Vector3 origin = main.simulationSpace == SimulationSpace::World ? transform().position() : Vector3::Zero();
    for (int i = 0; i < n; ++i) {
        Particle p;
        p.position = origin;
        p.velocity = Random::Cosmetic().OnUnitSphere() * main.startSpeed;
        p.remainingLifetime = main.startLifetime;
        p.startLifetime = main.startLifetime;
        p.size = main.startSize;
        p.color = main.startColor;
        particles.push_back(p);
    }
}

void ParticleSystem::RunStopActionIfDone() {
    if (!played || state == State::Paused || emitting || !particles.empty()) return;
    played = false;
    state = State::Stopped;
    switch (main.stopAction) {
    case StopAction::None: break;
    case StopAction::Disable: gameObject().SetActive(false); break;
    case StopAction::Destroy: Engine::Destroy(&gameObject()); break;
    case StopAction::Callback: onStopped.Raise(); break;
    }
}

} // namespace Engine

#pragma once
// A particle emitter for the renderer to draw: cycles of emission (rate and bursts) and particles
// flying straight until their lifetime runs out, advanced in Update. Its randomness comes only
// from the cosmetic stream.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"

namespace Engine {

// A cycle lasts main.duration; each particle leaves the emitter at startSpeed in a random
// direction. States: stopped, playing, paused. A non-looping system stops emitting at the end of
// its cycle and stays playing until its last particle dies; Stop(StopEmitting) lets the live
// particles run out. The stop action runs when a system that was played comes to a full stop
// (not playing, not emitting, no particles), once per stop.
class ParticleSystem : public Component {
public:
    enum class SimulationSpace { Local, World };
    enum class StopBehavior { StopEmittingAndClear, StopEmitting };
    // Disable deactivates the game object; Destroy destroys it; Callback raises onStopped.
    enum class StopAction { None, Disable, Destroy, Callback };

    struct MainModule {
        float duration = 5.0f; // seconds of a cycle (at least 0.05)
        bool loop = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::White();
        int maxParticles = 1000;
        SimulationSpace simulationSpace = SimulationSpace::Local;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
        StopAction stopAction = StopAction::None;
    };

    struct Burst {
        float time = 0.0f; // seconds into the cycle
        int count = 0;
    };

    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f; // particles per second
        std::vector<Burst> bursts;
    };

    // Positions and velocities are in the simulation space: relative to the system's transform
    // for Local, world coordinates for World.
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float remainingLifetime = 0.0f;
        float startLifetime = 0.0f;
        float size = 1.0f;
        Color color = Color::White();
    };

    MainModule main;
    EmissionModule emission;
    // Raised when the stop action is Callback and the system comes to a full stop.
    Event<> onStopped;

    // Starts a stopped system from the top of its cycle, or resumes a paused one.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior stopBehavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Runs `t` seconds of simulation at once (from the top of the cycle when `restart`), in
    // steps of at most 0.02 s, and leaves the system paused.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    // Emits `count` particles now, whatever the state (up to maxParticles).
    void Emit(int count);

    bool isPlaying() const { return state == State::Playing; }
    bool isPaused() const { return state == State::Paused; }
    // Not playing or paused, and no particle left.
    bool isStopped() const { return state == State::Stopped && particles.empty(); }
    bool isEmitting() const { return state == State::Playing && emitting; }
    int particleCount() const { return static_cast<int>(particles.size()); }
    // Seconds into the current cycle.
    float time() const { return cycleTime; }

    // Copies the live particles into `out` (resized to fit) and returns their number.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles with the first `size` of `in` (all when negative), at most
    // maxParticles; those with no lifetime left go at the next update.
    void SetParticles(const std::vector<Particle>& in, int size = -1);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };

    std::vector<ParticleSystem*> Descendants() const;
    void Advance(float dt);
    void EmitOverCycle(float dt);
    void Spawn(int count);
    void RunStopActionIfDone();
    float Duration() const;

    State state = State::Stopped;
    bool emitting = false;
    bool played = false; // played since the last full stop
    float cycleTime = 0.0f;
    float emitCredit = 0.0f;
    std::vector<Particle> particles;
};

} // namespace Engine

#pragma once
// Runs every root tween of the Application at the frame's tween stage: scaled tweens by
// Time::deltaTime(), unscaled ones by Time::unscaledDeltaTime(). One per Application, made on
// first use and kept in the Application's context; when it ends its tweens end quietly.
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenId.h"

namespace Engine {

class TweenManager final : public IEngineSystem {
public:
    // The manager of Application::Current(), created and registered on first use (unless
    // `create` is false); null when no Application runs.
    static TweenManager* Instance(bool create = true);

    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Tweens made during this stage first advance at the next one.
    void OnTweenStage() override;

    const std::shared_ptr<detail::TweenContext>& Context() const { return context; }
    // Takes a new root tween; it first advances at the next tween stage.
    void Add(std::shared_ptr<detail::TweenCore> tween);

    // Root tweens whose id, or whose target, is `key` (by text for a text key). Nested tweens
    // belong to their sequence and are never matched.
    int Kill(const TweenId& key, bool complete);
    int KillAll(bool complete);
    int Complete(const TweenId& key);
    bool IsTweening(const TweenId& key, bool alsoCheckIfIsPlaying) const;
    int TotalPlayingTweens() const;

private:
    explicit TweenManager(Application& application);
    std::vector<std::shared_ptr<detail::TweenCore>> Matching(const TweenId& key) const;
    static bool Matches(const detail::TweenCore& tween, const TweenId& key);
    void Sweep();
    void Abandon();

    Application* app;
    LifetimeToken life;
    std::shared_ptr<detail::TweenContext> context;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens;
    bool updating = false;
};

} // namespace Engine

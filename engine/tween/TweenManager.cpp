#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

namespace {
std::unique_ptr<TweenManager>& Slot() {
    static std::unique_ptr<TweenManager> manager;
    return manager;
}
} // namespace

TweenManager* TweenManager::Instance(bool create) {
    auto& slot = Slot();
    Application* current = Application::Current();
    // A manager left over from an Application that is gone (or no longer current) is dropped;
    // comparing the pointer alone is not enough, as a new Application may reuse the address.
    if (slot && (!slot->context->Alive() || slot->app != current)) slot.reset();
    if (!slot && create && current != nullptr) slot.reset(new TweenManager(*current));
    return slot.get();
}

TweenManager::TweenManager(Application& application)
    : app(&application), context(std::make_shared<detail::TweenContext>()) {
    context->appLife = application.quitting.Subscribe([] {});
    app->AddSystem(this);
}

TweenManager::~TweenManager() {
    const bool appAlive = context->Alive();
    Abandon();
    if (appAlive) app->RemoveSystem(this);
}

void TweenManager::Abandon() {
    context->abandoned = true;
    for (auto& t : tweens) {
        t->active = false;
        t->Dispose();
    }
    tweens.clear();
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) { tweens.push_back(std::move(tween)); }

void TweenManager::OnTweenStage() {
    if (updating) return;
    updating = true;
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    // Only the tweens there when the stage began; the vector may grow (and move) meanwhile.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore* t = tweens[i].get();
        if (!t->active || t->nested || !t->playing || t->isComplete) continue;
        t->Advance(t->unscaled ? unscaled : scaled);
    }
    updating = false;
    Sweep();
}

void TweenManager::Sweep() {
    std::erase_if(tweens, [](const std::shared_ptr<detail::TweenCore>& t) {
        if (t->nested) return true;
        if (t->active) return false;
        t->Dispose();
        return true;
    });
}

bool TweenManager::Matches(const detail::TweenCore& tween, const TweenId& key) {
    if (key.IsEmpty()) return false;
    if (key.IsText()) return tween.id.IsText() && tween.id.Text() == key.Text();
    return tween.id.ObjectKey() == key.ObjectKey() || tween.target.RawLife().get() == key.ObjectKey();
}

std::vector<std::shared_ptr<detail::TweenCore>> TweenManager::Matching(const TweenId& key) const {
    std::vector<std::shared_ptr<detail::TweenCore>> found;
    for (const auto& t : tweens)
        if (t->active && !t->nested && Matches(*t, key)) found.push_back(t);
    return found;
}

int TweenManager::Kill(const TweenId& key, bool complete) {
    int killed = 0;
    for (auto& t : Matching(key)) {
        if (!t->active) continue; // ended by an earlier one's callback
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    auto all = tweens;
    int killed = 0;
    for (auto& t : all) {
        if (!t->active || t->nested) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::Complete(const TweenId& key) {
    int completed = 0;
    for (auto& t : Matching(key)) {
        if (!t->active || t->isComplete) continue;
        t->Complete();
        ++completed;
    }
    return completed;
}

bool TweenManager::IsTweening(const TweenId& key, bool alsoCheckIfIsPlaying) const {
    for (const auto& t : tweens)
        if (t->active && !t->nested && Matches(*t, key) && (!alsoCheckIfIsPlaying || (t->playing && !t->isComplete)))
            return true;
    return false;
}

int TweenManager::TotalPlayingTweens() const {
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(), [](const auto& t) {
        return t->active && !t->nested && t->playing && !t->isComplete;
    }));
}

} // namespace Engine

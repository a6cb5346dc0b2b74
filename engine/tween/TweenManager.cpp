#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {

namespace {
// The manager is made only on first use, so the context holds it through this slot.
struct ManagerSlot {
    static constexpr ContextSlot Slot = ContextSlot::TweenManager;
    std::unique_ptr<TweenManager> manager;
};
} // namespace

TweenManager* TweenManager::Instance(bool create) {
    Application* current = Application::Current();
    if (current == nullptr) return nullptr;
    auto& slot = current->context().Get<ManagerSlot>().manager;
    if (!slot && create) slot.reset(new TweenManager(*current));
    return slot.get();
}

TweenManager::TweenManager(Application& application)
    : app(&application), context(std::make_shared<detail::TweenContext>()) {
    context->manager = life.Watch();
    app->AddSystem(this);
}

TweenManager::~TweenManager() {
    // The manager lives in its Application's context, which ends before the Application does.
    Abandon();
    app->RemoveSystem(this);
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

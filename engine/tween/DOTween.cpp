#include "engine/tween/DOTween.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace Engine::DOTween {

template <TweenableValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         T endValue, float duration) {
    return detail::MakeValueTween<T>(nullptr, std::move(getter), std::move(setter), endValue, duration);
}

template <TweenableValue T>
Tween To(const Object& owner, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    return detail::MakeValueTween<T>(&owner, std::move(getter), std::move(setter), endValue, duration);
}

#define QUELLOR_TWEEN_TO(T)                                                                                     \
    template Tween To<T>(std::type_identity_t<std::function<T()>>, std::type_identity_t<std::function<void(T)>>, \
                         T, float);                                                                             \
    template Tween To<T>(const Object&, std::type_identity_t<std::function<T()>>,                               \
                         std::type_identity_t<std::function<void(T)>>, T, float);
QUELLOR_TWEEN_TO(float)
QUELLOR_TWEEN_TO(int)
QUELLOR_TWEEN_TO(Vector2)
QUELLOR_TWEEN_TO(Vector3)
QUELLOR_TWEEN_TO(Color)
#undef QUELLOR_TWEEN_TO

Engine::Sequence Sequence() {
    TweenManager* manager = TweenManager::Instance();
    if (manager == nullptr) {
        Log::Error("DOTween: no running Application; the tween does nothing");
        return Engine::Sequence();
    }
    auto core = std::make_shared<detail::SequenceCore>(manager->Context());
    manager->Add(core);
    return Engine::Sequence(std::move(core));
}

int Kill(const TweenId& targetOrId, bool complete) {
    TweenManager* manager = TweenManager::Instance(false);
    return manager != nullptr ? manager->Kill(targetOrId, complete) : 0;
}

int KillAll(bool complete) {
    TweenManager* manager = TweenManager::Instance(false);
    return manager != nullptr ? manager->KillAll(complete) : 0;
}

int Complete(const TweenId& targetOrId) {
    TweenManager* manager = TweenManager::Instance(false);
    return manager != nullptr ? manager->Complete(targetOrId) : 0;
}

bool IsTweening(const TweenId& targetOrId, bool alsoCheckIfIsPlaying) {
    TweenManager* manager = TweenManager::Instance(false);
    return manager != nullptr && manager->IsTweening(targetOrId, alsoCheckIfIsPlaying);
}

int TotalPlayingTweens() {
    TweenManager* manager = TweenManager::Instance(false);
    return manager != nullptr ? manager->TotalPlayingTweens() : 0;
}

} // namespace Engine::DOTween

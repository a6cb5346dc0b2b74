#pragma once
// A tween of one value read and written through a getter and a setter: the generic To() and
// every shortcut. The start value is read when the tween first renders (or at From()).
// Engine-internal: game code gets these through DOTween::To and the shortcuts.
#include <functional>
#include <memory>
#include <type_traits>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace Engine::detail {

inline float TweenAdd(float a, float b) { return a + b; }
inline int TweenAdd(int a, int b) { return a + b; }
inline Vector2 TweenAdd(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 TweenAdd(Vector3 a, Vector3 b) { return a + b; }
inline Color TweenAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

inline float TweenSub(float a, float b) { return a - b; }
inline int TweenSub(int a, int b) { return a - b; }
inline Vector2 TweenSub(Vector2 a, Vector2 b) { return a - b; }
inline Vector3 TweenSub(Vector3 a, Vector3 b) { return a - b; }
inline Color TweenSub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

inline float TweenScale(float v, float s) { return v * s; }
inline int TweenScale(int v, float s) { return Mathf::RoundToInt(static_cast<float>(v) * s); }
inline Vector2 TweenScale(Vector2 v, float s) { return v * s; }
inline Vector3 TweenScale(Vector3 v, float s) { return v * s; }
inline Color TweenScale(Color v, float s) { return {v.r * s, v.g * s, v.b * s, v.a * s}; }

template <class T>
bool ConvertTweenValue(const TweenValue& value, T& out) {
    if (const T* exact = std::get_if<T>(&value)) {
        out = *exact;
        return true;
    }
    if constexpr (std::is_same_v<T, float>) {
        if (const int* i = std::get_if<int>(&value)) {
            out = static_cast<float>(*i);
            return true;
        }
    }
    if constexpr (std::is_same_v<T, int>) {
        if (const float* f = std::get_if<float>(&value)) {
            out = Mathf::RoundToInt(*f);
            return true;
        }
    }
    return false;
}

template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Adjusts the start and the change once both are known (a rotation's shortest way round).
    using Adjust = std::function<void(T& start, T& change)>;

    ValueTween(std::shared_ptr<TweenContext> tweenContext, Getter get, Setter set, T endValue, double seconds,
               Adjust adjustValues = {})
        : TweenCore(std::move(tweenContext)), getter(std::move(get)), setter(std::move(set)),
          adjust(std::move(adjustValues)), endParam(endValue) {
        duration = std::max(0.0, seconds);
    }

    void ApplyFrom(const TweenValue* value) override {
        if (startupDone) {
            Log::Warning("Tween.From: the tween has already started");
            return;
        }
        T from{};
        if (value != nullptr && !ConvertTweenValue(*value, from)) {
            Log::Warning("Tween.From: the value does not match the tween's type");
            return;
        }
        T current{};
        if (!Read(current)) return;
        startupDone = true;
        if (value != nullptr) {
            startValue = relative ? TweenAdd(current, from) : from;
            Prepare(relative ? TweenAdd(current, endParam) : endParam);
        } else {
            startValue = relative ? TweenAdd(current, endParam) : endParam;
            Prepare(current);
        }
        Write(startValue);
    }

    void Dispose() override {
        getter = nullptr;
        setter = nullptr;
        adjust = nullptr;
        TweenCore::Dispose();
    }

protected:
    bool Startup() override {
        T current{};
        if (!Read(current)) return false;
        startValue = current;
        Prepare(relative ? TweenAdd(current, endParam) : endParam);
        return true;
    }

    bool Render(int, int loop, double local, GotoMode) override {
        float t = duration > 0 ? static_cast<float>(local / duration) : 1.0f;
        if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
        T value = TweenAdd(startValue, TweenScale(changeValue, EaseAt(t)));
        if (loopType == LoopType::Incremental && loop > 0)
            value = TweenAdd(value, TweenScale(changeValue, static_cast<float>(loop)));
        return Write(value);
    }

private:
    void Prepare(T endValue) {
        changeValue = TweenSub(endValue, startValue);
        if (adjust) adjust(startValue, changeValue);
    }

    bool Read(T& out) {
        if (!GuardsAlive()) {
            Root().targetLost = true;
            return false;
        }
        try {
            out = getter();
            return true;
        } catch (const std::exception& e) {
            LogException("Getter", e.what());
        } catch (...) {
            LogException("Getter", "unknown exception");
        }
        Root().targetLost = true;
        return false;
    }

    bool Write(T value) {
        if (!GuardsAlive()) {
            Root().targetLost = true;
            return false;
        }
        try {
            setter(value);
            return true;
        } catch (const std::exception& e) {
            LogException("Setter", e.what());
        } catch (...) {
            LogException("Setter", "unknown exception");
        }
        Root().targetLost = true;
        return false;
    }

    Getter getter;
    Setter setter;
    Adjust adjust;
    T endParam{};
    T startValue{};
    T changeValue{};
};

// Makes and registers a value tween; `owner` (may be null) is its target and is guarded: once it
// is destroyed the tween ends quietly and the getter and setter are never called again.
template <class T>
Tween MakeValueTween(const Object* owner, std::function<T()> getter, std::function<void(T)> setter, T endValue,
                     float duration, typename ValueTween<T>::Adjust adjust = {}) {
    TweenManager* manager = TweenManager::Instance();
    if (manager == nullptr) {
        Log::Error("DOTween: no running Application; the tween does nothing");
        return Tween();
    }
    if (!getter || !setter) {
        Log::Error("DOTween.To: a getter and a setter are needed; the tween does nothing");
        return Tween();
    }
    auto core = std::make_shared<ValueTween<T>>(manager->Context(), std::move(getter), std::move(setter), endValue,
                                                duration, std::move(adjust));
    if (owner != nullptr) {
        core->bound = owner->Life();
        core->target = Handle<Object>(const_cast<Object*>(owner));
    }
    manager->Add(core);
    return Tween(std::move(core));
}

} // namespace Engine::detail

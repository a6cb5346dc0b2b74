#pragma once
// What DOTween::Kill, Complete and IsTweening look tweens up by: a text id, or an object that is a
// tween's id or its target. Objects match by identity, also after they were destroyed.
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class TweenId {
public:
    TweenId() = default;
    TweenId(std::string text) : textId(std::move(text)), isText(true) {}
    TweenId(const char* text) : TweenId(std::string(text != nullptr ? text : "")) {}
    TweenId(const Object& object) : life(object.Life()) {}
    TweenId(const Object* object) : life(object != nullptr ? object->Life() : nullptr) {}
    template <class T>
    TweenId(const Handle<T>& handle) : life(handle.RawLife()) {}

    bool IsEmpty() const { return !isText && !life; }
    bool IsText() const { return isText; }
    const std::string& Text() const { return textId; }
    // The identity of an object id; null for a text id.
    const ObjectLife* ObjectKey() const { return life.get(); }

    friend bool operator==(const TweenId& a, const TweenId& b) {
        if (a.isText != b.isText) return false;
        return a.isText ? a.textId == b.textId : a.life == b.life;
    }

private:
    std::string textId;
    bool isText = false;
    // Kept so the identity cannot be reused by a later object while a tween holds it.
    std::shared_ptr<ObjectLife> life;
};

} // namespace Engine

#pragma once
// A store product's card: its picture, name and price on a background whose colour loops towards
// a highlight. A tap takes a free product at once and opens the confirmation window for the
// others. Cards come from the pool service and go back to it, so Init sets every part of the look
// and the tap state again.
#include "engine/core/Math.h"
#include "engine/tasks/Task.h"
#include "game/mainmenu/StoreData.h"
#include "game/menu/BaseButton.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Quellor::Game {

class StoreCard : public BaseButton {
public:
    // Set by the template.
    Engine::Handle<Engine::RectTransform> parent;
    Engine::Handle<Engine::Image> parentImage;
    Engine::Handle<Engine::Image> itemImage;
    Engine::Handle<Engine::Image> costIcon;
    Engine::Handle<Engine::Text> nameText;
    Engine::Handle<Engine::Text> costText;
    // Fades a card that can no longer be tapped (a bought deal), so the player sees it is taken.
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::Color highlightColor{1, 1, 1, 1};
    bool doAnim = true;

    Engine::RectTransform* rt() const { return parent.Get(); }
    const StoreData& GetStoreData() const { return data; }
    bool IsShaking() const { return shaking; }

    virtual void Init(const StoreData& storeData);
    void DoAnim();
    void BaseOnClick() override;
    // Rotates the card back and forth for a moment; a shake asked for meanwhile is ignored.
    Engine::Task<void> Shake();

protected:
    StoreData data;

private:
    bool shaking = false;
};

} // namespace Quellor::Game

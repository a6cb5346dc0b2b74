#pragma once
// Base of every popup window: the component on a window template's root object, which also
// carries a canvas group. A window is hidden when made, shows and hides with the animations of
// its configuration, passes or blocks touches through its canvas group and destroys itself when
// closed. Game windows derive from it and override Show and Close, calling the base step.
#include <any>
#include <memory>
#include <string>

#include "BaseScripts/Runtime/WindowService/WindowConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIEvent.h"

namespace Tovane::BaseServices::Windows {

class Window : public Engine::Component {
public:
    // Raised with the window: OnClose when its close begins (the window service forgets it then),
    // OnShow and OnHide when it shows or hides (at the start of the animation for Show and Hide,
    // at its end for ShowAsync and HideAsync).
    Engine::UIEvent<Window&> OnClose;
    Engine::UIEvent<Window&> OnShow;
    Engine::UIEvent<Window&> OnHide;

    Engine::CanvasGroup* CanvasGroup() const { return canvasGroup.Get(); }
    Engine::Vector3 TargetPosition() const { return targetPosition; }
    const std::string& Id() const { return id; }
    // The object the window service groups the window by; the window itself when none was given.
    const Engine::Handle<Engine::Object>& Context() const { return context; }
    const std::shared_ptr<WindowConfig>& Config() const { return config; }
    bool IsHidden() const { return isHidden; }
    bool IsClosed() const { return isClosed; }

    // Records the group, id and configuration, and the window's world position as the place the
    // swipe animations move relative to. Called by the window service right after the copy.
    void Init(const Engine::Object* windowContext, std::string windowId, std::shared_ptr<WindowConfig> windowConfig);

    // Only while hidden: plays the show animation, turns blocking on and raises OnShow.
    virtual void Show();
    // The same as Show() (through the virtual Show); the base window makes no use of `param`.
    virtual void Show(const std::any& param);
    // As Show, but blocking and OnShow wait for the end of the show animation. Nothing after the
    // wait runs when the window was destroyed meanwhile.
    virtual Engine::Task<void> ShowAsync();
    // Once only: raises OnClose, then destroys the window at once when it is hidden or has no
    // hide animation, else when its hide animation ends.
    virtual void Close();
    // As Close, the task ending when the window's object has been destroyed.
    virtual Engine::Task<void> CloseAsync();

    // Only while shown: plays the hide animation, turns blocking off and raises OnHide.
    void Hide();
    // As Hide, but the state changes and OnHide wait for the end of the hide animation.
    Engine::Task<void> HideAsync();
    // Draws the window above its sibling windows.
    void BringToFront();
    // Starts the configuration's show (hide) animation; an empty sequence, logged, without one.
    Engine::Sequence AnimateIn();
    Engine::Sequence AnimateOut();

    void Awake() override;

protected:
    Engine::Handle<Engine::Object> context;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    bool isHidden = true;
    bool isClosed = false;
    std::string id;
    std::shared_ptr<WindowConfig> config;
    Engine::Vector3 targetPosition;

private:
    Engine::Sequence Animate(const std::shared_ptr<WindowAnimation>& animation, const char* which);
    void SetBlocking(bool blocking);
    void DestroyWindowObject();
};

} // namespace Tovane::BaseServices::Windows

#include "BaseScripts/Runtime/WindowService/Window.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Tovane::BaseServices::Windows {

void Window::Awake() {
    canvasGroup = GetComponent<Engine::CanvasGroup>();
    if (!canvasGroup) Engine::Log::Error("Window '" + gameObject().name + "' has no CanvasGroup; it cannot fade or block touches");
}

void Window::Init(const Engine::Object* windowContext, std::string windowId, std::shared_ptr<WindowConfig> windowConfig) {
    context = Engine::Handle<Engine::Object>(const_cast<Engine::Object*>(windowContext));
    id = std::move(windowId);
    config = std::move(windowConfig);
    targetPosition = transform().position();
}

void Window::SetBlocking(bool blocking) {
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = blocking;
}

Engine::Sequence Window::Animate(const std::shared_ptr<WindowAnimation>& animation, const char* which) {
    if (!animation) {
        Engine::Log::Error("Window '" + id + "' has no " + which + " animation in its configuration");
        return {};
    }
    return animation->Play(*this);
}

Engine::Sequence Window::AnimateIn() { return Animate(config ? config->ShowAnimation : nullptr, "show"); }

Engine::Sequence Window::AnimateOut() { return Animate(config ? config->HideAnimation : nullptr, "hide"); }

void Window::Show() {
    if (!isHidden) return;
    isHidden = false;
    AnimateIn();
    SetBlocking(true);
    OnShow.Invoke(*this);
}

void Window::Show(const std::any&) { Show(); }

Engine::Task<void> Window::ShowAsync() {
    if (!isHidden) co_return;
    isHidden = false;
    Engine::Handle<Window> self(this);
    Engine::Sequence animation = AnimateIn();
    if (animation.IsActive()) {
        auto finished = animation.AwaitCompletion();
        co_await finished;
        if (!self) co_return;
    }
    SetBlocking(true);
    OnShow.Invoke(*this);
}

void Window::Hide() {
    if (isHidden) return;
    AnimateOut();
    SetBlocking(false);
    isHidden = true;
    OnHide.Invoke(*this);
}

Engine::Task<void> Window::HideAsync() {
    if (isHidden) co_return;
    Engine::Handle<Window> self(this);
    Engine::Sequence animation = AnimateOut();
    if (animation.IsActive()) {
        auto finished = animation.AwaitCompletion();
        co_await finished;
        if (!self) co_return;
    }
    isHidden = true;
    SetBlocking(false);
    OnHide.Invoke(*this);
}

void Window::DestroyWindowObject() {
    if (!gameObject().IsDestroyRequested()) Engine::Destroy(&gameObject());
}

void Window::Close() {
    if (isClosed) return;
    isClosed = true;
    Engine::Handle<Window> self(this);
    OnClose.Invoke(*this);
    if (!self) return;
    if (isHidden) {
        DestroyWindowObject();
        return;
    }
    Engine::Sequence animation = AnimateOut();
    // Without a hide animation nothing would ever end it, and the window would stay for good.
    if (!animation.IsActive()) {
        DestroyWindowObject();
        return;
    }
    animation.OnKill([self] {
        if (Window* window = self.Get()) window->DestroyWindowObject();
    });
}

Engine::Task<void> Window::CloseAsync() {
    if (isClosed) co_return;
    isClosed = true;
    Engine::Handle<Window> self(this);
    OnClose.Invoke(*this);
    if (!self) co_return;
    if (!isHidden) {
        Engine::Sequence animation = AnimateOut();
        if (animation.IsActive()) {
            auto finished = animation.AwaitCompletion();
            co_await finished;
            if (!self) co_return;
        }
    }
    DestroyWindowObject();
}

void Window::BringToFront() { transform().SetAsLastSibling(); }

} // namespace Tovane::BaseServices::Windows

#pragma once
// Popup windows by string id: made from the templates of the window settings under the one
// window canvas, grouped by a context object (a window made without one is its own group), and
// closed, hidden and shown singly, by group or all together. Every walk that may close windows
// works on a copy, so window handlers may open and close windows freely.
#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "BaseScripts/Runtime/WindowService/Window.h"
#include "BaseScripts/Runtime/WindowService/WindowServiceSettings.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace Engine {
class Canvas;
}

namespace Tovane::BaseServices::Windows {

class IWindowService {
public:
    using OnCreate = std::function<void(Window&)>;

    virtual ~IWindowService() = default;

    // The canvas windows are placed under; null when the open scenes had no window canvas.
    virtual Engine::Canvas* Canvas() const = 0;
    virtual WindowServiceSettings* Settings() const = 0;

    // A new hidden window from the template listed under `id` (empty: DefaultID) with that id's
    // configuration. Without allowMultiple, the windows already in the context are closed first.
    // An unknown id, a template without a Window or a missing canvas is logged and gives null,
    // with nothing registered.
    virtual Window* Create(std::string_view id, const Engine::Object* context = nullptr, bool allowMultiple = false) = 0;
    // The core creation with the template given, under DefaultID.
    virtual Window* Create(const Engine::PrefabRef& prefab, const Engine::Object* context,
                           std::shared_ptr<WindowConfig> config, bool allowMultiple) = 0;
    // The core creation: a null config means DefaultConfig, an empty id DefaultID.
    virtual Window* Create(const Engine::PrefabRef& prefab, std::string_view id, const Engine::Object* context,
                           std::shared_ptr<WindowConfig> config, bool allowMultiple) = 0;
    // As Create(id, ...), for a window class T: a template whose window is not a T is logged and
    // gives null, with nothing registered and no window left behind.
    template <class T>
    T* Create(std::string_view id, const Engine::Object* context = nullptr, bool allowMultiple = false) {
        return dynamic_cast<T*>(CreateOfClass(id, context, allowMultiple, typeid(T),
                                             [](Window& window) { return dynamic_cast<T*>(&window) != nullptr; }));
    }

    // Create, then Show(param), then `onCreate` with the window; null as Create gives it.
    virtual Window* CreateAndShow(std::string_view id, const std::any& param = {}, const Engine::Object* context = nullptr,
                                  bool allowMultiple = false, OnCreate onCreate = {}) = 0;
    virtual Window* CreateAndShow(const Engine::PrefabRef& prefab, const std::any& param, const Engine::Object* context,
                                  std::shared_ptr<WindowConfig> config, bool allowMultiple, OnCreate onCreate = {}) = 0;
    // CreateAndShow with no param, no context and no action.
    virtual void SimpleCreateAndShow(std::string_view id) = 0;

    // The window's own (virtual) Close; null does nothing.
    virtual void Close(Window* popup) = 0;
    // Closes every window of the context; nothing for a context without windows.
    virtual void Close(const Engine::Object* context) = 0;
    virtual void CloseAll() = 0;
    virtual void HideAll() = 0;
    virtual void ShowAll() = 0;
    // Shows (hides) every window of the context; nothing for a context without windows.
    virtual void Show(const Engine::Object* context) = 0;
    virtual void Hide(const Engine::Object* context) = 0;

    // True, with `window` set, when a window with that id (empty: DefaultID) is open: made and
    // not yet closing, shown or hidden. The oldest group's window comes first.
    virtual bool IsWindowOpen(std::string_view id, Window*& window) const = 0;

protected:
    virtual Window* CreateOfClass(std::string_view id, const Engine::Object* context, bool allowMultiple,
                                  const std::type_info& windowClass, const std::function<bool(Window&)>& isOfClass) = 0;
};

} // namespace Tovane::BaseServices::Windows

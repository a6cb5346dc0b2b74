#pragma once
// The window service: keeps the window canvas it found when built and the open windows grouped
// by context, in the order the groups and their windows were made.
#include <memory>
#include <vector>

#include "BaseScripts/Runtime/BaseService.h"
#include "engine/core/LifetimeToken.h"
#include "BaseScripts/Runtime/WindowService/IWindowService.h"
#include "BaseScripts/Runtime/WindowService/WindowCanvas.h"
#include "engine/ui/Canvas.h"

namespace Tovane::BaseServices::Windows {

class WindowService : public BaseService, public IWindowService {
public:
    // Without a window canvas in the open scenes it logs an error and makes no window.
    explicit WindowService(WindowServiceSettings* settings);

    Engine::Canvas* Canvas() const override { return canvas.Get(); }
    WindowServiceSettings* Settings() const override { return settings; }

    Window* Create(std::string_view id, const Engine::Object* context = nullptr, bool allowMultiple = false) override;
    Window* Create(const Engine::PrefabRef& prefab, const Engine::Object* context, std::shared_ptr<WindowConfig> config,
                   bool allowMultiple) override;
    Window* Create(const Engine::PrefabRef& prefab, std::string_view id, const Engine::Object* context,
                   std::shared_ptr<WindowConfig> config, bool allowMultiple) override;
    using IWindowService::Create;
    Window* CreateAndShow(std::string_view id, const std::any& param = {}, const Engine::Object* context = nullptr,
                          bool allowMultiple = false, OnCreate onCreate = {}) override;
    Window* CreateAndShow(const Engine::PrefabRef& prefab, const std::any& param, const Engine::Object* context,
                          std::shared_ptr<WindowConfig> config, bool allowMultiple, OnCreate onCreate = {}) override;
    void SimpleCreateAndShow(std::string_view id) override;

    void Close(Window* popup) override;
    void Close(const Engine::Object* context) override;
    void CloseAll() override;
    void HideAll() override;
    void ShowAll() override;
    void Show(const Engine::Object* context) override;
    void Hide(const Engine::Object* context) override;
    bool IsWindowOpen(std::string_view id, Window*& window) const override;

    // The OnClose handler: drops the window from its group, and the group once it is empty.
    void Remove(Window& window);

protected:
    Window* CreateOfClass(std::string_view id, const Engine::Object* context, bool allowMultiple,
                          const std::type_info& windowClass, const std::function<bool(Window&)>& isOfClass) override;

private:
    struct ContextEntry {
        // Kept so the identity cannot be reused by a later object while the group exists.
        std::shared_ptr<Engine::ObjectLife> key;
        std::vector<Engine::Handle<Window>> windows;
    };
    using WindowList = std::vector<Engine::Handle<Window>>;

    Window* CreateCore(const Engine::PrefabRef& prefab, std::string_view id, const Engine::Object* context,
                       std::shared_ptr<WindowConfig> config, bool allowMultiple, const std::type_info* windowClass,
                       const std::function<bool(Window&)>& isOfClass);
    ContextEntry* Find(const Engine::ObjectLife* key);
    const ContextEntry* Find(const Engine::ObjectLife* key) const;
    ContextEntry& Entry(const std::shared_ptr<Engine::ObjectLife>& key);
    void DropEntry(const Engine::ObjectLife* key);
    // The context's windows as they are now (empty for an unknown context).
    WindowList Copy(const Engine::ObjectLife* key) const;
    std::vector<std::shared_ptr<Engine::ObjectLife>> Contexts() const;
    // The id itself, or DefaultID for an empty one.
    std::string IdOrDefault(std::string_view id) const;

    WindowServiceSettings* settings;
    Engine::Handle<Engine::Canvas> canvas;
    std::vector<ContextEntry> windows;
    Engine::LifetimeToken life;
};

} // namespace Tovane::BaseServices::Windows

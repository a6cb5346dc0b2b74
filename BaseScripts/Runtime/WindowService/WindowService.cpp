#include "BaseScripts/Runtime/WindowService/WindowService.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Tovane::BaseServices::Windows {

namespace {
const std::shared_ptr<Engine::ObjectLife>& KeyOf(const Engine::Object& object) { return object.Life(); }
} // namespace

WindowService::WindowService(WindowServiceSettings* s) : settings(s) {
    if (WindowCanvas* marker = Engine::FindObjectOfType<WindowCanvas>(true)) {
        canvas = marker->GetComponent<Engine::Canvas>();
        if (!canvas) Engine::Log::Error("[WindowService] The WindowCanvas object has no Canvas; windows cannot be opened");
    } else {
        Engine::Log::Error("WindowService found no WindowCanvas in the open scenes; windows cannot be opened");
    }
}

std::string WindowService::IdOrDefault(std::string_view id) const {
    if (!id.empty()) return std::string(id);
    return settings != nullptr ? settings->DefaultID : std::string();
}

WindowService::ContextEntry* WindowService::Find(const Engine::ObjectLife* key) {
    for (auto& entry : windows)
        if (entry.key.get() == key) return &entry;
    return nullptr;
}

const WindowService::ContextEntry* WindowService::Find(const Engine::ObjectLife* key) const {
    for (const auto& entry : windows)
        if (entry.key.get() == key) return &entry;
    return nullptr;
}

WindowService::ContextEntry& WindowService::Entry(const std::shared_ptr<Engine::ObjectLife>& key) {
    if (ContextEntry* entry = Find(key.get())) return *entry;
    windows.push_back(ContextEntry{key, {}});
    return windows.back();
}

void WindowService::DropEntry(const Engine::ObjectLife* key) {
    windows.erase(std::remove_if(windows.begin(), windows.end(), [key](const ContextEntry& e) { return e.key.get() == key; }),
                  windows.end());
}

WindowService::WindowList WindowService::Copy(const Engine::ObjectLife* key) const {
    const ContextEntry* entry = Find(key);
    return entry != nullptr ? entry->windows : WindowList{};
}

std::vector<std::shared_ptr<Engine::ObjectLife>> WindowService::Contexts() const {
    std::vector<std::shared_ptr<Engine::ObjectLife>> keys;
    keys.reserve(windows.size());
    for (const auto& entry : windows) keys.push_back(entry.key);
    return keys;
}

Window* WindowService::Create(std::string_view id, const Engine::Object* context, bool allowMultiple) {
    return CreateOfClass(id, context, allowMultiple, typeid(Window), {});
}

Window* WindowService::CreateOfClass(std::string_view id, const Engine::Object* context, bool allowMultiple,
                                     const std::type_info& windowClass, const std::function<bool(Window&)>& isOfClass) {
    const std::string windowId = IdOrDefault(id);
    const WindowPrefabData* data = settings != nullptr ? settings->GetDataById(windowId) : nullptr;
    if (data == nullptr) {
        Engine::Log::Error("[WindowService] No window template is listed under the id '" + windowId + "'");
        return nullptr;
    }
    const Engine::PrefabRef prefab = data->Template();
    if (!prefab) {
        Engine::Log::Error("[WindowService] The template '" + data->windowName + "' of window '" + windowId +
                           "' is not registered");
        return nullptr;
    }
    return CreateCore(prefab, windowId, context, data->config, allowMultiple, &windowClass, isOfClass);
}

Window* WindowService::Create(const Engine::PrefabRef& prefab, const Engine::Object* context,
                              std::shared_ptr<WindowConfig> config, bool allowMultiple) {
    return CreateCore(prefab, {}, context, std::move(config), allowMultiple, nullptr, {});
}

Window* WindowService::Create(const Engine::PrefabRef& prefab, std::string_view id, const Engine::Object* context,
                              std::shared_ptr<WindowConfig> config, bool allowMultiple) {
    return CreateCore(prefab, id, context, std::move(config), allowMultiple, nullptr, {});
}

Window* WindowService::CreateCore(const Engine::PrefabRef& prefab, std::string_view id, const Engine::Object* context,
                                  std::shared_ptr<WindowConfig> config, bool allowMultiple,
                                  const std::type_info* windowClass, const std::function<bool(Window&)>& isOfClass) {
    const std::string windowId = IdOrDefault(id);
    if (!prefab) {
        Engine::Log::Error("[WindowService] Window '" + windowId + "' has no template");
        return nullptr;
    }
    Engine::Canvas* parent = canvas.Get();
    if (parent == nullptr) {
        Engine::Log::Error("[WindowService] Window '" + windowId + "' cannot be opened: there is no window canvas");
        return nullptr;
    }
    Engine::GameObject& copy = prefab->Instantiate(&parent->transform());
    Window* window = copy.GetComponent<Window>();
    if (window == nullptr || (isOfClass && !isOfClass(*window))) {
        const std::string wanted = windowClass != nullptr ? Engine::DemangleTypeName(windowClass->name()) : "Window";
        Engine::Log::Error("[WindowService] The template '" + prefab->Name() + "' of window '" + windowId + "' has no " +
                           wanted + (window != nullptr ? " (it is a " + window->TypeName() + ")" : ""));
        Engine::DestroyImmediate(&copy);
        return nullptr;
    }

    if (!config && settings != nullptr) config = settings->DefaultConfig;
    const Engine::Object* group = context != nullptr ? context : window;
    window->Init(group, windowId, std::move(config));
    const std::shared_ptr<Engine::ObjectLife> key = KeyOf(*group);
    Entry(key);
    if (!allowMultiple) {
        // Each close takes its window out of the list (and the emptied group away) at once.
        for (const auto& earlier : Copy(key.get()))
            if (Window* open = earlier.Get(); open != nullptr && open != window) open->Close();
    }
    Entry(key).windows.emplace_back(window);

    const Engine::LifetimeToken::Watcher service = life.Watch();
    window->OnClose.AddListener([this, service](Window& closing) {
        if (service.IsAlive()) Remove(closing);
    });
    return window;
}

void WindowService::Remove(Window& window) {
    const Engine::ObjectLife* key = window.Context().RawLife().get();
    ContextEntry* entry = Find(key);
    if (entry == nullptr) return;
    auto& list = entry->windows;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&window](const Engine::Handle<Window>& h) { return h.Get() == &window || !h; }),
               list.end());
    if (list.empty()) DropEntry(key);
}

Window* WindowService::CreateAndShow(std::string_view id, const std::any& param, const Engine::Object* context,
                                     bool allowMultiple, OnCreate onCreate) {
    Window* window = Create(id, context, allowMultiple);
    if (window == nullptr) return nullptr;
    Engine::Handle<Window> made(window);
    window->Show(param);
    if (made && onCreate) onCreate(*window);
    return made.Get();
}

Window* WindowService::CreateAndShow(const Engine::PrefabRef& prefab, const std::any& param,
                                     const Engine::Object* context, std::shared_ptr<WindowConfig> config,
                                     bool allowMultiple, OnCreate onCreate) {
    Window* window = Create(prefab, context, std::move(config), allowMultiple);
    if (window == nullptr) return nullptr;
    Engine::Handle<Window> made(window);
    window->Show(param);
    if (made && onCreate) onCreate(*window);
    return made.Get();
}

void WindowService::SimpleCreateAndShow(std::string_view id) { CreateAndShow(id); }

void WindowService::Close(Window* popup) {
    if (popup != nullptr) popup->Close();
}

void WindowService::Close(const Engine::Object* context) {
    if (context == nullptr) return;
    const Engine::ObjectLife* key = KeyOf(*context).get();
    if (Find(key) == nullptr) return;
    for (const auto& window : Copy(key))
        if (Window* w = window.Get()) w->Close();
    // A window whose close did not take it out is forgotten with its group.
    DropEntry(key);
}

void WindowService::CloseAll() {
    for (const auto& key : Contexts()) {
        for (const auto& window : Copy(key.get()))
            if (Window* w = window.Get()) w->Close();
        DropEntry(key.get());
    }
}

void WindowService::HideAll() {
    for (const auto& key : Contexts())
        for (const auto& window : Copy(key.get()))
            if (Window* w = window.Get()) w->Hide();
}

void WindowService::ShowAll() {
    for (const auto& key : Contexts())
        for (const auto& window : Copy(key.get()))
            if (Window* w = window.Get()) w->Show();
}

void WindowService::Show(const Engine::Object* context) {
    if (context == nullptr) return;
    for (const auto& window : Copy(KeyOf(*context).get()))
        if (Window* w = window.Get()) w->Show();
}

void WindowService::Hide(const Engine::Object* context) {
    if (context == nullptr) return;
    for (const auto& window : Copy(KeyOf(*context).get()))
        if (Window* w = window.Get()) w->Hide();
}

bool WindowService::IsWindowOpen(std::string_view id, Window*& window) const {
    const std::string wanted = IdOrDefault(id);
    for (const auto& entry : windows)
        for (const auto& handle : entry.windows)
            if (Window* w = handle.Get(); w != nullptr && !w->IsClosed() && w->Id() == wanted) {
                window = w;
                return true;
            }
    window = nullptr;
    return false;
}

} // namespace Tovane::BaseServices::Windows

#include "engine/camera/CameraSystem.h"

#include <algorithm>
#include <exception>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {
template <class T>
void AddUnique(std::vector<Handle<T>>& list, T& item) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Handle<T>& h) { return !h || h == &item; }), list.end());
    list.emplace_back(&item);
}

template <class T>
void RemoveItem(std::vector<Handle<T>>& list, T& item) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Handle<T>& h) { return !h || h == &item; }), list.end());
}
} // namespace

CameraSystem& CameraSystem::Instance() { return EngineContext::Current().Get<CameraSystem>(); }

void CameraSystem::EnsureRegistered() {
    if (Application* app = Application::Current()) app->AddSystem(&Instance());
}

void CameraSystem::Add(VirtualCamera& camera) { AddUnique(Instance().cameras, camera); }
void CameraSystem::Remove(VirtualCamera& camera) { RemoveItem(Instance().cameras, camera); }
void CameraSystem::Add(TargetGroup& group) { AddUnique(Instance().groups, group); }
void CameraSystem::Remove(TargetGroup& group) { RemoveItem(Instance().groups, group); }
void CameraSystem::Add(CameraBrain& brain) { AddUnique(Instance().brains, brain); }
void CameraSystem::Remove(CameraBrain& brain) { RemoveItem(Instance().brains, brain); }

Handle<VirtualCamera> CameraSystem::PickLiveCamera() {
    VirtualCamera* best = nullptr;
    for (const auto& h : Instance().cameras) {
        VirtualCamera* c = h.Get();
        if (c == nullptr || !c->isActiveAndEnabled()) continue;
        if (best == nullptr || c->Priority > best->Priority ||
            (c->Priority == best->Priority && c->ActivationOrder() > best->ActivationOrder()))
            best = c;
    }
    return Handle<VirtualCamera>(best);
}

void CameraSystem::OnLateStage() {
    // Copies: a handler of the activation event may enable or disable cameras and groups.
    auto groupList = groups;
    for (const auto& h : groupList)
        if (TargetGroup* g = h.Get(); g != nullptr && g->isActiveAndEnabled()) g->DoUpdate();
    auto brainList = brains;
    for (const auto& h : brainList) {
        CameraBrain* b = h.Get();
        if (b == nullptr || !b->isActiveAndEnabled()) continue;
        try {
            b->UpdateBrain();
        } catch (const std::exception& e) {
            Log::Error("Exception in CameraBrain.OnLateStage on '" + b->gameObject().name + "': " + e.what());
        }
    }
}

} // namespace Engine

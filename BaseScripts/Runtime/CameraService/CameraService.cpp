#include "BaseScripts/Runtime/CameraService/CameraService.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tasks/Awaitables.h"

namespace Tovane::BaseServices::CameraServices {

namespace {

// Leaves the noise stage quiet however the shake ends.
struct NoiseReset {
    Engine::Handle<Engine::VirtualCamera> camera;
    ~NoiseReset() {
        if (Engine::VirtualCamera* vcam = camera.Get()) {
            vcam->noiseProfile.reset();
            vcam->AmplitudeGain = 0;
            vcam->FrequencyGain = 0;
        }
    }
};

} // namespace

CameraService::CameraService(CameraServiceSettings* settings, Engine::Component* owner)
    : _settings(settings), routineOwner(owner) {}

void CameraService::Run(Engine::Task<void> routine) const {
    if (const Engine::Component* owner = routineOwner.Get()) routine.Forget(*owner);
    else routine.Forget();
}

CameraService::~CameraService() {
    if (shakeCancellationTokenSource) shakeCancellationTokenSource->Cancel();
    if (switchCancellationTokenSource) switchCancellationTokenSource->Cancel();
}

void CameraService::InitializeCameras(Engine::Camera* camera, const CameraObjectMap& cameras, std::string_view defaultCamera) {
    virtualCameras.Clear();
    brainSubscription = {};
    for (const auto& [name, object] : cameras) {
        Engine::VirtualCamera* vcam = object != nullptr ? object->GetComponent<Engine::VirtualCamera>() : nullptr;
        if (vcam == nullptr) {
            Engine::Log::Error("[CameraService] Camera '" + name + "' has no VirtualCamera; it is not registered");
            continue;
        }
        virtualCameras.Set(name, vcam);
        if (!defaultCamera.empty()) {
            object->SetActive(name == defaultCamera);
            if (name == defaultCamera) activeCameraKey = name;
        }
    }
    mainCamera = camera;
    brain = camera != nullptr ? camera->GetComponent<Engine::CameraBrain>() : nullptr;
    if (!brain) {
        Engine::Log::Error("[CameraService] The main camera has no CameraBrain; camera switches cannot finish");
        return;
    }
    brainSubscription = brain->CameraActivatedEvent.Subscribe(
        [this](Engine::Handle<Engine::VirtualCamera> live, Engine::Handle<Engine::VirtualCamera> previous) {
            OnCameraActivated(live, previous);
        });
}

void CameraService::OnCameraActivated(Engine::Handle<Engine::VirtualCamera> liveCamera, Engine::Handle<Engine::VirtualCamera>) {
    activeVirtualCamera = liveCamera;
}

void CameraService::Tick() {
    if (Engine::CameraBrain* b = brain.Get())
        b->updateMode = Engine::Time::timeScale() == 0 ? Engine::BrainUpdateMethod::LateUpdate : Engine::BrainUpdateMethod::SmartUpdate;
}

Engine::Task<void> CameraService::SwitchCamera(std::string targetCamera, bool stopShake) {
    if (stopShake && shakeCancellationTokenSource && !shakeCancellationTokenSource->IsCancellationRequested())
        shakeCancellationTokenSource->Cancel();
    const Engine::Handle<Engine::VirtualCamera>* registered = virtualCameras.Find(targetCamera);
    // Refused before anything changes: deactivating every camera for a typo would leave no view.
    if (registered == nullptr || !*registered || !brain) {
        const std::string why = registered == nullptr ? "is not registered"
                                : !*registered        ? "was destroyed"
                                                      : "cannot be waited for without a CameraBrain";
        Engine::Log::Error("[CameraService] SwitchCamera: the camera '" + targetCamera + "' " + why);
        throw std::out_of_range("The camera '" + targetCamera + "' " + why + ".");
    }
    const Engine::Handle<Engine::VirtualCamera> target = *registered;
    for (const auto& [name, vcam] : virtualCameras)
        if (Engine::VirtualCamera* cam = vcam.Get()) cam->gameObject().SetActive(name == targetCamera);

    if (switchCancellationTokenSource) switchCancellationTokenSource->Cancel();
    switchCancellationTokenSource = std::make_shared<Engine::CancellationTokenSource>();
    const Engine::CancellationToken token = switchCancellationTokenSource->Token();
    const auto watch = life.Watch();
    bool waited = false;
    auto isLive = [this, &target] {
        const Engine::CameraBrain* b = brain.Get();
        return activeVirtualCamera == target || (b != nullptr && b->ActiveVirtualCamera() == target);
    };
    while (!isLive()) {
        auto frame = Engine::NextFrame(token);
        co_await frame;
        if (!watch.IsAlive()) co_return;
        waited = true;
    }
    while (brain && brain->IsBlending()) {
        auto frame = Engine::NextFrame(token);
        co_await frame;
        if (!watch.IsAlive()) co_return;
        waited = true;
    }
    activeCameraKey = targetCamera;
    if (!waited) {
        auto endOfFrame = Engine::WaitForEndOfFrame(token);
        co_await endOfFrame;
    }
}

void CameraService::ShakeCamera(float duration, float intensity, float freaquency, bool fadeOut) {
    Run(ShakeRoutine(duration, intensity, freaquency, fadeOut));
}

Engine::Task<void> CameraService::ShakeRoutine(float duration, float intensity, float freaquency, bool fadeOut) {
    if (shakeCancellationTokenSource) shakeCancellationTokenSource->Cancel();
    const unsigned request = ++shakeRequests;
    const auto watch = life.Watch();
    auto frame = Engine::NextFrame();
    co_await frame;
    if (!watch.IsAlive() || request != shakeRequests) co_return;
    shakeCancellationTokenSource = std::make_shared<Engine::CancellationTokenSource>();
    auto shake = ShakeActiveCameraAsync(duration, intensity, freaquency, fadeOut, shakeCancellationTokenSource->Token());
    co_await shake;
}

Engine::Task<void> CameraService::ShakeActiveCameraAsync(float duration, float intensity, float freaquency, bool fadeOut,
                                                         Engine::CancellationToken token) {
    NoiseReset reset{activeVirtualCamera};
    Engine::VirtualCamera* vcam = reset.camera.Get();
    if (vcam == nullptr) throw std::runtime_error("[CameraService] No virtual camera is live; the shake cannot run");
    // A camera without a config shakes with the default noise rather than failing.
    const CameraConfig* config = _settings != nullptr ? _settings->GetConfigByName(activeCameraKey) : nullptr;
    std::shared_ptr<Engine::NoiseSettings> profile = config != nullptr ? config->shakeNoise : nullptr;
    if (!profile && _settings != nullptr) profile = _settings->defaultShakeNoise;
    if (profile) vcam->noiseProfile = profile;

    if (!fadeOut) {
        vcam->AmplitudeGain = intensity;
        vcam->FrequencyGain = freaquency;
        auto wait = Engine::DelaySeconds(duration, Engine::DelayType::GameTime, token);
        co_await wait;
        co_return;
    }
    const double start = Engine::Time::timeAsDouble();
    for (;;) {
        const double elapsed = Engine::Time::timeAsDouble() - start;
        if (elapsed >= duration || token.IsCancellationRequested()) break;
        Engine::VirtualCamera* cam = reset.camera.Get();
        if (cam == nullptr) break;
        const float k = Engine::Mathf::Clamp01(static_cast<float>(elapsed / duration));
        cam->AmplitudeGain = intensity * (1 - k);
        cam->FrequencyGain = freaquency * (1 - k);
        auto frame = Engine::NextFrame(token);
        co_await frame;
    }
}

} // namespace Tovane::BaseServices::CameraServices

#include "BaseScripts/Runtime/TovaneServices.h"

#include <typeinfo>

#include "BaseScripts/Runtime/AudioService/AudioService.h"
#include "BaseScripts/Runtime/CameraService/CameraService.h"
#include "BaseScripts/Runtime/CurrencyService/CurrencyService.h"
#include "BaseScripts/Runtime/InputService/InputService.h"
#include "BaseScripts/Runtime/Interfaces/IFixedTickable.h"
#include "BaseScripts/Runtime/Interfaces/ITickable.h"
#include "BaseScripts/Runtime/LevelService/LevelService.h"
#include "BaseScripts/Runtime/PoolService/PoolService.h"
#include "BaseScripts/Runtime/SaveService/EncryptedSaveHandler.h"
#include "BaseScripts/Runtime/SaveService/SaveFileKey.h"
#include "BaseScripts/Runtime/SaveService/SaveService.h"
#include "BaseScripts/Runtime/SceneService/SceneService.h"
#include "BaseScripts/Runtime/SceneService/SceneTransitionController.h"
#include "BaseScripts/Runtime/TovaneSettings.h"
#include "BaseScripts/Runtime/UIAnimationService/UIAnimationService.h"
#include "BaseScripts/Runtime/WindowService/WindowService.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Tovane::BaseServices {

namespace {
Engine::Handle<TovaneServices> instance;
}

TovaneServices::TovaneServices() = default;

TovaneServices::~TovaneServices() { ReleaseServices(); }

TovaneServices* TovaneServices::Instance() { return instance.Get(); }

bool TovaneServices::DebugLog() {
    const TovaneServices* locator = Instance();
    return locator == nullptr || !locator->settings || locator->settings->debugLog;
}

LevelServices::ILevelService* TovaneServices::LevelService() {
    return Instance() != nullptr ? Instance()->levelService.get() : nullptr;
}
Audio::IAudioService* TovaneServices::AudioService() {
    return Instance() != nullptr ? Instance()->audioService.get() : nullptr;
}
CameraServices::ICameraService* TovaneServices::CameraService() {
    return Instance() != nullptr ? Instance()->cameraService.get() : nullptr;
}
SaveServices::ISaveService* TovaneServices::SaveService() {
    return Instance() != nullptr ? Instance()->saveService.get() : nullptr;
}
SceneServices::ISceneService* TovaneServices::SceneService() {
    return Instance() != nullptr ? Instance()->sceneService.get() : nullptr;
}
CurrencyServices::ICurrencyService* TovaneServices::CurrencyService() {
    return Instance() != nullptr ? Instance()->currencyService.get() : nullptr;
}
UIAnimator::IUIAnimationService* TovaneServices::UIAnimationService() {
    return Instance() != nullptr ? Instance()->uiAnimationService.get() : nullptr;
}
PoolServices::IPoolService* TovaneServices::PoolService() {
    return Instance() != nullptr ? Instance()->poolService.get() : nullptr;
}
InputServices::IInputService* TovaneServices::InputService() {
    return Instance() != nullptr ? Instance()->inputService.get() : nullptr;
}
Windows::IWindowService* TovaneServices::WindowService() {
    return Instance() != nullptr ? Instance()->windowService.get() : nullptr;
}

void TovaneServices::Awake() {
    // Only the older locator component goes, not the object that carries it.
    if (TovaneServices* older = instance.Get(); older != nullptr && older != this) Engine::Destroy(older);
    instance = this;
}

template <class T>
T* TovaneServices::BindServiceInterfaces(BaseService* baseService) {
    if (auto* tickable = dynamic_cast<Interfaces::ITickable*>(baseService)) tickables.push_back(tickable);
    if (auto* fixedTickable = dynamic_cast<Interfaces::IFixedTickable*>(baseService)) fixedTickables.push_back(fixedTickable);
    T* service = dynamic_cast<T*>(baseService);
    if (service == nullptr) throw std::bad_cast();
    return service;
}

void TovaneServices::Start() {
    // A locator left without settings by its scene reads the game's asset (or its defaults).
    if (!settings) settings = LoadTovaneSettings();
    // Each service is handed the services it uses as it is built; constructors use them at once
    // (level and currency register their save entities), so those come first.
    const bool debugLog = settings->debugLog;
    auto audio = std::make_unique<Audio::AudioService>(&settings->audioServiceSettings, debugLog);
    BindServiceInterfaces<Audio::AudioService>(audio.get());
    audioService = std::move(audio);

    auto saveFiles = std::make_unique<SaveServices::EncryptedSaveHandler>(SaveServices::SaveFileKey);
    saveFiles->DropStaleTemporaries();
    auto save = std::make_unique<SaveServices::SaveService>(std::move(saveFiles), debugLog);
    BindServiceInterfaces<SaveServices::SaveService>(save.get());
    saveService = std::move(save);

    auto camera = std::make_unique<CameraServices::CameraService>(&settings->cameraServiceSettings, this);
    BindServiceInterfaces<CameraServices::CameraService>(camera.get());
    cameraService = std::move(camera);

    auto level = std::make_unique<LevelServices::LevelService>(&settings->levelServiceSettings, saveService.get(), debugLog);
    BindServiceInterfaces<LevelServices::LevelService>(level.get());
    levelService = std::move(level);

    auto scene = std::make_unique<SceneServices::SceneService>(&settings->sceneServiceSettings, levelService.get(), this,
                                                               &onServicesReady);
    BindServiceInterfaces<SceneServices::SceneService>(scene.get());
    sceneService = std::move(scene);
    // The faders follow the scene service's transitions from its first load on.
    for (auto* fader : Engine::FindObjectsOfType<SceneServices::SceneTransitionController>()) fader->Initialize(*sceneService);

    auto currency = std::make_unique<CurrencyServices::CurrencyService>(&settings->currencyServiceSettings, saveService.get());
    BindServiceInterfaces<CurrencyServices::CurrencyService>(currency.get());
    currencyService = std::move(currency);

    auto uiAnimation = std::make_unique<UIAnimator::UIAnimationService>(&settings->uiAnimationServiceSettings);
    BindServiceInterfaces<UIAnimator::UIAnimationService>(uiAnimation.get());
    uiAnimationService = std::move(uiAnimation);

    auto pool = std::make_unique<PoolServices::PoolService>(&settings->poolServiceSettings, &onServicesReady, debugLog);
    BindServiceInterfaces<PoolServices::PoolService>(pool.get());
    poolService = std::move(pool);
    // Built before the pool service, the UI animation service takes its particles from it.
    uiAnimationService->SetPoolService(poolService.get());

    auto input = std::make_unique<InputServices::InputService>();
    BindServiceInterfaces<InputServices::InputService>(input.get());
    inputService = std::move(input);

    auto window = std::make_unique<Windows::WindowService>(&settings->windowServiceSettings);
    BindServiceInterfaces<Windows::WindowService>(window.get());
    windowService = std::move(window);

    if (onServicesReady.HandlerCount() > 0) onServicesReady.Raise();
}

void TovaneServices::Update() {
    for (Interfaces::ITickable* tickable : tickables) tickable->Tick();
}

void TovaneServices::FixedUpdate() {
    for (Interfaces::IFixedTickable* fixedTickable : fixedTickables) fixedTickable->FixedTick();
}

void TovaneServices::OnDestroy() { ReleaseServices(); }

void TovaneServices::ReleaseServices() {
    // Latest built first; each service's subscriptions end with it.
    tickables.clear();
    fixedTickables.clear();
    windowService.reset();
    inputService.reset();
    poolService.reset();
    uiAnimationService.reset();
    currencyService.reset();
    sceneService.reset();
    levelService.reset();
    cameraService.reset();
    saveService.reset();
    audioService.reset();
}

} // namespace Tovane::BaseServices

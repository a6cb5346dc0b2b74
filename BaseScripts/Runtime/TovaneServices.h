#pragma once
// The service locator: the base scene's component that builds the ten services in a fixed order
// when it starts, handing each the services it uses, raises OnServicesReady once, ticks the
// services that ask for it, and hands the services out through static properties. Those give
// null until a locator has built them. Callers include the interface headers they use.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Tovane::BaseServices {

class BaseService;
struct TovaneSettings;

namespace Interfaces {
class ITickable;
class IFixedTickable;
} // namespace Interfaces

namespace Audio {
class AudioService;
class IAudioService;
} // namespace Audio
namespace CameraServices {
class CameraService;
class ICameraService;
} // namespace CameraServices
namespace CurrencyServices {
class CurrencyService;
class ICurrencyService;
} // namespace CurrencyServices
namespace InputServices {
class InputService;
class IInputService;
} // namespace InputServices
namespace LevelServices {
class LevelService;
class ILevelService;
} // namespace LevelServices
namespace PoolServices {
class PoolService;
class IPoolService;
} // namespace PoolServices
namespace SaveServices {
class SaveService;
class ISaveService;
} // namespace SaveServices
namespace SceneServices {
class SceneService;
class ISceneService;
} // namespace SceneServices
namespace UIAnimator {
class UIAnimationService;
class IUIAnimationService;
} // namespace UIAnimator
namespace Windows {
class WindowService;
class IWindowService;
} // namespace Windows

class TovaneServices : public Engine::Component {
public:
    TovaneServices();
    ~TovaneServices() override;

    // Assigned before the component starts; when left empty, the start loads LoadTovaneSettings()'s
    // asset (settings/TovaneSettings.json), whose missing or broken parts fall back to defaults.
    std::shared_ptr<TovaneSettings> settings;

    // The current locator; null before the first one is created and once it is destroyed.
    static TovaneServices* Instance();
    TovaneSettings* Settings() const { return settings.get(); }
    // Raised once, after the tenth service is built; handlers added later never run.
    Engine::Event<>& OnServicesReady() { return onServicesReady; }

    static LevelServices::ILevelService* LevelService();
    static Audio::IAudioService* AudioService();
    static CameraServices::ICameraService* CameraService();
    static SaveServices::ISaveService* SaveService();
    static SceneServices::ISceneService* SceneService();
    static CurrencyServices::ICurrencyService* CurrencyService();
    static UIAnimator::IUIAnimationService* UIAnimationService();
    static PoolServices::IPoolService* PoolService();
    static InputServices::IInputService* InputService();
    static Windows::IWindowService* WindowService();

    // The current locator's debugLog; on when there is no locator, as in a new settings asset.
    static bool DebugLog();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // Registers a freshly built service for ticking and returns it as T.
    template <class T>
    T* BindServiceInterfaces(BaseService* baseService);
    void ReleaseServices();

    Engine::Event<> onServicesReady;
    std::unique_ptr<LevelServices::LevelService> levelService;
    std::unique_ptr<CameraServices::CameraService> cameraService;
    std::unique_ptr<Audio::AudioService> audioService;
    std::unique_ptr<SaveServices::SaveService> saveService;
    std::unique_ptr<SceneServices::SceneService> sceneService;
    std::unique_ptr<Windows::WindowService> windowService;
    std::unique_ptr<CurrencyServices::CurrencyService> currencyService;
    std::unique_ptr<UIAnimator::UIAnimationService> uiAnimationService;
    std::unique_ptr<PoolServices::PoolService> poolService;
    std::unique_ptr<InputServices::InputService> inputService;
    std::vector<Interfaces::ITickable*> tickables;
    std::vector<Interfaces::IFixedTickable*> fixedTickables;
};

} // namespace Tovane::BaseServices

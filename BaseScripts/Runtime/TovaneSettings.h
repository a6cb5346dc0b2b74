#pragma once
// The locator's settings asset: the settings of eight services (all but save and input) and the
// debugLog switch of the framework's progress and diagnostic lines.
#include <memory>
#include <string>

#include "BaseScripts/Runtime/AudioService/AudioServiceSettings.h"
#include "BaseScripts/Runtime/CameraService/CameraServiceSettings.h"
#include "BaseScripts/Runtime/CurrencyService/CurrencyServiceSettings.h"
#include "BaseScripts/Runtime/LevelService/LevelServiceSettings.h"
#include "BaseScripts/Runtime/PoolService/PoolServiceSettings.h"
#include "BaseScripts/Runtime/SceneService/SceneServiceSettings.h"
#include "BaseScripts/Runtime/UIAnimationService/UIAnimationServiceSettings.h"
#include "BaseScripts/Runtime/WindowService/WindowServiceSettings.h"

namespace Tovane::BaseServices {

struct TovaneSettings {
    CameraServices::CameraServiceSettings cameraServiceSettings;
    Audio::AudioServiceSettings audioServiceSettings;
    SceneServices::SceneServiceSettings sceneServiceSettings;
    Windows::WindowServiceSettings windowServiceSettings;
    LevelServices::LevelServiceSettings levelServiceSettings;
    CurrencyServices::CurrencyServiceSettings currencyServiceSettings;
    PoolServices::PoolServiceSettings poolServiceSettings;
    UIAnimator::UIAnimationServiceSettings uiAnimationServiceSettings;
    bool debugLog = true;
};

// Loads the asset at `relativePath` under the assets folder. Its members name each service's own
// settings asset by path under the assets folder (null or absent: that service's defaults):
//   {"cameraServiceSettings": "settings/CameraServiceSettings.json", ..., "debugLog": true}
// Never fails: an asset that is missing, does not parse or has a wrong field is refused with the
// file and field in an error line, and what it would have set keeps its defaults (all services
// for this asset, one service for a service's asset). Level entries are resolved by `resolveLevel`.
std::shared_ptr<TovaneSettings> LoadTovaneSettings(const std::string& relativePath = "settings/TovaneSettings.json",
                                                   const LevelServices::LevelConfigResolver& resolveLevel = {});

} // namespace Tovane::BaseServices

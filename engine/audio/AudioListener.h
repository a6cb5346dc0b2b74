#pragma once
// The ears of the scene: positioned sources are attenuated and panned relative to the first
// enabled listener. Usually on the main camera.
#include "engine/core/Component.h"

namespace Engine {

class AudioListener : public Component {
public:
    AudioListener();
    ~AudioListener() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine

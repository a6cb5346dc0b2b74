#pragma once
// A scene with the real camera (tagged "MainCamera", with a brain) and helpers that add virtual
// cameras and targets; shared by the camera module's tests.
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "tests/support/EngineFixture.h"

namespace CameraTests {

class CameraTestScene : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene();
        BuildRig();
    }

    void BuildRig() {
        auto& go = Engine::GameObject::Create("Main Camera");
        go.tag = "MainCamera";
        camera = &go.AddComponent<Engine::Camera>();
        brain = &go.AddComponent<Engine::CameraBrain>();
        brain->DefaultBlend = {Engine::CameraBlendStyle::Cut, 0.0f};
    }

    // A virtual camera standing at `position`, looking along +Z, with no targets.
    Engine::VirtualCamera& MakeCamera(const std::string& name, int priority, Engine::Vector3 position = {}) {
        auto& go = Engine::GameObject::Create(name);
        go.transform().SetPosition(position);
        auto& vcam = go.AddComponent<Engine::VirtualCamera>();
        vcam.Priority = priority;
        return vcam;
    }

    Engine::Transform& MakePoint(const std::string& name, Engine::Vector3 position) {
        auto& go = Engine::GameObject::Create(name);
        go.transform().SetPosition(position);
        return go.transform();
    }

    std::string LiveName() const {
        auto live = brain->ActiveVirtualCamera();
        return live ? live->Name() : std::string("none");
    }

    Engine::Camera* camera = nullptr;
    Engine::CameraBrain* brain = nullptr;
};

} // namespace CameraTests

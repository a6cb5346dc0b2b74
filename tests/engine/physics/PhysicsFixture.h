#pragma once
// A test scene with physics helpers: objects with one collider each, and stepping by whole
// physics steps.
#include <string>

#include "engine/core/Core.h"
#include "tests/support/EngineFixture.h"

namespace PhysicsTests {

class PhysicsFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTestScene();
    }

    // Runs frames until `steps` more physics steps have run.
    void StepPhysics(int steps) {
        double target = Engine::Time::fixedTime() + steps * Engine::Time::fixedDeltaTime() - 1e-4;
        for (int guard = 0; Engine::Time::fixedTime() < target && guard < 100000; ++guard) StepFrames(1);
    }

    template <class TCollider>
    TCollider& Make(const std::string& name, Engine::Vector3 position, int layer = 0) {
        auto& go = Engine::GameObject::Create(name);
        go.transform().SetPosition(position);
        go.layer = layer;
        return go.AddComponent<TCollider>();
    }
};

} // namespace PhysicsTests

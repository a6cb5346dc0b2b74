#pragma once
// A loaded scene on a 400x800 screen with scripted input driving the real input stage.
#include <memory>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/Screen.h"
#include "tests/support/EngineFixture.h"

namespace InputTest {

class InputFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Screen::SetSize(400, 800);
        LoadTestScene();
        input = std::make_unique<Engine::InputSystem>(&source);
    }
    void TearDown() override {
        input.reset();
        EngineFixture::TearDown();
        Engine::Screen::SetSize(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
        Engine::Screen::SetDpi(Engine::Screen::DefaultDpi);
        Engine::Input::SetSimulateMouseWithTouches(true);
        Engine::Input::SetMultiTouchEnabled(true);
    }

    Engine::ScriptedInputSource source;
    std::unique_ptr<Engine::InputSystem> input;
};

} // namespace InputTest

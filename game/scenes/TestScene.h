#pragma once
// The presentation test scene ("test", build index 4): it shows a window opening and closing with
// each of its animations (fade, scale, swipe), a camera switch with a blend and a shake, a burst
// of UI particles flying to a counter, and a faded scene transition to a small stage scene
// ("test_stage", build index 5), then starts over. It runs on the base scene's services; what it
// did is kept in Steps(), one line per step.
//
// Layout on a 540x960 reference canvas: the title centred 40 units from the top, the particle
// counter (a gold square with its count) 70 units in from the top-right corner, the particle
// source (a green square) 80 units in and 160 up from the bottom-left, the status line 60 units
// above the bottom; windows open in the middle of the window canvas.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/tasks/Task.h"

namespace Engine {
class Camera;
class Image;
class RectTransform;
class Scene;
class Text;
class VirtualCamera;
} // namespace Engine

namespace Quellor::Game {

class TestScene : public Engine::Component {
public:
    static constexpr int BuildIndex = 4;
    static constexpr const char* SceneName = "test";
    static constexpr int StageBuildIndex = 5;
    static constexpr const char* StageSceneName = "test_stage";
    // The window template the window settings list for "test_fade_window", "test_scale_window"
    // and "test_swipe_window", and the particle template of the burst.
    static constexpr const char* WindowTemplate = "TestSceneWindow";
    static constexpr const char* ParticleTemplate = "TestSceneParticle";
    static constexpr int BurstSize = 12;

    // Registers the two scenes and the two templates.
    static void Register();
    static void Build(Engine::Scene& scene);
    static void BuildStage(Engine::Scene& scene);

    const std::vector<std::string>& Steps() const { return steps; }
    int ParticlesArrived() const { return particlesArrived; }

    Engine::Handle<Engine::Text> statusText;
    Engine::Handle<Engine::Text> counterText;
    Engine::Handle<Engine::Image> particleSource;
    Engine::Handle<Engine::Image> particleTarget;
    Engine::Handle<Engine::VirtualCamera> wideCamera;
    Engine::Handle<Engine::VirtualCamera> closeCamera;

    void Start() override;

private:
    Engine::Task<void> RunDemo();
    Engine::Task<void> ShowWindows();
    Engine::Task<void> SwitchCameras();
    Engine::Task<void> FlyParticles();
    Engine::Task<void> TransitionToStage();
    void Note(const std::string& step);
    // The main camera with a brain: the base scene's, or one of this scene's own.
    Engine::Camera* MainCameraWithBrain();

    std::vector<std::string> steps;
    int particlesArrived = 0;
};

} // namespace Quellor::Game

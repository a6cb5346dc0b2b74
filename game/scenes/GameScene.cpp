/*
 * Assembles the main battle scene in one pass: camera, board, managers, virtual cameras and a
 * single canvas, on which other builders then place the shop, the board input, the tooltips and
 * the battle screens. The arenas are only registered as templates, each a meadow with trees in its
 * own colours. Managers are created before the builders that take them by reference, and the
 * camera manager gets handles to the virtual cameras made for it. The templates for damage numbers
 * and floating texts come from FightScene, whose Register must have run before this scene is
 * built.
 */
#include "game/scenes/GameScene.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Core.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/BoardPlane.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CombatManager.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/GridController.h"
#include "game/battle/abilities/AbilitySystem.h"
#include "game/expedition/ArenaManager.h"
#include "game/expedition/DamageIndicatorController.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/ExpeditionSaveSystem.h"
#include "game/expedition/FloatingTextController.h"
#include "game/expedition/GameCameraManager.h"
#include "game/expedition/GameEconomyManager.h"
#include "game/content/ConfigDatabase.h"
#include "game/expedition/GamePowerUpManager.h"
#include "game/expedition/TooltipPrefabs.h"
#include "game/expedition/PowerUpPrefabs.h"
#include "game/scenes/BoardInputScene.h"
#include "game/scenes/BattleScreens.h"
#include "game/scenes/FightScene.h"
#include "game/scenes/ShopPhaseBuilder.h"
#include "game/scenes/BattleEffects.h"
#include "game/scenes/VideoTutorialBuilder.h"
#include "game/scenes/GameTutorialBuilder.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;

// The rotation is worked out once from the two points, so `lookAt` is not followed afterwards. A
// camera that should track something needs its LookAt target set as well, as the combat camera
// does.
Engine::Handle<Engine::VirtualCamera> MakeVirtualCamera(const std::string& name, Engine::Vector3 position,
                                                        Engine::Vector3 lookAt) {
    auto& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    go.transform().LookAt(lookAt);
    return &go.AddComponent<Engine::VirtualCamera>();
}

// `position` is relative to the parent, so the scenery moves with the arena root it hangs under.
// The shape is returned for settings not covered here, such as the meadow's sorting offset.
Engine::ShapeRenderer& AddShape(GameObject& parent, Engine::ShapeKind kind, Engine::Vector3 position, Engine::Vector3 size,
                                Engine::Color color) {
    auto& go = GameObject::Create("Scenery", &parent.transform());
    go.transform().SetLocalPosition(position);
    auto& shape = go.AddComponent<Engine::ShapeRenderer>();
    shape.kind = kind;
    shape.size = size;
    shape.color = color;
    return shape;
}

// Sorts the meadow behind every other ground shape: ground shapes are painted farther first, and
// the meadow's middle is nearer than the board's far row, whose cell markers it would cover.
constexpr float MeadowSortingOffset = -100.0f;

// The colours of one arena's scenery.
struct ArenaPalette {
    Engine::Color ground;
    Engine::Color trunk;
    Engine::Color leaves;
};

// Grass (or snow) around the board and a few trees beyond its far edge and sides.
GameObject& BuildArena(const char* name, const ArenaPalette& palette, Engine::Transform* parent) {
    auto& root = GameObject::Create(name, parent);
    // The meadow reaches 7 units to either side and 4.5 to the front and back, well past the
    // board's 4.5 and 2.5. It lies 0.01 below the board's height so that the two surfaces don't
    // coincide.
    AddShape(root, Engine::ShapeKind::GroundQuad, {0, -0.01f, 0}, {14, 1, 9}, palette.ground).sortingOffset = MeadowSortingOffset;
    for (const Engine::Vector3 at : {Engine::Vector3{-6, 0, 3}, Engine::Vector3{-2.5f, 0, 3.5f},
                                     Engine::Vector3{2.5f, 0, 3.5f}, Engine::Vector3{6, 0, 3},
                                     Engine::Vector3{-6.5f, 0, -1}, Engine::Vector3{6.5f, 0, -1}}) {
        // A tree is two shapes over the same spot. The trunk is raised by 0.4, half its height of
        // 0.8, to stand on the ground, and the leaves are raised further, to 1.3.
        AddShape(root, Engine::ShapeKind::Cylinder, at + Engine::Vector3{0, 0.4f, 0}, {0.3f, 0.8f, 0.3f}, palette.trunk);
        AddShape(root, Engine::ShapeKind::Cone, at + Engine::Vector3{0, 1.3f, 0}, {1.2f, 1.4f, 1.2f}, palette.leaves);
    }
    return root;
}

// The leagues' arenas, by template name (the leagues asset names them).
void RegisterArenas() {
    const Engine::Color trunk{0.42f, 0.3f, 0.2f, 1};
    const std::pair<const char*, ArenaPalette> arenas[] = {
        {GameScene::ArenaTemplate, {{0.32f, 0.5f, 0.27f, 1}, trunk, {0.2f, 0.42f, 0.22f, 1}}},
        {"ArenaAutumn", {{0.45f, 0.47f, 0.25f, 1}, trunk, {0.78f, 0.42f, 0.16f, 1}}},
        {"ArenaSnow", {{0.5f, 0.6f, 0.68f, 1}, {0.36f, 0.28f, 0.22f, 1}, {0.16f, 0.34f, 0.3f, 1}}},
    };
    // The name and palette are captured by value because the array is gone when this function
    // returns, while the builders run later. The names themselves are string literals, so the
    // copied pointers stay valid.
    for (const auto& [name, palette] : arenas)
        Engine::Prefabs::Register(name, [name, palette](Engine::Transform* parent) -> GameObject& {
            return BuildArena(name, palette, parent);
        });
}

// A rect that covers its parent at any size: the anchors sit in opposite corners and the zero size
// delta adds no margin.
Engine::RectTransform& FullRect(const std::string& name, Engine::Transform& parent) {
    auto& go = GameObject::Create<Engine::RectTransform>(name, &parent);
    Engine::RectTransform& rect = *Engine::RectTransform::Of(go);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

} // namespace

// Must run before the scene is loaded by its index or name. The arena and power-up templates are
// registered along with it.
void GameScene::Register() {
    Engine::SceneManager::Register(BuildIndex, SceneName, Build);
    RegisterArenas();
    PowerUpPrefabs::Register();
}

void GameScene::Build(Engine::Scene&) {
    // If a main camera is already there, this block is skipped whole, so that camera must bring
    // its own CameraBrain for the virtual cameras below to drive it.
    if (Engine::Camera::main() == nullptr) {
        auto& cameraObject = GameObject::Create("GameCamera");
        cameraObject.tag = "MainCamera";
        // From here the target is 15 below and 8 ahead, a distance of 17. The switch-to-combat and
        // combat cameras below use the same two points, so change all three together to keep the
        // views matched.
        cameraObject.transform().SetPosition({0.0f, 15.5f, -8.5f});
        cameraObject.transform().LookAt({0.0f, 0.5f, -0.5f});
        cameraObject.AddComponent<Engine::Camera>();
        cameraObject.AddComponent<Engine::CameraBrain>().DefaultBlend = {Engine::CameraBlendStyle::EaseInOut, 1.0f};
        cameraObject.AddComponent<Engine::AudioListener>();
    }

    // Only the manager is created here; no scenery is built in this function.
    GameObject::Create("Arena").AddComponent<ArenaManager>();
    auto& board = GameObject::Create("Board");
    auto& plane = board.AddComponent<Engine::BoardPlane>();
    plane.columns = 9;
    plane.rows = 4;
    plane.firstCell = {-4, 0, -2};
    // Gives both halves one colour, so this board shows no tinted sides, unlike the one in
    // FightScene.
    plane.secondHalfColor = plane.firstHalfColor;
    auto& grid = GameObject::Create("Grid").AddComponent<GridController>();
    grid.grid = &plane;
    // Half a cell beyond the outer cell centres: columns -4 to 4 give -4.5 to 4.5, and rows -2 to
    // 1 give -2.5 to 1.5.
    Engine::NavMesh::SetBounds(-4.5f, 4.5f, -2.5f, 1.5f);

    GameObject::Create("ExpeditionSaveSystem").AddComponent<ExpeditionSaveSystem>();
    auto& combat = GameObject::Create("CombatManager").AddComponent<CombatManager>();
    GameObject::Create("ExpeditionManager").AddComponent<ExpeditionManager>();
    auto& roster = GameObject::Create("GameCharacterManager").AddComponent<GameCharacterManager>();
    BattleEffects::Build(roster, combat);
    GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
    GameObject::Create("GameEconomyManager").AddComponent<GameEconomyManager>();
    // Takes the address of the settings in the config database, so edits to the database's
    // settings are seen through it.
    GameObject::Create("GamePowerUpManager").AddComponent<GamePowerUpManager>().powerUpSettings =
        &ConfigDatabase::Game().GetPowerUpSettings();
    GameObject::Create("AbilitySystem").AddComponent<AbilitySystem>();

    auto& director = GameObject::Create("GameCameraManager").AddComponent<GameCameraManager>();
    const Engine::Vector3 boardCentre{0.0f, 0.5f, -0.5f};
    director.entranceCamera = MakeVirtualCamera("EntranceCamera", {0, 22, -16}, boardCentre);
    // Camera and target are both moved 1.5 to the left, which keeps the view straight along z and
    // centres it on the player's half instead of the board's middle.
    director.shopVirtualCamera = MakeVirtualCamera("ShopCamera", {-1.5f, 12, -8}, {-1.5f, 0.5f, -0.5f});
    director.switchToCombatVirtualCamera = MakeVirtualCamera("SwitchToCombatCamera", {0, 15.5f, -8.5f}, boardCentre);
    director.combatVirtualCamera = MakeVirtualCamera("CombatCamera", {0, 15.5f, -8.5f}, boardCentre);
    auto& group = GameObject::Create("CombatTargetGroup").AddComponent<Engine::TargetGroup>();
    director.combatTargetGroup = &group;
    // Replaces the fixed aim at the board's centre with the target group's transform, so the group
    // has to exist before this line. The three other cameras get no target here.
    director.combatVirtualCamera->LookAt = &group.transform();
    director.startingCamera = GameCameraManager::EntranceCameraKey;

    auto& canvasObject = GameObject::Create<Engine::RectTransform>("GameCanvas");
    canvasObject.AddComponent<Engine::Canvas>().sortingOrder = 10;
    canvasObject.AddComponent<Engine::CanvasScaler>().referenceResolution = {540, 960};
    auto& numbersLayer = FullRect("DamageNumbers", canvasObject.transform());
    auto& numbers = numbersLayer.gameObject().AddComponent<DamageIndicatorController>();
    // Both lookups use the names FightScene registers, so the two scenes share one look for these
    // texts, and a change to the templates there shows up here too.
    numbers.damageIndicatorTemplate = Engine::Prefabs::Find(FightScene::DamageNumberTemplate);
    numbers.parent = &numbersLayer;
    auto& textsLayer = FullRect("FloatingTexts", canvasObject.transform());
    auto& texts = textsLayer.gameObject().AddComponent<FloatingTextController>();
    texts.floatingTextTemplate = Engine::Prefabs::Find(FightScene::FloatingTextTemplate);
    texts.floatingTextParent = &textsLayer;
    ShopPhaseBuilder::Build(canvasObject.transform());
    BoardInputScene::Build(canvasObject.transform());
    // A selected character shows its sheet, so the scene holds no compact character tooltip.
    TooltipPrefabs::BuildTooltips(canvasObject.transform());
    BattleScreens::Build(canvasObject.transform());
    VideoTutorialBuilder::Build();
    GameTutorialBuilder::Build();
}

} // namespace Quellor::Game

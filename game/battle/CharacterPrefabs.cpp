#include "game/battle/CharacterPrefabs.h"

#include "BaseScripts/Runtime/AudioService/AudioLibrary.h"
#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/TovaneServices.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldBar.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/battle/ArcherCombatController.h"
#include "game/battle/BeastTamerCombatController.h"
#include "game/battle/CharacterAnimationController.h"
#include "game/battle/CharacterAnimationEventHandler.h"
#include "game/battle/CharacterAnimations.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterBoardView.h"
#include "game/battle/CharacterBoneReferences.h"
#include "game/battle/CharacterHealthController.h"
#include "game/battle/CrossbowmanCombatController.h"
#include "game/battle/CultistCombatController.h"
#include "game/battle/ForestDruidCombatController.h"
#include "game/battle/SleeperCombatController.h"
#include "game/battle/ThunderMonkCombatController.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "game/content/CharacterData.h"
#include "game/content/ConfigDatabase.h"
#include "game/menu/ValueSlider.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

constexpr float BodyHeight = 1.4f;
const Vector3 SpawnOffset{0.0f, 1.1f, 0.35f};

// The shape a role is drawn as: tanks as boxes, damage dealers as capsules, supports as cones.
Engine::ShapeKind BodyKind(CharacterRole role) {
    switch (role) {
    case CharacterRole::PhysicalTank:
    case CharacterRole::MagicalTank: return Engine::ShapeKind::Box;
    case CharacterRole::PhysicalSupport:
    case CharacterRole::MagicalSupport: return Engine::ShapeKind::Cone;
    default: return Engine::ShapeKind::Capsule;
    }
}

// The length of the clip the controller plays in `stateName`, or `fallback` when it has no such
// state or clip: an ability or a death lasts as long as the model's own clip.
float StateClipLength(const Engine::RuntimeAnimatorController& controller, const char* stateName, float fallback) {
    const Engine::RuntimeAnimatorController* layout = controller.Layout();
    if (layout == nullptr) return fallback;
    const int index = layout->FindState(stateName);
    if (index < 0) return fallback;
    const std::shared_ptr<Engine::AnimationClip> clip = controller.ClipOf(layout->states()[index]);
    return clip && clip->length > 0.0f ? clip->length : fallback;
}

// A sound of the default audio library by name; null for an empty name or without an audio
// service (headless tests), logged when the library has no such sound.
Tovane::BaseServices::Audio::SoundFileObject* LibrarySound(const std::string& name, const CharacterData& data) {
    if (name.empty()) return nullptr;
    auto* audio = Tovane::BaseServices::TovaneServices::AudioService();
    if (audio == nullptr || audio->Library() == nullptr) return nullptr;
    auto* sound = audio->Library()->FindSound(name);
    if (sound == nullptr) Engine::Log::Error("CharacterPrefabs: unknown sound '" + name + "' of " + data.id);
    return sound;
}

GameObject& Child(const std::string& name, Transform& parent, Vector3 localPosition) {
    GameObject& go = GameObject::Create(name, &parent);
    go.transform().SetLocalPosition(localPosition);
    return go;
}

// The model: an animator on the definition's controller, the animation glue, its bones and shape.
GameObject& BuildMesh(const CharacterData& data, Transform* parent) {
    GameObject& mesh = GameObject::Create(data.meshPrefab, parent);
    auto& animator = mesh.AddComponent<Engine::Animator>();
    auto controller = Engine::AnimatorControllerRegistry::Find(data.meshPrefab);
    if (!controller) controller = Engine::AnimatorControllerRegistry::Find(CharacterPrefabs::BaseAnimatorController);
    if (controller) animator.SetRuntimeAnimatorController(controller);
    else Engine::Log::Error("CharacterPrefabs: no animator controller for " + data.meshPrefab);
    auto& bones = mesh.AddComponent<CharacterBoneReferences>();
    bones.head = &Child("Head", mesh.transform(), {0.0f, BodyHeight, 0.0f}).transform();
    bones.chest = &Child("Chest", mesh.transform(), {0.0f, BodyHeight * 0.65f, 0.0f}).transform();
    bones.belly = &Child("Belly", mesh.transform(), {0.0f, BodyHeight * 0.4f, 0.0f}).transform();
    bones.weapon = &Child("Weapon", mesh.transform(), SpawnOffset).transform();
    mesh.AddComponent<CharacterAnimationEventHandler>().animator = &animator;
    auto& animation = mesh.AddComponent<CharacterAnimationController>();
    animation.animator = &animator;
    if (controller) {
        auto& durations = animation.AnimDurations();
        durations.abilityAnimationDuration =
            StateClipLength(*controller, CharacterPrefabs::AbilityStateName, durations.abilityAnimationDuration);
        durations.deathAnimationDuration = StateClipLength(*controller, CharacterPrefabs::DeathStateName, durations.deathAnimationDuration);
    }
    auto& shape = mesh.AddComponent<Engine::ShapeRenderer>();
    shape.kind = BodyKind(data.characterRole);
    shape.size = {0.7f, BodyHeight, 0.7f};
    shape.center = {0.0f, BodyHeight * 0.5f, 0.0f};
    shape.color = CharacterBoardView::MaterialColor(data.friendMaterial);
    shape.mark = CharacterBoardView::Mark(data.name);
    shape.markSize = 0.4f;
    // The hero's picture on its token, facing the camera; its letters where pictures cannot be drawn.
    shape.sprite = data.icon;
    shape.spriteSize = 0.85f;
    return mesh;
}

ValueSlider& BarSlider(const std::string& name, Transform& canvas) {
    auto& go = GameObject::Create<Engine::RectTransform>(name, &canvas);
    auto& bar = go.AddComponent<ValueSlider>();
    bar.slider = &GameObject::Create<Engine::RectTransform>("Fill", &go.transform()).AddComponent<Engine::Slider>();
    return bar;
}

Engine::WorldBar& Bar(const std::string& name, Transform& parent, float height, Vector3 size, Engine::Color color) {
    auto& bar = GameObject::Create(name, &parent).AddComponent<Engine::WorldBar>();
    bar.offset = {0.0f, height, 0.0f};
    bar.size = {size.x, size.y};
    bar.sortingOffset = size.z;
    bar.color = color;
    return bar;
}

// The bars canvas: the sliders the health controller fills, mirrored by world bars over the head.
CharacterBoardView& BuildBars(GameObject& root, CharacterBase& character) {
    auto& canvasObject = GameObject::Create<Engine::RectTransform>("CharacterCanvas", &root.transform());
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    character.characterCanvas = &canvas;
    auto& health = canvasObject.AddComponent<CharacterHealthController>();
    health.character = &character;
    health.healthSlider = &BarSlider("HealthBar", canvasObject.transform());
    health.shieldSlider = &BarSlider("ShieldBar", canvasObject.transform());
    health.manaSlider = &BarSlider("ManaBar", canvasObject.transform());
    auto& stars = GameObject::Create<Engine::RectTransform>("StarMarkerParent", &canvasObject.transform());
    health.levelBoundaryParent = Engine::RectTransform::Of(stars);
    health.level1Boundary = Engine::Prefabs::Find(std::string(CharacterPrefabs::StarMarkerPrefabPrefix) + "1");
    health.level2Boundary = Engine::Prefabs::Find(std::string(CharacterPrefabs::StarMarkerPrefabPrefix) + "2");
    health.level3Boundary = Engine::Prefabs::Find(std::string(CharacterPrefabs::StarMarkerPrefabPrefix) + "3");
    health.level4Boundary = Engine::Prefabs::Find(std::string(CharacterPrefabs::StarMarkerPrefabPrefix) + "4");

    auto& worldBars = GameObject::Create("WorldBars", &root.transform());
    auto& view = root.AddComponent<CharacterBoardView>();
    view.character = &character;
    view.healthController = &health;
    const float top = BodyHeight + 0.35f;
    view.shieldBar = &Bar("ShieldWorldBar", worldBars.transform(), top, {0.9f, 0.12f, 0.0f}, {0.85f, 0.85f, 0.85f, 1.0f});
    view.healthBar = &Bar("HealthWorldBar", worldBars.transform(), top, {0.9f, 0.12f, 0.01f}, health.allyHealthColor);
    view.manaBar = &Bar("ManaWorldBar", worldBars.transform(), top - 0.14f, {0.9f, 0.07f, 0.0f}, health.manaColor);
    // The shield bar runs past the health fill, so only its empty back must not hide health.
    view.shieldBar->backColor = {0.0f, 0.0f, 0.0f, 0.0f};
    auto& marker = Child("StarMarker", worldBars.transform(), {-0.6f, top, 0.0f}).AddComponent<Engine::ShapeRenderer>();
    marker.kind = Engine::ShapeKind::Sphere;
    marker.size = {0.28f, 0.28f, 0.28f};
    marker.color = {0.95f, 0.78f, 0.2f, 1.0f};
    marker.markColor = {0.1f, 0.1f, 0.1f, 1.0f};
    marker.markSize = 0.22f;
    marker.gameObject().SetActive(false);
    view.starMarker = &marker;
    // On the bars' top-left corner: beside them it would leave the frame at the board's edges.
    view.starMarkerOffset = {0.0f, top + 0.1f, 0.0f};
    view.starMarkerSide = 0.45f;
    // Each character's overlay draws at its own depth, with it, so a nearer one covers both.
    for (Engine::WorldBar* bar : {view.shieldBar.Get(), view.healthBar.Get(), view.manaBar.Get()}) bar->depthAnchor = &root.transform();
    marker.depthAnchor = &root.transform();
    return view;
}

// The hero's own controller by id, with the projectile or effect it launches; others fight plainly.
CharacterCombatController& AddController(GameObject& root, const CharacterData& data) {
    const std::string& id = data.id;
    auto spawn = [&root]() -> Transform& { return Child("ProjectileSpawn", root.transform(), SpawnOffset).transform(); };
    if (id == "archer") {
        auto& c = root.AddComponent<ArcherCombatController>();
        c.arrowPrefab = Engine::Prefabs::Find(CharacterPrefabs::ArrowPrefab);
        c.arrowSpawnTransform = &spawn();
        return c;
    }
    if (id == "crossbowman") {
        auto& c = root.AddComponent<CrossbowmanCombatController>();
        c.arrowPrefab = Engine::Prefabs::Find(CharacterPrefabs::ArrowPrefab);
        c.arrowSpawnTransform = &spawn();
        return c;
    }
    if (id == "cultist") {
        auto& c = root.AddComponent<CultistCombatController>();
        c.projectilePrefab = Engine::Prefabs::Find(CharacterPrefabs::CultistOrbPrefab);
        c.projectileSpawnPoint = &spawn();
        return c;
    }
    if (id == "forest_druid") {
        auto& c = root.AddComponent<ForestDruidCombatController>();
        c.projectilePrefab = Engine::Prefabs::Find(CharacterPrefabs::MagicBoltPrefab);
        c.projectileSpawnPoint = &spawn();
        return c;
    }
    if (id == "sleeper") {
        auto& c = root.AddComponent<SleeperCombatController>();
        c.projectilePrefab = Engine::Prefabs::Find(CharacterPrefabs::MagicBoltPrefab);
        c.projectileSpawnPoint = &spawn();
        return c;
    }
    if (id == "thunder_monk") {
        auto& c = root.AddComponent<ThunderMonkCombatController>();
        c.thunderBoltParticlePrefab = Engine::Prefabs::Find(CharacterPrefabs::ThunderBoltPrefab);
        return c;
    }
    if (id == "beast_tamer") return root.AddComponent<BeastTamerCombatController>();
    return root.AddComponent<CharacterCombatController>();
}

GameObject& BuildCharacter(const CharacterData& data, Transform* parent) {
    GameObject& root = GameObject::Create(data.characterPrefab, parent);
    root.layer = CharacterPrefabs::CharacterLayer();
    auto& agent = root.AddComponent<Engine::NavMeshAgent>();
    agent.radius = CharacterPrefabs::AgentRadius;
    agent.speed = 3.0f;
    CharacterCombatController& controller = AddController(root, data);
    controller.AttackSound = LibrarySound(data.attackSound, data);
    controller.AbilitySound = LibrarySound(data.abilitySound, data);
    auto& character = root.AddComponent<CharacterBase>();
    character.characterData = &data;
    auto& collider = root.AddComponent<Engine::CapsuleCollider>();
    collider.radius = CharacterPrefabs::AgentRadius;
    collider.height = BodyHeight;
    collider.center = {0.0f, BodyHeight * 0.5f, 0.0f};
    character.characterCollider = &collider;
    CharacterBoardView& view = BuildBars(root, character);
    if (const Engine::PrefabRef mesh = Engine::Prefabs::Find(data.meshPrefab)) {
        GameObject& model = mesh->Instantiate(&root.transform());
        controller.animationController = model.GetComponent<CharacterAnimationController>();
        view.body = model.GetComponent<Engine::ShapeRenderer>();
        if (view.body) view.body->depthAnchor = &root.transform();
    } else {
        Engine::Log::Error("CharacterPrefabs: unknown model template " + data.meshPrefab + " of " + data.id);
    }
    return root;
}

void RegisterEffects() {
    Engine::Prefabs::Register(CharacterPrefabs::ArrowPrefab, [](Transform* parent) -> GameObject& {
        return AbilityEffects::BuildShot(CharacterPrefabs::ArrowPrefab, parent, false, Engine::ShapeKind::Box,
                                         {0.08f, 0.08f, 0.6f}, {0.85f, 0.7f, 0.45f, 1.0f});
    });
    Engine::Prefabs::Register(CharacterPrefabs::MagicBoltPrefab, [](Transform* parent) -> GameObject& {
        return AbilityEffects::BuildShot(CharacterPrefabs::MagicBoltPrefab, parent, false, Engine::ShapeKind::Sphere,
                                         {0.3f, 0.3f, 0.3f}, {0.45f, 0.95f, 0.55f, 1.0f});
    });
    Engine::Prefabs::Register(CharacterPrefabs::CultistOrbPrefab, [](Transform* parent) -> GameObject& {
        return AbilityEffects::BuildShot(CharacterPrefabs::CultistOrbPrefab, parent, true, Engine::ShapeKind::Sphere,
                                         {0.35f, 0.35f, 0.35f}, {0.7f, 0.3f, 0.9f, 1.0f});
    });
    Engine::Prefabs::Register(CharacterPrefabs::ThunderBoltPrefab, [](Transform* parent) -> GameObject& {
        GameObject& go = GameObject::Create(CharacterPrefabs::ThunderBoltPrefab, parent);
        auto& particles = go.AddComponent<Engine::ParticleSystem>();
        particles.main.duration = 0.4f;
        // The bolt is drawn by its shape; an emitter without emission only times its return to the pool.
        particles.emission.enabled = false;
        auto& shape = go.AddComponent<Engine::ShapeRenderer>();
        shape.kind = Engine::ShapeKind::Cylinder;
        shape.size = {0.15f, 3.0f, 0.15f};
        shape.center = {0.0f, 1.5f, 0.0f};
        shape.color = {1.0f, 0.95f, 0.4f, 1.0f};
        shape.sortingOffset = 0.5f;
        return go;
    });
    for (int stars = 1; stars <= 4; ++stars) {
        const std::string name = CharacterPrefabs::StarMarkerPrefabPrefix + std::to_string(stars);
        // The health controller's marker lives in the bars canvas; the board view draws the count.
        Engine::Prefabs::Register(name, [name](Transform* parent) -> GameObject& {
            return GameObject::Create<Engine::RectTransform>(name, parent);
        });
    }
}

} // namespace

int CharacterPrefabs::CharacterLayer() {
    int layer = Engine::LayerMask::NameToLayer(CharacterLayerName);
    if (layer < 0) {
        Engine::LayerMask::SetLayerName(DefaultCharacterLayer, CharacterLayerName);
        layer = DefaultCharacterLayer;
    }
    return layer;
}

void CharacterPrefabs::LoadAnimations() {
    if (Engine::AnimatorControllerRegistry::Find(BaseAnimatorController)) return;
    CharacterAnimations::LoadAll();
    if (!Engine::AnimatorControllerRegistry::Find(BaseAnimatorController))
        Engine::Log::Error("CharacterAnimations: no character animator controller was loaded; characters will not "
                           "attack or play animations");
}

void CharacterPrefabs::Register(const CharacterData& definition) {
    const CharacterData* data = &definition;
    if (!data->meshPrefab.empty())
        Engine::Prefabs::Register(data->meshPrefab,
                                  [data](Transform* parent) -> GameObject& { return BuildMesh(*data, parent); });
    if (!data->characterPrefab.empty())
        Engine::Prefabs::Register(data->characterPrefab,
                                  [data](Transform* parent) -> GameObject& { return BuildCharacter(*data, parent); });
}

void CharacterPrefabs::RegisterAll() {
    CharacterLayer();
    RegisterEffects();
    const ConfigDatabase& db = ConfigDatabase::Game();
    for (const CharacterData* data : db.GetWholeCharacterDatas().Characters)
        if (data != nullptr) Register(*data);
    for (const CharacterData* data : db.GetMonsterDatas())
        if (data != nullptr) Register(*data);
}

} // namespace Quellor::Game

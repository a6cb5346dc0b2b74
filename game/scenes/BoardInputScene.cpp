#include "game/scenes/BoardInputScene.h"

#include <string>

#include "BaseScripts/Runtime/AudioService/AudioLibrary.h"
#include "BaseScripts/Runtime/AudioService/IAudioService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/core/Core.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/CharacterPrefabs.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/abilities/AbilityEffects.h"
#include "game/content/ConfigDatabase.h"
#include "game/content/IngredientData.h"
#include "game/content/PotionData.h"
#include "game/expedition/BoardLayers.h"
#include "game/expedition/CharacterIndicatorController.h"
#include "game/expedition/EffectPositionIndicator.h"
#include "game/expedition/GameIngredientController.h"
#include "game/expedition/GameInputController.h"
#include "game/expedition/GamePotionController.h"
#include "game/expedition/GamePotionUISlot.h"
#include "game/expedition/Ingredient.h"
#include "game/expedition/PotionAreaPreview.h"
#include "game/expedition/StatPotionEffect.h"
#include "game/menu/UiKit.h"

namespace Quellor::Game {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::ShapeKind;
using Engine::Transform;
using Engine::Vector3;

// Flat marks lie on the meadow's ground quad, which the painter's sort would otherwise draw over
// every ground shape farther than its centre.
constexpr float OverGround = 10.0f;

void RaiseOverGround(GameObject& go) {
    if (auto* shape = go.GetComponent<Engine::ShapeRenderer>()) shape->sortingOffset = OverGround;
}

Engine::ShapeRenderer& AddShape(GameObject& parent, ShapeKind kind, Vector3 position, Vector3 size, Color color) {
    auto& go = GameObject::Create("Shape", &parent.transform());
    go.transform().SetLocalPosition(position);
    auto& shape = go.AddComponent<Engine::ShapeRenderer>();
    shape.kind = kind;
    shape.size = size;
    shape.color = color;
    return shape;
}

// The flower colour of each herb, by its template's name; a herb of another name is white.
Color HerbColor(const std::string& templateName) {
    if (templateName == "Herb_RedHerb") return {0.9f, 0.25f, 0.2f, 1.0f};
    if (templateName == "Herb_BlueHerb") return {0.3f, 0.5f, 0.95f, 1.0f};
    if (templateName == "Herb_GoldenRoot") return {0.95f, 0.78f, 0.25f, 1.0f};
    if (templateName == "Herb_NightShade") return {0.6f, 0.3f, 0.8f, 1.0f};
    return {0.95f, 0.95f, 0.95f, 1.0f};
}

Color PotionColor(const PotionData& potion) {
    if (potion.PotionId == "healing_potion") return {0.95f, 0.35f, 0.35f, 0.55f};
    if (potion.PotionId == "mana_potion") return {0.35f, 0.55f, 1.0f, 0.55f};
    if (potion.PotionId == "stone_skin_potion") return {0.85f, 0.7f, 0.35f, 0.55f};
    if (potion.PotionId == "weakness_potion") return {0.6f, 0.3f, 0.85f, 0.55f};
    return {0.6f, 0.95f, 0.7f, 0.55f};
}

// Three stages: a sprout, a young plant, and the ripe plant with its flower.
GameObject& BuildHerb(const std::string& name, Transform* parent) {
    auto& root = GameObject::Create(name, parent);
    root.layer = BoardLayers::Ingredient();
    auto& collider = root.AddComponent<Engine::SphereCollider>();
    collider.radius = 0.4f;
    collider.center = {0.0f, 0.3f, 0.0f};
    auto& herb = root.AddComponent<Ingredient>();
    const Color leaf{0.3f, 0.7f, 0.3f, 1.0f};
    const Color flower = HerbColor(name);
    for (int stage = 0; stage < 3; ++stage) {
        auto& state = GameObject::Create("Stage" + std::to_string(stage), &root.transform());
        const float height = 0.2f + 0.18f * static_cast<float>(stage);
        AddShape(state, ShapeKind::Cone, {0.0f, height * 0.5f, 0.0f}, {0.22f + 0.08f * stage, height, 0.22f + 0.08f * stage},
                 leaf);
        if (stage > 0)
            AddShape(state, ShapeKind::Sphere, {0.0f, height, 0.0f}, Vector3(0.1f, 0.1f, 0.1f) * (stage == 2 ? 2.2f : 1.0f),
                     flower);
        if (stage == 2)
            AddShape(state, ShapeKind::Ring, {0.0f, 0.0f, 0.0f}, {0.7f, 0.0f, 0.7f}, flower).sortingOffset = OverGround;
        herb.growStates.emplace_back(&state);
    }
    return root;
}

// A ring of unit diameter (scaled to the area) and a slow mist of particles.
GameObject& BuildPotionArea(const PotionData& potion, const std::string& name, Transform* parent) {
    auto& root = GameObject::Create(name, parent);
    auto& effect = root.AddComponent<StatPotionEffect>();
    const Color color = PotionColor(potion);
    auto& disc = GameObject::Create("Area", &root.transform());
    auto& ring = disc.AddComponent<Engine::ShapeRenderer>();
    ring.kind = ShapeKind::Ring;
    ring.size = {1.0f, 0.0f, 1.0f};
    ring.ringWidth = 0.04f;
    ring.color = color;
    ring.sortingOffset = OverGround;
    effect.areaTransforms.emplace_back(&disc.transform());
    auto& mist = GameObject::Create("Mist", &root.transform());
    auto& particles = mist.AddComponent<Engine::ParticleSystem>();
    particles.main.duration = 1.0f;
    particles.main.startLifetime = 1.2f;
    particles.main.startSpeed = 0.4f;
    particles.main.startColor = color;
    particles.main.maxParticles = 40;
    particles.emission.rateOverTime = 12.0f;
    effect.particleSystems.emplace_back(&particles);
    return root;
}

GameObject& BuildSelectionMarker(Transform* parent) {
    auto& root = GameObject::Create(BoardInputScene::SelectionMarkerTemplate, parent);
    AbilityEffects::AddRing(root, 0.95f, {1.0f, 0.9f, 0.3f, 1.0f});
    RaiseOverGround(root);
    return root;
}

GameObject& BuildRoleMarker(Transform* parent) {
    auto& root = GameObject::Create(BoardInputScene::RoleMarkerTemplate, parent);
    AbilityEffects::AddRing(root, 0.85f, {0.35f, 0.95f, 0.5f, 1.0f});
    RaiseOverGround(root);
    return root;
}

// A flat tile on the cell carrying the stat's name.
GameObject& BuildPositionLabel(Transform* parent) {
    auto& root = GameObject::Create(BoardInputScene::PositionLabelTemplate, parent);
    auto& tile = root.AddComponent<Engine::ShapeRenderer>();
    tile.kind = ShapeKind::GroundQuad;
    tile.size = {0.8f, 0.0f, 0.8f};
    tile.color = {0.12f, 0.36f, 0.62f, 0.8f};
    tile.sortingOffset = OverGround;
    tile.markColor = Color::White();
    tile.markSize = 0.26f;
    root.AddComponent<EffectPositionIndicator>().text = &tile;
    return root;
}

// A square button with the potion's icon, its count in a corner and its name under it.
GameObject& BuildPotionSlot(Transform* parent) {
    auto& root = GameObject::Create<Engine::RectTransform>(BoardInputScene::PotionSlotTemplate, parent);
    Engine::RectTransform::Of(root)->SetSizeDelta({88, 88});
    auto& background = root.AddComponent<Engine::Image>();
    background.SetSprite("panel");
    auto& button = root.AddComponent<Engine::Button>();
    button.targetGraphic = &background;
    auto& slot = root.AddComponent<GamePotionUISlot>();
    slot.canDrag = true;
    slot.potionDragOffset = {0.0f, 90.0f, 0.0f};
    slot.maxTiltAngle = 12.0f;
    slot.tiltSpeed = 10.0f;
    slot.returnSpeed = 6.0f;

    auto& iconObject = GameObject::Create<Engine::RectTransform>("Icon", &root.transform());
    Engine::RectTransform::Of(iconObject)->SetSizeDelta({64, 64});
    slot.iconImage = &iconObject.AddComponent<Engine::Image>();
    slot.countText = &UiKit::Label("Count", &root.transform(), {1, 1}, {-14, -14}, {36, 28}, "", {22});
    // Two short lines under the slot, no wider than the slot and its gap.
    slot.nameText = &UiKit::Label("Name", &root.transform(), {0.5f, 0}, {0, -22}, {98, 40}, "", {15});
    slot.nameText->SetWordWrap(true);
    return root;
}

Engine::PrefabRef Template(const char* name, Engine::Prefab::Builder builder) {
    AbilityEffects::RegisterIfMissing(name, std::move(builder));
    return Engine::Prefabs::Find(name);
}

Tovane::BaseServices::Audio::SoundFileObject* Sound(const char* name) {
    auto* audio = Tovane::BaseServices::TovaneServices::AudioService();
    const auto* library = audio != nullptr ? audio->Library() : nullptr;
    return library != nullptr ? library->FindSound(name) : nullptr;
}

void BuildGround() {
    // The board's cells and a little more: a finger beyond it is off the ground.
    auto& ground = GameObject::Create("BoardGround");
    ground.layer = BoardLayers::Ground();
    ground.transform().SetPosition({0.0f, -0.05f, -0.5f});
    ground.AddComponent<Engine::BoxCollider>().size = {9.4f, 0.1f, 4.4f};
}

void BuildHerbs() {
    auto& herbs = GameObject::Create("GameIngredientController").AddComponent<GameIngredientController>();
    // Beside the player's half: behind its back column and along its near edge.
    for (const Vector3 at : {Vector3{-5.2f, 0, 1}, Vector3{-5.2f, 0, -0.5f}, Vector3{-5.2f, 0, -2}, Vector3{-3.5f, 0, -3.1f},
                             Vector3{-1.5f, 0, -3.1f}}) {
        auto& point = GameObject::Create("HerbSpawnPoint", &herbs.transform());
        point.transform().SetPosition(at);
        herbs.ingredientSpawnTransforms.emplace_back(&point.transform());
    }
}

void BuildPotionBar(Transform& canvas) {
    auto& controller = GameObject::Create("GamePotionController").AddComponent<GamePotionController>();
    controller.potionSlotTemplate = Engine::Prefabs::Find(BoardInputScene::PotionSlotTemplate);

    auto& bar = GameObject::Create<Engine::RectTransform>("PotionBar", &canvas);
    Engine::RectTransform& barRect = *Engine::RectTransform::Of(bar);
    barRect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    barRect.SetSizeDelta({520, 130});
    barRect.SetAnchoredPosition({0, 110});
    UiKit::Row(bar, 12, Engine::TextAnchor::MiddleCenter);
    controller.potionsUI = &barRect;
    controller.potionsParent = &barRect;

    auto& preview = GameObject::Create("PotionAreaPreview", &controller.transform());
    auto& area = preview.AddComponent<PotionAreaPreview>();
    auto& disc = GameObject::Create("Disc", &preview.transform());
    AbilityEffects::AddRing(disc, 2.0f, {1.0f, 1.0f, 1.0f, 0.8f});
    RaiseOverGround(disc);
    area.mesh = &disc.transform();
    preview.SetActive(false);
    controller.potionAreaPreview = &area;
}

} // namespace

void BoardInputScene::RegisterTemplates() {
    Template(DropParticleTemplate, [](Transform* parent) -> GameObject& {
        return AbilityEffects::BuildBurst(DropParticleTemplate, parent, 0.5f, 10, 1.5f, 0.12f, {0.85f, 0.8f, 0.65f, 1.0f});
    });
    Template(MergeParticleTemplate, [](Transform* parent) -> GameObject& {
        return AbilityEffects::BuildBurst(MergeParticleTemplate, parent, 0.8f, 24, 2.5f, 0.18f, {1.0f, 0.85f, 0.3f, 1.0f});
    });
    Template(SelectionMarkerTemplate, BuildSelectionMarker);
    Template(RoleMarkerTemplate, BuildRoleMarker);
    Template(PositionLabelTemplate, BuildPositionLabel);
    Template(PotionSlotTemplate, BuildPotionSlot);
    const RecipeData& book = ConfigDatabase::Game().GetRecipeData();
    for (const auto& ingredient : book.Ingredients) {
        const std::string name = ingredient->IngredientTemplate;
        AbilityEffects::RegisterIfMissing(name.c_str(),
                                          [name](Transform* parent) -> GameObject& { return BuildHerb(name, parent); });
    }
    for (const auto& potion : book.Potions) {
        const std::string name = potion->PotionEffect;
        const PotionData* data = potion.get();
        AbilityEffects::RegisterIfMissing(
            name.c_str(), [name, data](Transform* parent) -> GameObject& { return BuildPotionArea(*data, name, parent); });
    }
}

void BoardInputScene::Build(Transform& canvas) {
    RegisterTemplates();
    BuildGround();

    auto& input = GameObject::Create("GameInputController").AddComponent<GameInputController>();
    input.characterLayermask = 1 << CharacterPrefabs::CharacterLayer();
    input.groundLayermask = 1 << BoardLayers::Ground();
    input.ingredientLayermask = 1 << BoardLayers::Ingredient();
    input.characterDropParticle = Engine::Prefabs::Find(DropParticleTemplate);
    input.characterReleaseSound = Sound(ReleaseSound);

    auto& indicators = GameObject::Create("CharacterIndicatorController").AddComponent<CharacterIndicatorController>();
    indicators.gameInputController = &input;
    indicators.selectionIndicatorTemplate = Engine::Prefabs::Find(SelectionMarkerTemplate);
    indicators.roleIndicatorTemplate = Engine::Prefabs::Find(RoleMarkerTemplate);
    indicators.positionIndicatorTemplate = Engine::Prefabs::Find(PositionLabelTemplate);

    if (auto* roster = Engine::FindObjectOfType<GameCharacterManager>(true)) {
        roster->mergeParticle = Engine::Prefabs::Find(MergeParticleTemplate);
        roster->mergeCharacterSound = Sound(MergeSound);
    }

    BuildHerbs();
    BuildPotionBar(canvas);
}

} // namespace Quellor::Game

/*
 * Builds a self-running fight and reports how it ends. BuildFromAsset creates the camera, board,
 * managers and canvas, then hands their handles and the asset name to a FightScene component. When
 * that component starts, it loads the teams, places them through the two character managers,
 * subscribes to the combat events and only then starts the combat. Text goes through the status
 * line and the floating texts, and the end of combat fills the result line that IsOver reads.
 * Register has to run before a build, because the build looks up the two templates registered
 * there.
 */
#include "game/scenes/FightScene.h"
#include "game/scenes/BattleEffects.h"
#include "engine/platform/AssetFiles.h"

#include <exception>
#include <set>

#include "engine/platform/LaunchOptions.h"

#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/BoardPlane.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/CombatManager.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/battle/GridController.h"
#include "game/battle/abilities/AbilitySystem.h"
#include "game/content/CharacterData.h"
#include "game/content/ConfigDatabase.h"
#include "game/content/SceneCameraData.h"
#include "engine/json/AssetReader.h"
#include "game/expedition/DamageIndicator.h"
#include "game/expedition/DamageIndicatorController.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/FloatingTextController.h"
#include "game/expedition/FloatingTextUI.h"
#include "game/expedition/GameEconomyManager.h"
#include "game/menu/UiKit.h"

namespace Quellor::Game {

namespace {

using Engine::GameObject;
using Engine::Vector3Int;

const Engine::Color TextColor{0.95f, 0.95f, 0.95f, 1.0f};
// Muted tints, so that the sides' brighter bodies stand out on either half.
const Engine::Color PlayerHalfColor{0.30f, 0.40f, 0.56f, 1.0f};
const Engine::Color EnemyHalfColor{0.56f, 0.34f, 0.32f, 1.0f};

// Makes the records of the built-in fight. They skip ReadTeam's checks, so the ids and cells
// passed in must be right already.
GameCharacterData Record(const std::string& id, int stars, Vector3Int cell) {
    GameCharacterData record;
    record.characterId = id;
    record.starCount = stars;
    record.coordinate = cell;
    return record;
}

bool Contains(const std::vector<Vector3Int>& cells, Vector3Int cell) {
    for (Vector3Int c : cells)
        if (c == cell) return true;
    return false;
}

// Reads one team from the list named by `member` and appends it to `out`. A record is checked in
// turn for a known character, a cell on its own side and a cell not yet used; the first failure
// ends the reading. The list may not be empty. Records accepted before a failure are already in
// `out`, so the caller must drop it when this throws.
void ReadTeam(Engine::AssetReader& reader, const char* member, const std::vector<Vector3Int>& side, const char* sideName,
              std::vector<GameCharacterData>& out) {
    const ConfigDatabase& db = ConfigDatabase::Game();
    // Holds the cells used so far by this team. With two records on (-1, 0, 0), the first insert
    // succeeds and the second returns false, which refuses the later record. The set is new for
    // each call, which is enough because the two sides share no cell.
    std::set<Vector3Int, CellOrder> taken;
    reader.Objects(member, Engine::ListRule::NonEmpty, [&](Engine::AssetReader& entry, std::size_t) {
        GameCharacterData record;
        GameCharacterData::Load(entry, record);
        if (db.FindCharacter(record.characterId) == nullptr)
            entry.Fail("characterId", "'" + record.characterId + "' is not a character of the game");
        if (!Contains(side, record.coordinate))
            entry.Fail("coordinate", std::string("is not a cell of the ") + sideName + " side");
        if (!taken.insert(record.coordinate).second) entry.Fail("coordinate", "is taken by an earlier character");
        out.push_back(std::move(record));
    });
}

// Template of one damage number: a root with an inner rect of the same size, which holds the
// label. The indicator is given the inner rect as its parent, not the root. The label starts
// empty.
GameObject& BuildDamageNumber(Engine::Transform* parent) {
    auto& root = GameObject::Create<Engine::RectTransform>(FightScene::DamageNumberTemplate, parent);
    Engine::RectTransform::Of(root)->SetSizeDelta({120, 40});
    auto& inner = GameObject::Create<Engine::RectTransform>("Inner", &root.transform());
    Engine::RectTransform::Of(inner)->SetSizeDelta({120, 40});
    auto& number = root.AddComponent<DamageIndicator>();
    number.parent = Engine::RectTransform::Of(inner);
    number.valueText = &UiKit::Label("Value", &inner.transform(), {0.5f, 0.5f}, {0, 0}, {120, 40}, "", {22});
    return root;
}

// Template of one floating text. There is no inner rect here: the label is made on the root
// itself, and FloatingTextUI gets a pointer to it.
GameObject& BuildFloatingText(Engine::Transform* parent) {
    auto& root = GameObject::Create<Engine::RectTransform>(FightScene::FloatingTextTemplate, parent);
    Engine::RectTransform::Of(root)->SetSizeDelta({480, 80});
    Engine::Text& text = UiKit::Label(root, "", {44});
    root.AddComponent<FloatingTextUI>().references.text = &text;
    return root;
}

} // namespace

// Only registers builders, so no object is made yet. GameScene looks up these same two templates
// for its own canvas, so it relies on this call as well.
void FightScene::Register() {
    Engine::SceneManager::Register(BuildIndex, SceneName, Build);
    Engine::Prefabs::Register(DamageNumberTemplate, BuildDamageNumber);
    Engine::Prefabs::Register(FloatingTextTemplate, BuildFloatingText);
}

void FightScene::Build(Engine::Scene&) { BuildFromAsset(FightAsset); }

void FightScene::BuildFromAsset(const std::string& asset) {
    // An existing main camera is kept as it stands: the pose asset is not even read then, and no
    // second audio listener is added.
    if (Engine::Camera::main() == nullptr) {
        const SceneCameraData pose = SceneCameraData::LoadAsset(CameraAsset, BuiltInCamera());
        auto& cameraObject = GameObject::Create("FightCamera");
        cameraObject.tag = "MainCamera";
        cameraObject.transform().SetPosition(pose.position);
        cameraObject.transform().LookAt(pose.lookAt);
        cameraObject.AddComponent<Engine::Camera>().fieldOfView = pose.fieldOfView;
        cameraObject.AddComponent<Engine::AudioListener>();
    }

    // Cells x -4..4 (the player's half, the middle column, the enemy's half) and z -2..1.
    auto& board = GameObject::Create("FightBoard");
    // The far corner follows from the first cell and the counts: x runs from -4 to -4 + 9 - 1 = 4
    // and z from -2 to -2 + 4 - 1 = 1. A change here must be matched by the walking bounds below
    // and by the cell lists of GridController.
    auto& plane = board.AddComponent<Engine::BoardPlane>();
    plane.columns = 9;
    plane.rows = 4;
    plane.firstCell = {-4, 0, -2};
    // The player's half (x below 0) and the enemy's, with the middle column between them.
    plane.split = Engine::BoardPlane::Split::Columns;
    plane.firstHalfColor = PlayerHalfColor;
    plane.secondHalfColor = EnemyHalfColor;
    auto& grid = GameObject::Create("Grid").AddComponent<GridController>();
    grid.grid = &plane;
    // Cells are centred on whole numbers, so the bounds lie half a unit beyond the outer ones: -4
    // - 0.5 = -4.5 to 4 + 0.5 = 4.5 in x, and -2.5 to 1.5 in z.
    Engine::NavMesh::SetBounds(-4.5f, 4.5f, -2.5f, 1.5f);

    auto& combat = GameObject::Create("CombatManager").AddComponent<CombatManager>();
    auto& expedition = GameObject::Create("ExpeditionManager").AddComponent<ExpeditionManager>();
    auto& players = GameObject::Create("GameCharacterManager").AddComponent<GameCharacterManager>();
    auto& enemies = GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
    GameObject::Create("GameEconomyManager").AddComponent<GameEconomyManager>();
    GameObject::Create("AbilitySystem").AddComponent<AbilitySystem>();
    BattleEffects::Build(players, combat);

    auto& canvasObject = GameObject::Create<Engine::RectTransform>("FightCanvas");
    canvasObject.AddComponent<Engine::Canvas>().sortingOrder = 10;
    canvasObject.AddComponent<Engine::CanvasScaler>().referenceResolution = {540, 960};
    Engine::Transform& root = canvasObject.transform();
    auto& numbersLayer = UiKit::Rect("DamageNumbers", &root, {0, 0}, {0, 0}, {0, 0});
    // Stretches the layer over the whole canvas: the anchors span the parent from corner to
    // corner, and a size delta of zero adds no margin to that.
    numbersLayer.SetAnchors({0, 0}, {1, 1});
    numbersLayer.SetSizeDelta({0, 0});
    auto& numbers = numbersLayer.gameObject().AddComponent<DamageIndicatorController>();
    numbers.damageIndicatorTemplate = Engine::Prefabs::Find(DamageNumberTemplate);
    numbers.parent = &numbersLayer;
    auto& middle = UiKit::Rect("FloatingTexts", &root, {0.5f, 0.5f}, {0, 120}, {480, 80});
    auto& texts = middle.gameObject().AddComponent<FloatingTextController>();
    texts.floatingTextTemplate = Engine::Prefabs::Find(FloatingTextTemplate);
    texts.floatingTextParent = &middle;
    UiKit::Label("Title", &root, {0.5f, 1}, {0, -40}, {500, 50}, "Fight", {32, Engine::TextAnchor::MiddleCenter, TextColor});

    // The director is created last, when the objects it points to exist. Its fields are filled
    // after AddComponent, so Start must not run before this function is done.
    auto& director = GameObject::Create("FightScene").AddComponent<FightScene>();
    director.fightAsset = asset;
    director.combat = &combat;
    director.expedition = &expedition;
    director.players = &players;
    director.enemies = &enemies;
    director.statusText =
        &UiKit::Label("Status", &root, {0.5f, 0}, {0, 60}, {520, 40}, "", {24, Engine::TextAnchor::MiddleCenter, TextColor});
}

// The player's team is read first, so when both teams have faults, the one reported is the
// player's.
FightScene::Teams FightScene::ReadFight(const Engine::Json& document, const std::string& file) {
    Teams teams;
    Engine::AssetReader reader(document, file);
    ReadTeam(reader, "players", GridController::PlayerCellList(), "player's", teams.players);
    ReadTeam(reader, "enemies", GridController::EnemyCellList(), "enemy's", teams.enemies);
    reader.Finish();
    return teams;
}

// Falls back as a whole: a throw discards the teams read so far, so a good player's team is never
// mixed with built-in enemies. An unreadable file and a refused record take the same path.
FightScene::Teams FightScene::LoadFight(const std::string& asset) {
    try {
        return ReadFight(Engine::AssetFiles::ReadJson(asset), asset);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Fight asset refused, playing the built-in fight: ") + error.what());
    }
    return BuiltInFight();
}

SceneCameraData FightScene::BuiltInCamera() {
    SceneCameraData camera;
    // Camera and target share z -0.5, the middle of rows -2 to 1, so the view runs straight along
    // x with the player's half nearest. The target is 6.9 ahead and 9.2 below, a distance of 11.5
    // and a downward tilt of about 53 degrees.
    camera.position = {-6.9f, 9.2f, -0.5f};
    camera.lookAt = {0.0f, 0.0f, -0.5f};
    camera.fieldOfView = 50.0f;
    return camera;
}

FightScene::Teams FightScene::BuiltInFight() {
    Teams teams;
    teams.players = {Record("barbarian", 1, {-1, 0, 0}), Record("archer", 1, {-3, 0, 0}),
                     Record("cultist", 1, {-3, 0, -1})};
    teams.enemies = {Record("goblin", 1, {1, 0, 0}), Record("orc_brute", 1, {1, 0, -1}),
                     Record("skeleton_archer", 1, {3, 0, 0})};
    return teams;
}

// Needs the combat and both character managers and gives up with a log line if one is gone. The
// expedition manager and the status text are optional and are tested where they are used.
void FightScene::Start() {
    if (!combat || !players || !enemies) {
        Engine::Log::Error("FightScene: the fight's managers are missing");
        return;
    }
    Place(LoadFight(fightAsset));
    // Both subscriptions come before StartCombat, as a start event raised inside that call would
    // otherwise be missed.
    combat->onCombatStart.Subscribe(*this, [this] {
        if (statusText) statusText->SetText("Fight!");
        if (auto* texts = Engine::FindObjectOfType<FloatingTextController>()) texts->ShowFloatingText("Fight!", TextColor);
    });
    combat->onCombatEnd.Subscribe(*this, [this](bool hasWin) { OnFightOver(hasWin); });
    if (expedition) expedition->SwitchToCombat();
    combat->StartCombat();
}

// The bounds are set through a static call and belong to no object of the scene, so they would
// outlive it if they were not cleared here.
void FightScene::OnDestroy() { Engine::NavMesh::ClearBounds(); }

// Counts only the characters a manager reports as placed, so the totals can be lower than the team
// sizes. The teams must be checked beforehand, since the lookup result is passed on without a
// test.
void FightScene::Place(const Teams& teams) {
    const ConfigDatabase& db = ConfigDatabase::Game();
    for (const GameCharacterData& record : teams.players)
        if (players->CreateCharacterWithGameCharacterData(db.FindCharacter(record.characterId), record, true, false))
            ++placedPlayers;
    for (const GameCharacterData& record : teams.enemies)
        if (enemies->PlaceCharacter(db.FindCharacter(record.characterId), record)) ++placedEnemies;
    Engine::Log::Info("Fight placed: " + std::to_string(placedPlayers) + " against " + std::to_string(placedEnemies));
}

void FightScene::OnFightOver(bool hasWin) {
    // Setting this line is also what makes IsOver true, as there is no separate flag. It is logged
    // before the possible quit below, so a run that ends by itself still leaves its result in the
    // log.
    resultLine = hasWin ? "Fight over: win" : "Fight over: loss";
    Engine::Log::Info(resultLine);
    if (statusText) statusText->SetText(hasWin ? "Victory" : "Defeat");
    if (Engine::LaunchOptions::quitAtNaturalEnd) Engine::Application::Quit();
}

} // namespace Quellor::Game

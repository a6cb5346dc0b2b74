#pragma once
// The fight scene ("fight", build index 6): a board with two teams read from a fight asset, which
// fight from the lead-in to the fall of one side; the result is logged ("Fight over: win" or
// "Fight over: loss") and shown, and the board stays on screen afterwards.
//
// The asset lists the player's team and the enemy team as character records: {"players": [...],
// "enemies": [...]}, each {"characterId", "starCount", "coordinate": {"x", "y", "z"}}. Players
// stand on the player's cells (x -1 to -4), enemies on the enemy's (x 1 to 4), z 1 to -2, one
// character a cell. An asset that is missing or broken, or names an unknown character or a cell
// off its side, is refused with one log line, and the built-in small fight is played instead.
//
// Layout: the board's cells are one unit wide around the world origin, seen from the camera of
// cameras/FightCamera.json, which stands behind and above the player's half: the board fills the
// portrait frame's width, the player's half at the bottom (tinted blue) and the enemy's at the top
// (tinted red). A 540x960 reference canvas carries the title (40 units from the top), the status
// line (60 units above the bottom), the damage numbers and the floating texts.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/json/Json.h"
#include "game/content/GameCharacterData.h"
#include "game/content/SceneCameraData.h"

namespace Engine {
class BoardPlane;
class Scene;
class Text;
} // namespace Engine

namespace Quellor::Game {

class CombatManager;
class EnemyManager;
class ExpeditionManager;
class GameCharacterManager;

class FightScene : public Engine::Component {
public:
    static constexpr int BuildIndex = 6;
    static constexpr const char* SceneName = "fight";
    static constexpr const char* FightAsset = "fights/DemoFight.json";
    static constexpr const char* CameraAsset = "cameras/FightCamera.json";
    static constexpr const char* DamageNumberTemplate = "FightDamageNumber";
    static constexpr const char* FloatingTextTemplate = "FightFloatingText";

    struct Teams {
        std::vector<GameCharacterData> players;
        std::vector<GameCharacterData> enemies;
    };

    // Registers the scene and its templates.
    static void Register();
    static void Build(Engine::Scene& scene);
    // The scene with the teams of another asset (relative to the assets folder).
    static void BuildFromAsset(const std::string& asset);

    // Reads a fight document strictly; throws Engine::AssetError on the first fault.
    static Teams ReadFight(const Engine::Json& document, const std::string& file);
    // The asset's teams, or the built-in fight after one log line naming what is wrong.
    static Teams LoadFight(const std::string& asset);
    static Teams BuiltInFight();
    // The camera used when its asset is missing or broken: the asset's framing.
    static SceneCameraData BuiltInCamera();

    std::string fightAsset = FightAsset;
    Engine::Handle<CombatManager> combat;
    Engine::Handle<ExpeditionManager> expedition;
    Engine::Handle<GameCharacterManager> players;
    Engine::Handle<EnemyManager> enemies;
    Engine::Handle<Engine::Text> statusText;

    bool IsOver() const { return !resultLine.empty(); }
    // "Fight over: win" or "Fight over: loss" once the fight ended, else empty.
    const std::string& ResultLine() const { return resultLine; }
    // How many characters of each side were placed.
    int PlacedPlayers() const { return placedPlayers; }
    int PlacedEnemies() const { return placedEnemies; }

    void Start() override;
    void OnDestroy() override;

private:
    void Place(const Teams& teams);
    void OnFightOver(bool hasWin);

    std::string resultLine;
    int placedPlayers = 0;
    int placedEnemies = 0;
};

} // namespace Quellor::Game

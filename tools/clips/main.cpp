// Records the video tutorial's clips: plays each moment of a first battle headless (through the
// public operations and scripted touches, with a mark where the finger is), draws every fourth
// frame with the offscreen renderer into a PNG, and encodes the frames into a small looping H.264
// clip with ffmpeg. Usage: clips [output folder] (default: the streaming assets' tutorials folder).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <unistd.h>
#include <spawn.h>
#include <sys/wait.h>

#include "BaseScripts/Runtime/SaveService/EncryptedSaveHandler.h"
#include "BaseScripts/Runtime/SaveService/SaveFileKey.h"
#include "BaseScripts/Runtime/Utilities/FileUtilities.h"
#include "engine/camera/Camera.h"
#include "engine/core/Core.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/Paths.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindowHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CombatManager.h"
#include "game/battle/GameCharacterManager.h"
#include "game/content/CampaignLevelData.h"
#include "game/content/ConfigDatabase.h"
#include "game/expedition/ExpeditionManager.h"
#include "game/expedition/ItemInventory.h"
#include "game/expedition/ItemSlotUI.h"
#include "game/expedition/ShopItemUI.h"
#include "game/expedition/ShopUI.h"
#include "game/menu/BaseButton.h"
#include "game/progression/CharacterSystem.h"
#include "game/scenes/GameScenes.h"
#include "game/tutorials/VideoTutorialController.h"

namespace {

namespace fs = std::filesystem;
using namespace Quellor::Game;
using Engine::Vector2;

constexpr int FramesPerPicture = 4; // 60 frames a second drawn as 15
constexpr int ClipFramesPerSecond = 60 / FramesPerPicture;

ShopData Step(ShopType type, int count, bool oneSelection) { return {type, count, oneSelection}; }

// A round against one goblin, so the fight is short and no bot is simulated.
RoundData Round(std::vector<ShopData> steps) {
    RoundData round;
    round.shopDatas = std::move(steps);
    round.isMonsterRound = true;
    GameCharacterData goblin;
    goblin.characterId = "goblin";
    goblin.starCount = 1;
    goblin.coordinate = {1, 0, 0};
    round.enemyData = {goblin};
    return round;
}

// One moment played in an application of its own, over a data folder of its own.
class Moment {
public:
    Moment(const fs::path& frames, std::uint64_t seed) : frameFolder(frames), dataDir(frames / "data") {
        fs::create_directories(dataDir);
        Engine::Paths::SetPersistentDataPath(dataDir.string());
        Engine::ApplicationOptions options;
        options.headless = true; // the virtual clock: every clip plays the same
        options.seed = seed;
        app = std::make_unique<Engine::Application>(options);
        Engine::SdlWindowOptions window;
        window.offscreen = true;
        host = Engine::SdlWindowHost::Create(window);
        if (host) {
            app->SetHost(host.get());
            renderer = Engine::SdlRenderer::Attach(*host);
        }
        input = std::make_unique<Engine::InputSystem>(&source);
    }

    ~Moment() {
        input.reset();
        renderer.reset();
        if (app) app->SetHost(nullptr);
        host.reset();
        app.reset();
        Tovane::BaseServices::Utilities::FileUtilities::Flush();
    }

    bool Ready() const { return host != nullptr && renderer != nullptr; }

    // The battle scene with the rounds given, `gold` a round and one barbarian on the board; the
    // player owns only barbarians, so every hero offer is one.
    bool Open(std::vector<RoundData> rounds, int gold) {
        // The clips show the game itself, not the tutorial window they end up in.
        Tovane::BaseServices::SaveServices::EncryptedSaveHandler files(Tovane::BaseServices::SaveServices::SaveFileKey);
        files.SaveData(VideoTutorialController::VideoTutorialCompletedKey, "true");
        GameScenes::RegisterAll();
        Engine::SceneManager::LoadScene(GameScenes::BaseSceneIndex);
        if (!RunUntil([] { return ExpeditionManager::Instance() != nullptr; }, 600)) return false;
        level = std::make_unique<CampaignLevelData>();
        level->RoundDatas = std::move(rounds);
        level->RoundGolds = {gold};
        level->MaxHealth = 3;
        level->MaxWinCount = 3;
        level->startingCharacters = {ConfigDatabase::Game().FindCharacter("barbarian")};
        ExpeditionManager::Instance()->levelData = level.get();
        auto& levels = CharacterSystem::Instance()->GetEntity().characterLevels;
        levels.Clear();
        levels.Set("barbarian", 1);
        if (!RunUntil([] { return ShopUI::Instance() != nullptr && !ShopUI::Instance()->IsHidden(); }, 120)) return false;
        MakeFingerMark();
        Frames(90); // the shop camera's blend and the panel's fade
        return true;
    }

    void Record(bool on) { recording = on; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app->Step();
            if (recording && (++recorded % FramesPerPicture) == 0) Capture();
        }
    }

    bool RunUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    void Tap(Vector2 at) {
        ShowFinger(at);
        source.Touch(0, at);
        Frames(6);
        source.Release(0);
        Frames(4);
        HideFinger();
    }

    void Drag(Vector2 from, Vector2 to, int moves) {
        ShowFinger(from);
        source.Touch(0, from);
        Frames(6);
        for (int i = 1; i <= moves; ++i) {
            const Vector2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves));
            source.Move(0, at);
            ShowFinger(at);
            Frames(1);
        }
        Frames(6);
        source.Release(0);
        Frames(2);
        HideFinger();
    }

    int Pictures() const { return captured; }

private:
    void Capture() {
        char name[32];
        std::snprintf(name, sizeof(name), "frame_%04d.png", captured);
        if (host->Screenshot((frameFolder / name).string())) ++captured;
    }

    // A translucent fingertip over everything, where the scripted touch is.
    void MakeFingerMark() {
        auto& canvasObject = Engine::GameObject::Create<Engine::RectTransform>("ClipFingerCanvas");
        canvasObject.AddComponent<Engine::Canvas>().sortingOrder = 1000;
        canvasObject.AddComponent<Engine::CanvasScaler>().referenceResolution = {540, 960};
        auto& mark = Engine::GameObject::Create<Engine::RectTransform>("ClipFinger", &canvasObject.transform());
        Engine::RectTransform& rect = *Engine::RectTransform::Of(mark);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSizeDelta({56, 56});
        auto& image = mark.AddComponent<Engine::Image>();
        image.SetSprite("circle");
        image.SetColor({1, 1, 1, 0.55f});
        image.raycastTarget = false;
        mark.SetActive(false);
        finger = &mark;
    }

    void ShowFinger(Vector2 at) {
        Engine::GameObject* mark = finger.Get();
        if (mark == nullptr) return;
        const Engine::Rect screen = Engine::RectTransform::Of(*mark)->parent() != nullptr
                                        ? Engine::RectTransform::Of(mark->transform().parent()->gameObject())->ScreenRect()
                                        : Engine::Rect{0, 0, 540, 960};
        const float scale = screen.width > 0 ? 540.0f / screen.width : 1.0f;
        Engine::RectTransform::Of(*mark)->SetAnchoredPosition({(at.x - screen.x) * scale, (at.y - screen.y) * scale});
        mark->SetActive(true);
    }

    void HideFinger() {
        if (Engine::GameObject* mark = finger.Get()) mark->SetActive(false);
    }

    fs::path frameFolder;
    fs::path dataDir;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::SdlWindowHost> host;
    std::unique_ptr<Engine::SdlRenderer> renderer;
    Engine::ScriptedInputSource source;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<CampaignLevelData> level;
    Engine::Handle<Engine::GameObject> finger;
    bool recording = false;
    int recorded = 0;
    int captured = 0;
};

Vector2 Centre(const Engine::Component& c) {
    const Engine::Rect r = Engine::RectTransform::Of(c.gameObject())->ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

Vector2 ScreenPointOf(const CharacterBase& character) {
    const Engine::Vector3 p =
        Engine::Camera::main()->WorldToScreenPoint(character.transform().position() + Engine::Vector3{0, 0.6f, 0});
    return {p.x, p.y};
}

CharacterBase* OtherHero(const CharacterBase* not_) {
    for (CharacterBase* hero : GameCharacterManager::Instance()->LiveCharacters())
        if (hero != not_) return hero;
    return nullptr;
}

bool BuyHero(Moment& m) {
    if (!m.Open({Round({Step(ShopType::CharacterShop, 3, true)})}, 30)) return false;
    m.Record(true);
    m.Frames(45);
    auto cards = ShopUI::Instance()->ShopItemUIs();
    if (cards.empty()) return false;
    m.Tap(Centre(*cards[0]));
    m.Frames(120);
    return GameCharacterManager::Instance()->LiveCharacters().size() == 2;
}

bool MergeHeroes(Moment& m) {
    if (!m.Open({Round({Step(ShopType::CharacterShop, 3, true)})}, 30)) return false;
    auto* roster = GameCharacterManager::Instance();
    CharacterBase* starting = roster->LiveCharacters().front();
    m.Record(true);
    m.Frames(30);
    auto cards = ShopUI::Instance()->ShopItemUIs();
    if (cards.empty()) return false;
    m.Tap(Centre(*cards[0]));
    m.Frames(30);
    CharacterBase* bought = OtherHero(starting);
    if (bought == nullptr || !roster->CanMerge(*bought, *starting)) return false;
    // The bought hero is carried onto its twin, and the two become one.
    m.Drag(ScreenPointOf(*bought), ScreenPointOf(*starting), 20);
    roster->MergeCharacters(*bought, *starting);
    m.Frames(80);
    return roster->LiveCharacters().size() == 1;
}

bool EquipItem(Moment& m) {
    if (!m.Open({Round({Step(ShopType::ItemShop, 3, true)})}, 30)) return false;
    auto cards = ShopUI::Instance()->ShopItemUIs();
    if (cards.empty()) return false;
    m.Tap(Centre(*cards[0]));
    m.Frames(40);
    auto* inventory = ItemInventory::Instance();
    CharacterBase* hero = GameCharacterManager::Instance()->LiveCharacters().front();
    if (inventory->ItemSlots().empty()) return false;
    m.Record(true);
    m.Frames(30);
    m.Drag(Centre(*inventory->ItemSlots()[0]), ScreenPointOf(*hero), 30);
    m.Frames(90);
    return !hero->EquippedItems().empty();
}

bool StartFight(Moment& m) {
    if (!m.Open({Round({Step(ShopType::CharacterShop, 3, true)})}, 30)) return false;
    auto cards = ShopUI::Instance()->ShopItemUIs();
    if (cards.empty()) return false;
    m.Tap(Centre(*cards[0]));
    m.Frames(60);
    BaseButton* fight = ShopUI::Instance()->CombatButton();
    if (fight == nullptr || !fight->gameObject().activeInHierarchy()) return false;
    m.Record(true);
    m.Frames(20);
    m.Tap(Centre(*fight));
    m.Frames(40);
    // What the fight's intro screen does once it has played.
    CombatManager::Instance()->StartCombat();
    m.Frames(180);
    return CombatManager::Instance()->isCombat || !CombatManager::Instance()->CombatResults().empty();
}

// Runs ffmpeg with its arguments as given (no shell); true when it succeeded.
bool RunFfmpeg(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::vector<std::string> all = {"ffmpeg"};
    all.insert(all.end(), args.begin(), args.end());
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool Encode(const fs::path& frames, const fs::path& clip) {
    return RunFfmpeg({"-y",
                      "-loglevel",
                      "error",
                      "-framerate",
                      std::to_string(ClipFramesPerSecond),
                      "-i",
                      (frames / "frame_%04d.png").string(),
                      "-vf",
                      "scale=270:480:flags=lanczos",
                      "-c:v",
                      "libx264",
                      "-preset",
                      "veryslow",
                      "-crf",
                      "27",
                      "-pix_fmt",
                      "yuv420p",
                      "-an",
                      "-movflags",
                      "+faststart",
                      clip.string()});
}

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Engine::Log::SetStderrLevel(Engine::LogLevel::Warning);
    const fs::path output = argc > 1 ? fs::path(argv[1]) : fs::path(Engine::Paths::StreamingAssetsPath()) / "tutorials";
    fs::create_directories(output);
    const fs::path work = fs::temp_directory_path() / ("quellor-clips-" + std::to_string(::getpid()));

    struct Scripted {
        const char* clip;
        bool (*play)(Moment&);
    };
    const Scripted moments[] = {
        {"buy_hero.mp4", BuyHero},
        {"merge_heroes.mp4", MergeHeroes},
        {"equip_item.mp4", EquipItem},
        {"start_fight.mp4", StartFight},
    };
    int failures = 0;
    for (const Scripted& s : moments) {
        const fs::path frames = work / s.clip;
        fs::create_directories(frames);
        int pictures = 0;
        bool played = false;
        {
            Moment moment(frames, 7);
            if (!moment.Ready()) {
                std::fprintf(stderr, "clips: the offscreen renderer could not be opened\n");
                return 1;
            }
            played = s.play(moment);
            pictures = moment.Pictures();
        }
        if (!played || pictures == 0) {
            std::fprintf(stderr, "clips: %s: the moment did not play as scripted\n", s.clip);
            ++failures;
        } else if (!Encode(frames, output / s.clip)) {
            std::fprintf(stderr, "clips: %s: ffmpeg failed\n", s.clip);
            ++failures;
        } else {
            std::printf("%s: %d frames, %ju bytes\n", (output / s.clip).string().c_str(), pictures,
                        static_cast<std::uintmax_t>(fs::file_size(output / s.clip)));
        }
        std::error_code ec;
        fs::remove_all(frames, ec);
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    return failures == 0 ? 0 : 1;
}

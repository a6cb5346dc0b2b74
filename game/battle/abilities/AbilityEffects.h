#pragma once
// The chores every ability kind's effects share: templates named by assets, per-star tables,
// pooled spawning, bones and sounds of characters, the sides of a fight, and the template-building
// pieces (bursts, shots) the kinds' named looks are made of.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/json/AssetReader.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Tovane::BaseServices::Audio {
class SoundFileObject;
}

namespace Quellor::Game {

class BaseCharacterManager;
class CharacterBase;
class Projectile;

class AbilityEffects {
public:
    static constexpr std::size_t StarLevels = 4;

    // The template named by string member `name`, resolved when the asset is read (the ability
    // kinds' own templates are registered first). Absent or empty: null when `required` is false,
    // refused otherwise; an unknown name is refused.
    static Engine::PrefabRef ReadPrefab(Engine::AssetReader& reader, std::string_view name, bool required = false);

    // A required per-star table: one entry per star level a character can reach, each within
    // [min, max].
    template <class T>
    static void ReadStarTable(Engine::AssetReader& reader, std::string_view name, std::vector<T>& out, T min, T max) {
        reader.Required(name, out);
        if (out.size() != StarLevels)
            reader.Fail(name, "must hold " + std::to_string(StarLevels) + " entries, one per star level");
        for (std::size_t i = 0; i < out.size(); ++i)
            if (!(out[i] >= min && out[i] <= max))
                reader.FailAt(name, i, "must lie between " + std::to_string(min) + " and " + std::to_string(max));
    }

    // A copy from the pool service (a plain instance without one) placed at `position` (relative
    // to `parent` when given); null without a template or room in its pool.
    static Engine::GameObject* Spawn(const Engine::PrefabRef& prefab, Engine::Vector3 position,
                                     Engine::Quaternion rotation, Engine::Transform* parent = nullptr);
    // As Spawn, handed back after its particle system's cycle (at once without one).
    static Engine::GameObject* SpawnTimed(const Engine::PrefabRef& prefab, Engine::Vector3 position,
                                          Engine::Quaternion rotation = Engine::Quaternion::Identity(),
                                          Engine::Transform* parent = nullptr);
    // As Spawn, not yet started; null when the template has no projectile component.
    static Projectile* SpawnProjectile(const Engine::PrefabRef& prefab, Engine::Vector3 position,
                                       Engine::Quaternion rotation);

    // The head or chest bone of the character's model, or its own transform without one.
    static Engine::Transform& Bone(const CharacterBase& character, bool head);
    // Turns the character to look at `target` (nothing when it stands on the same spot).
    static void Face(CharacterBase& character, const CharacterBase& target);

    // Through the audio service, without a position; nothing without a sound or a service.
    static void PlaySound(Tovane::BaseServices::Audio::SoundFileObject* sound);
    static void StopSoundInstantly(Tovane::BaseServices::Audio::SoundFileObject* sound);
    // A sound of the audio library by its asset name; empty names play nothing.
    static void PlaySound(const std::string& soundName);
    // The caster's combat-controller ability sound, played as above (nothing without one).
    static void PlayAbilitySound(const CharacterBase& caster);

    // The roster holding the character's side, and the one holding its opponents (null when absent).
    static BaseCharacterManager* OwnRoster(const CharacterBase& character);
    static BaseCharacterManager* OpposingRoster(const CharacterBase& character);
    // Those rosters as handles in roster order (destroyed characters read null; dead ones are
    // still there); empty without the roster.
    static std::vector<Engine::Handle<CharacterBase>> OwnSide(const CharacterBase& character);
    static std::vector<Engine::Handle<CharacterBase>> OpposingSide(const CharacterBase& character);
    // The x size of the board grid's cells (1 without a grid).
    static float CellWidth();
    // The living opponent farthest from the caster, strictly: ties keep the earlier one and an
    // opponent on the caster's own position is never chosen. Null when there is none.
    static CharacterBase* FurthestCharacter(const CharacterBase& caster,
                                            const std::vector<Engine::Handle<CharacterBase>>& characters);

    // Template building: registers `name` unless it is registered already.
    static void RegisterIfMissing(const char* name, Engine::Prefab::Builder builder);
    // A one-shot burst of `count` particles at the start of a cycle of `duration` seconds.
    static Engine::GameObject& BuildBurst(const char* name, Engine::Transform* parent, float duration, int count,
                                          float speed, float size, Engine::Color color);
    // A flat ring of `diameter` drawn with the object.
    static void AddRing(Engine::GameObject& go, float diameter, Engine::Color color);
    // A shot drawn as one shape: on an arc, or straight.
    static Engine::GameObject& BuildShot(const std::string& name, Engine::Transform* parent, bool arc,
                                         Engine::ShapeKind kind, Engine::Vector3 size, Engine::Color color);
};

} // namespace Quellor::Game

#pragma once
// The battle scene's board interaction: the ground the touches are cast against, the touch input,
// the character markers, the herbs and the fight's potion bar with its areas, and the looks of
// everything they spawn (registered on first use).
namespace Engine {
class Transform;
}

namespace Quellor::Game {

class BoardInputScene {
public:
    static constexpr const char* DropParticleTemplate = "CharacterDropParticle";
    static constexpr const char* MergeParticleTemplate = "CharacterMergeParticle";
    static constexpr const char* SelectionMarkerTemplate = "SelectionIndicator";
    static constexpr const char* RoleMarkerTemplate = "RoleIndicator";
    static constexpr const char* PositionLabelTemplate = "EffectPositionIndicator";
    static constexpr const char* PotionSlotTemplate = "GamePotionSlot";
    static constexpr const char* ReleaseSound = "place";
    static constexpr const char* MergeSound = "merge";

    // Builds it into the scene being built; `canvas` is the scene's screen canvas.
    static void Build(Engine::Transform& canvas);
    // The herb and potion-area templates of the recipe book and the markers' looks.
    static void RegisterTemplates();
};

} // namespace Quellor::Game

#pragma once
// The templates of the hero cards, chest cards and slots, reward cards and the claim window,
// registered by name (the reward configurations name the reward card templates). Registering
// again keeps the templates already there, so every builder may call it.
namespace Quellor::Game {

class ProgressionUITemplates {
public:
    static constexpr const char* CharacterCard = "CharacterCard";
    static constexpr const char* CharacterCardLocked = "CharacterCardLocked";
    static constexpr const char* ChestCard = "ChestCard";
    static constexpr const char* ChestSlot = "ChestSlot";
    static constexpr const char* RewardCard = "RewardCard";
    static constexpr const char* CharacterRewardCard = "CharacterRewardCard";
    static constexpr const char* IngredientRewardCard = "IngredientRewardCard";
    static constexpr const char* ChestRewardCard = "ChestRewardCard";
    static constexpr const char* ClaimRewardWindow = "ClaimRewardWindow";

    static void RegisterAll();
};

} // namespace Quellor::Game

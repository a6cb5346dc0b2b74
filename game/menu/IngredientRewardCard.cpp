#include "game/menu/IngredientRewardCard.h"

#include <string>

#include "game/content/IngredientData.h"
#include "game/content/RecipeData.h"
#include "game/progression/PotionSystem.h"

namespace Quellor::Game {

void IngredientRewardCard::Init(const RewardData& data, RewardCardStyle cardStyle, bool) {
    style = cardStyle;
    SetNewLabel(false);
    ShowStyleGroup();
    const PotionSystem* potions = PotionSystem::Instance();
    if (potions == nullptr || potions->RecipeData == nullptr || !data.InstanceId) return;
    for (const auto& ingredient : potions->RecipeData->Ingredients) {
        if (ingredient == nullptr || ingredient->IngredientId != *data.InstanceId) continue;
        if (Engine::Image* image = rewardImage.Get()) image->SetSprite(ingredient->Icon);
        CardInfoReferences& info = InfoReferences();
        SetText(info.nameText, ingredient->IngredientName);
        SetText(info.amountText, "x" + std::to_string(data.Count));
        return;
    }
}

} // namespace Quellor::Game

#include "game/menu/CharacterRewardCard.h"

#include <string>

#include "engine/text/Format.h"
#include "game/content/CharacterData.h"
#include "game/progression/CharacterSystem.h"

namespace Quellor::Game {

void CharacterRewardCard::Init(const RewardData& data, RewardCardStyle cardStyle, bool newReward) {
    style = cardStyle;
    CharacterSystem* collection = CharacterSystem::Instance();
    const CharacterData* hero =
        collection != nullptr && data.InstanceId ? collection->GetCharacterDataById(*data.InstanceId) : nullptr;
    isNew = newReward && hero != nullptr;
    SetNewLabel(newReward);
    ShowStyleGroup();
    if (hero == nullptr) return;

    const int level = collection->GetCharacterLevel(hero->id);
    if (Engine::Image* image = rewardImage.Get()) image->SetSprite(hero->icon);
    if (Engine::Image* role = roleImage.Get()) role->SetSprite(collection->GetRoleIcon(*hero));
    CardInfoReferences& info = InfoReferences();
    SetText(info.nameText, hero->name);
    SetText(info.amountText, "x" + std::to_string(data.Count));
    if (style != RewardCardStyle::Detailed) return;
    SetText(levelText, Engine::Format(LevelFormat, level));
    const int cards = collection->GetCardCount(hero->id);
    const int required = collection->GetCardsRequiredForLevel(level);
    if (info.rewardTotalCountText.Get() != nullptr)
        SetText(currentCardCountText, std::to_string(cards) + "/" + std::to_string(required));
    if (Engine::Slider* bar = slider.Get()) {
        bar->SetMinValue(0);
        bar->SetMaxValue(static_cast<float>(required));
        bar->SetValueWithoutNotify(static_cast<float>(cards));
    }
}

} // namespace Quellor::Game

#include "game/menu/RewardCard.h"

#include <cctype>
#include <stdexcept>

#include "BaseScripts/Runtime/CurrencyService/ICurrencyService.h"
#include "BaseScripts/Runtime/TovaneServices.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/progression/RewardSystem.h"

namespace Quellor::Game {

using Tovane::BaseServices::TovaneServices;

RewardCard::CardInfoReferences& RewardCard::InfoReferences() {
    switch (style) {
    case RewardCardStyle::Detailed:
        return detailedInfoReferences;
    case RewardCardStyle::Simple:
        return simpleInfoReferences;
    }
    throw std::out_of_range("RewardCard style");
}

void RewardCard::SetText(const Engine::Handle<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->SetText(value);
}

void RewardCard::SetNewLabel(bool shown) {
    if (Engine::Image* label = labelNew.Get()) label->gameObject().SetActive(shown);
    if (Engine::RectTransform* text = labelNewText.Get()) {
        Engine::DOTween::Kill(text);
        text->SetLocalScale(Engine::Vector3::One());
    }
    if (shown && labelNew.Get() != nullptr) DoNewAnim();
}

void RewardCard::ShowStyleGroup() {
    if (Engine::GameObject* group = simpleInfoReferences.groupParent.Get()) group->SetActive(style == RewardCardStyle::Simple);
    if (Engine::GameObject* group = detailedInfoReferences.groupParent.Get())
        group->SetActive(style == RewardCardStyle::Detailed);
}

void RewardCard::Init(const RewardData& data, RewardCardStyle cardStyle, bool newReward) {
    style = cardStyle;
    const RewardSystem* rewards = RewardSystem::Instance();
    const RewardConfig* config = rewards != nullptr ? rewards->GetRewardConfigById(data.RewardId) : nullptr;
    if (Engine::Image* image = rewardImage.Get(); image != nullptr && config != nullptr) image->SetSprite(config->Icon);
    isNew = newReward;
    SetNewLabel(newReward);
    ShowStyleGroup();
    CardInfoReferences& info = InfoReferences();
    if (config != nullptr) SetText(info.nameText, config->Title);
    SetText(info.amountText, "x" + std::to_string(data.Count));
    auto* currency = TovaneServices::CurrencyService();
    if (currency == nullptr) return;
    if (info.rewardTotalCountText.Get() != nullptr)
        SetText(info.rewardTotalCountText, std::to_string(currency->GetCurrency(data.RewardId)));
    if (Engine::Image* icon = info.rewardCurrencyIcon.Get()) {
        std::string lower = data.RewardId;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto currencyConfig = currency->GetCurrencyConfig(lower);
        icon->SetSprite(currencyConfig != nullptr ? currencyConfig->currencySprite : std::string());
    }
}

void RewardCard::DoNewAnim() {
    Engine::RectTransform* text = labelNewText.Get();
    if (text == nullptr) return;
    Engine::DOScale(*text, NewLabelScale, 1.0f).SetLoops(-1, Engine::LoopType::Yoyo).SetEase(Engine::Ease::InOutSine);
}

void RewardCard::OnDestroy() {
    if (Engine::RectTransform* text = labelNewText.Get()) Engine::DOTween::Kill(text);
}

} // namespace Quellor::Game

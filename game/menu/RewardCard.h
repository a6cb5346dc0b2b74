#pragma once
// The card that shows one reward: its picture, name and amount and, in the detailed style, more
// (a currency's balance and icon). The claim window deals detailed cards; the run's end screen
// shows simple ones. Heroes, ingredients and chests have cards of their own kind.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/RewardData.h"

namespace Quellor::Game {

class RewardCard : public Engine::Component {
public:
    enum class RewardCardStyle : int { Simple = 0, Detailed = 1 };

    // The widgets of one style; each may be left empty and is then skipped.
    struct CardInfoReferences {
        Engine::Handle<Engine::GameObject> groupParent; // carries a canvas group
        Engine::Handle<Engine::Text> nameText;
        Engine::Handle<Engine::Text> amountText;
        Engine::Handle<Engine::Text> rewardTotalCountText;
        Engine::Handle<Engine::Image> rewardCurrencyIcon;
    };

    static constexpr float NewLabelScale = 1.3f;

    // Set by the template.
    Engine::Handle<Engine::RectTransform> parent;
    Engine::Handle<Engine::RectTransform> labelNewText;
    Engine::Handle<Engine::Image> rewardImage;
    Engine::Handle<Engine::Image> labelNew;
    CardInfoReferences simpleInfoReferences;
    CardInfoReferences detailedInfoReferences;
    bool isNew = false;
    RewardCardStyle style = RewardCardStyle::Simple;

    Engine::RectTransform* rt() const { return parent.Get(); }
    Engine::Image* RewardImage() const { return rewardImage.Get(); }
    // The widgets of the last Init's style.
    CardInfoReferences& InfoReferences();

    virtual void Init(const RewardData& data, RewardCardStyle cardStyle, bool newReward);
    // The new label pulses endlessly.
    virtual void DoNewAnim();

    void OnDestroy() override;

protected:
    // Shows the label exactly when `shown`, restarting its pulse.
    void SetNewLabel(bool shown);
    // Only the group of the style is active.
    void ShowStyleGroup();
    static void SetText(const Engine::Handle<Engine::Text>& text, const std::string& value);
};

} // namespace Quellor::Game

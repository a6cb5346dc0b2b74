#include "game/progression/FeatureUnlockWindow.h"

namespace Quellor::Game {

void FeatureUnlockWindow::Setup(const FeatureConfig* featureConfig) {
    if (featureConfig == nullptr) return;
    if (Engine::Text* label = text.Get()) label->SetText(featureConfig->featureName);
    if (Engine::Image* image = icon.Get()) image->SetSprite(featureConfig->featureIcon);
}

} // namespace Quellor::Game

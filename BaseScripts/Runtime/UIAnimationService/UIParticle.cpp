#include "BaseScripts/Runtime/UIAnimationService/UIParticle.h"

#include "engine/core/Transform.h"

namespace Tovane::BaseServices::UIAnimator {

void UIParticle::OnSpawn() { transform().SetLocalScale(Engine::Vector3::One()); }

} // namespace Tovane::BaseServices::UIAnimator

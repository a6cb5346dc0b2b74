#pragma once
// The menu's list of finished runs, newest first, built once when the panel starts; a note
// stands in for the list while there is none.
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace Quellor::Game {

class ExpeditionHistoryPanel : public Engine::Component {
public:
    // Set by the scene builder.
    Engine::Handle<Engine::RectTransform> historyCardParent;
    Engine::PrefabRef historyCardTemplate;
    Engine::Handle<Engine::GameObject> noBattleText;

    void Start() override;
};

} // namespace Quellor::Game

#pragma once
// One row of the league board: rank, icon, name and cups, tinted for the top three and for the
// player's own row. The own row shows the cups from before the last run until they have flown in.
#include "BaseScripts/Runtime/PoolService/IPoolable.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/PlayerData.h"

namespace Quellor::Game {

class LeaguePlayerUIItem : public Engine::Component, public Tovane::BaseServices::PoolServices::IPoolable {
public:
    // Set by the row's template.
    Engine::Handle<Engine::Image> background;
    Engine::Color firstPlaceColor{1.0f, 0.84f, 0.3f, 1};
    Engine::Color secondPlaceColor{0.78f, 0.8f, 0.86f, 1};
    Engine::Color thirdPlaceColor{0.85f, 0.58f, 0.36f, 1};
    Engine::Color playerColor{0.45f, 0.8f, 0.45f, 1};
    Engine::Handle<Engine::Text> indexText;
    Engine::Handle<Engine::Image> playerIcon;
    Engine::Handle<Engine::Text> playerName; // optional
    Engine::Handle<Engine::Text> playerCup;

    const Game::PlayerData& PlayerData() const { return playerData; }
    // True when the row's id is the signed-in profile's.
    bool IsOwnRow() const;

    void Init(int index, const Game::PlayerData& data);
    void UpdateCup(bool animate);

    void OnSpawn() override {}
    void OnDespawn() override;
    Engine::GameObject& gameObject() const override { return Component::gameObject(); }
    Engine::Transform& transform() const override { return Component::transform(); }

private:
    Game::PlayerData playerData;
};

} // namespace Quellor::Game

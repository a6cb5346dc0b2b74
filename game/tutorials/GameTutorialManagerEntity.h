#pragma once
// The saved tutorials ("game_tutorials"): the id of every completed tutorial, in completion order.
#include <string>
#include <vector>

#include "BaseScripts/Runtime/SaveService/JsonEntity.h"

namespace Quellor::Game {

class GameTutorialManagerEntity : public Tovane::BaseServices::SaveServices::GeneralEntity<GameTutorialManagerEntity> {
public:
    static constexpr const char* Key = "game_tutorials";

    std::vector<std::string> completedTutorials;

    std::string Name() const override { return Key; }

    template <class V>
    void Visit(V& v) {
        v("completedTutorials", completedTutorials);
    }
};

} // namespace Quellor::Game

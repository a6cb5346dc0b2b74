#pragma once
// The battle scene's tutorial scheduler with the in-run tutorials read from their asset.
namespace Quellor::Game {

class GameTutorialManager;

class GameTutorialBuilder {
public:
    static GameTutorialManager& Build();
};

} // namespace Quellor::Game

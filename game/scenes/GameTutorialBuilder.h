#pragma once
// The battle scene's tutorial scheduler with the in-run tutorials read from their asset, and the
// button registry whose click report and tap hands those tutorials use.
namespace Quellor::Game {

class GameTutorialManager;

class GameTutorialBuilder {
public:
    static GameTutorialManager& Build();
};

} // namespace Quellor::Game

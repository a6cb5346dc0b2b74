#pragma once
// Types a text into a label one character every 0.04 seconds of game time. Cancelling the token
// stops it where it is.
#include <string>

#include "engine/core/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"

namespace Quellor::Game::Typewriter {

inline constexpr int CharacterMilliseconds = 40;

Engine::Task<void> Write(Engine::Handle<Engine::Text> label, std::string text, Engine::CancellationToken token);

} // namespace Quellor::Game::Typewriter

/*
 * Types the text by giving the label an ever longer prefix, and checks the label again after each
 * wait because it may be gone by then.
 */
#include "game/expedition/Typewriter.h"

#include "engine/tasks/Awaitables.h"

namespace Quellor::Game::Typewriter {

Engine::Task<void> Write(Engine::Handle<Engine::Text> label, std::string text, Engine::CancellationToken token) {
    if (!label) co_return;
    label->SetText({});
    std::size_t shown = 0;
    while (shown < text.size()) {
        // One whole character: a UTF-8 lead byte and its continuation bytes.
        std::size_t next = shown + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        // For "aé", three bytes long, the prefixes end at 1 and then 3.
        shown = next;
        if (!label) co_return;
        label->SetText(text.substr(0, shown));
        co_await Engine::Delay(CharacterMilliseconds, Engine::DelayType::GameTime, token);
    }
}

} // namespace Quellor::Game::Typewriter

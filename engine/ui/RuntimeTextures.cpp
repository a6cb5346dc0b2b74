#include "engine/ui/RuntimeTextures.h"

#include <algorithm>
#include <utility>

#include "engine/core/EngineContext.h"

namespace Engine {

namespace {
struct State {
    // Few at a time (one per playing video), so a list is enough.
    std::vector<std::pair<std::string, const IRuntimePictureSource*>> sources;
};
State& S() { return EngineContext::Current().Get<State>(); }
} // namespace

void RuntimeTextures::Publish(const std::string& name, const IRuntimePictureSource* source) {
    if (name.empty() || source == nullptr) return;
    auto& sources = S().sources;
    for (auto& entry : sources)
        if (entry.first == name) {
            entry.second = source;
            return;
        }
    sources.emplace_back(name, source);
}

void RuntimeTextures::Withdraw(const std::string& name, const IRuntimePictureSource* source) {
    auto& sources = S().sources;
    std::erase_if(sources, [&](const auto& entry) { return entry.first == name && entry.second == source; });
}

const IRuntimePictureSource* RuntimeTextures::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const auto& entry : S().sources)
        if (entry.first == name) return entry.second;
    return nullptr;
}

} // namespace Engine

#include "BaseScripts/Runtime/AudioService/GeneratedAudioEnums.h"

#include <map>
#include <mutex>

#include "BaseScripts/Runtime/AudioService/Utils.h"
#include "engine/core/EngineContext.h"

namespace Tovane::BaseServices::Audio {

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const GeneratedAudioEnum>> enums;
};
Registry& R() { return Engine::EngineContext::Current().Get<Registry>(); }
} // namespace

AudioEnumValue GeneratedAudioEnum::Value(int index) const {
    if (index >= 0 && index < static_cast<int>(valueNames.size())) return {index, valueNames[static_cast<std::size_t>(index)]};
    return {index, std::to_string(index)};
}

void GeneratedAudioEnums::Register(const std::string& fullName, std::vector<std::string> valueNames) {
    auto e = std::make_shared<GeneratedAudioEnum>(GeneratedAudioEnum{fullName, std::move(valueNames)});
    std::lock_guard lock(R().mutex);
    R().enums[fullName] = std::move(e);
}

std::shared_ptr<const GeneratedAudioEnum> GeneratedAudioEnums::Find(const std::string& fullName) {
    if (Utils::IsNullEmptyOrWhiteSpace(fullName)) return nullptr;
    std::lock_guard lock(R().mutex);
    auto it = R().enums.find(fullName);
    return it == R().enums.end() ? nullptr : it->second;
}

void GeneratedAudioEnums::Clear() {
    std::lock_guard lock(R().mutex);
    R().enums.clear();
}

} // namespace Tovane::BaseServices::Audio

#include "engine/platform/Preferences.h"

#include <memory>
#include <mutex>

#include "engine/core/EngineContext.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"

namespace Engine {

namespace {

struct SharedStore {
    static constexpr ContextSlot Slot = ContextSlot::Preferences;
    std::mutex mutex;
    std::shared_ptr<PreferenceStore> store;
};

SharedStore& Shared() { return EngineContext::Current().Get<SharedStore>(); }

// A shared_ptr so a call already running on another thread keeps its store alive across Reload().
std::shared_ptr<PreferenceStore> Store() {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    if (!shared.store) shared.store = std::make_shared<PreferenceStore>(Preferences::FilePath());
    return shared.store;
}

} // namespace

float Preferences::GetFloat(std::string_view key, float defaultValue) { return Store()->GetFloat(key, defaultValue); }
int Preferences::GetInt(std::string_view key, int defaultValue) { return Store()->GetInt(key, defaultValue); }
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Store()->GetString(key, defaultValue);
}
void Preferences::SetFloat(std::string_view key, float value) { Store()->SetFloat(key, value); }
void Preferences::SetInt(std::string_view key, int value) { Store()->SetInt(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Store()->SetString(key, value); }
bool Preferences::HasKey(std::string_view key) { return Store()->HasKey(key); }
void Preferences::DeleteKey(std::string_view key) { Store()->DeleteKey(key); }
void Preferences::DeleteAll() { Store()->DeleteAll(); }
bool Preferences::Save() { return Store()->Save(); }

void Preferences::Reload() {
    auto& shared = Shared();
    std::lock_guard lock(shared.mutex);
    shared.store.reset();
}

std::string Preferences::FilePath() { return Paths::Combine(Paths::PersistentDataPath(), FileName); }

} // namespace Engine

#pragma once
// The save service: the registry of entity classes and their keys, the live entities, and raw
// values, over one storage handler. A stored text that cannot be read never stops the caller:
// the default entity stays live and the unreadable file is kept aside as "<file>.corrupt"; when
// that fails, or when the file could not be read at all, the key is protected for the session so
// that the default entity never replaces the player's data unseen.
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "BaseScripts/Runtime/BaseService.h"
#include "BaseScripts/Runtime/SaveService/ISaveHandler.h"
#include "BaseScripts/Runtime/SaveService/ISaveService.h"
#include "engine/core/LifetimeToken.h"
#include "engine/events/Subscription.h"

namespace Tovane::BaseServices::SaveServices {

class SaveService : public BaseService, public ISaveService {
public:
    // `debugLog` is the locator's switch of the progress lines (warnings and errors always show).
    SaveService(std::unique_ptr<ISaveHandler> handler, bool debugLog);
    // Waits for the writes still owed to the disk, as the application's quit does.
    ~SaveService() override;

    Engine::Task<std::string> LoadDataAsync(std::string saveKey) override;
    Engine::Task<float> LoadFloatDataAsync(std::string saveKey) override;
    Engine::Task<std::int64_t> LoadLongDataAsync(std::string saveKey) override;
    Engine::Task<double> LoadDoubleDataAsync(std::string saveKey) override;
    Engine::Task<std::int32_t> LoadIntDataAsync(std::string saveKey) override;
    Engine::Task<bool> LoadBoolDataAsync(std::string saveKey) override;
    Engine::Task<void> SaveDataAsync(std::string saveKey, std::string saveData) override;
    std::string LoadData(const std::string& saveKey) override;
    float LoadFloatData(const std::string& saveKey) override;
    std::int64_t LoadLongData(const std::string& saveKey) override;
    double LoadDoubleData(const std::string& saveKey) override;
    std::int32_t LoadIntData(const std::string& saveKey) override;
    bool LoadBoolData(const std::string& saveKey) override;
    void SaveData(const std::string& saveKey, const std::string& saveData) override;
    bool CheckKeyExist(const std::string& saveKey) override;

protected:
    Engine::Task<std::shared_ptr<BaseEntity>> CreateEntityAsync(const EntityType& type, std::string key) override;
    std::shared_ptr<BaseEntity> CreateEntity(const EntityType& type, const std::string& key) override;
    Engine::Task<void> SetEntityAsync(const EntityType& type, const BaseEntity* saveData) override;
    void SetEntity(const EntityType& type, const BaseEntity* saveData) override;
    std::shared_ptr<BaseEntity> GetEntity(const EntityType& type) override;
    Engine::Task<void> UpdateEntityAsync(const EntityType& type, FieldMap values) override;
    void UpdateEntity(const EntityType& type, const FieldMap& values) override;
    Engine::Task<std::shared_ptr<BaseEntity>> LoadEntityAsync(const EntityType& type) override;
    std::shared_ptr<BaseEntity> LoadEntity(const EntityType& type) override;

private:
    const std::string* KeyOf(const EntityType& type) const;
    int IndexOf(const EntityType& type) const;
    void Register(const EntityType& type, const std::string& key);
    void MarkUnreadable(const std::string& key, const std::string& reason);
    void KeepAsideUnreadable(const std::string& key, const std::string& reason);
    // False, after an error line, for a key protected this session.
    bool MayWrite(const std::string& key, const std::string& what) const;
    // The entity read (now live), or null with the reason logged.
    std::shared_ptr<BaseEntity> ApplyLoaded(const EntityType& type, const std::string& key, const SaveReadResult& read);
    // The registered key to write under, or null after the error line.
    const std::string* CheckedKeyForSet(const EntityType& type, const BaseEntity* saveData);
    const std::string* CheckedKeyForUpdate(const EntityType& type, const FieldMap& fields,
                                           std::shared_ptr<BaseEntity>& entity);
    std::string RawText(const std::string& key, const SaveReadResult& read);

    std::unique_ptr<ISaveHandler> saveHandler;
    bool debugLog;
    std::vector<std::pair<std::type_index, std::string>> typesAndKeys;
    std::vector<std::shared_ptr<BaseEntity>> datas;
    std::set<std::string> unreadableKeys;
    Engine::LifetimeToken life;
    Engine::Subscription quitSubscription;
};

} // namespace Tovane::BaseServices::SaveServices

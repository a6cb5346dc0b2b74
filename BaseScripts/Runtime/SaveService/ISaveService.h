#pragma once
// Typed save entities registered, read and written by key, and raw text values by key.
// Entities are owned by the service and handed out as shared pointers: a caller changes the live
// object in place and hands it back to SetTypeData. T is always a BaseEntity class with a
// parameterless constructor; "none" is a null pointer.
#include <cstdint>
#include <memory>
#include <string>

#include "BaseScripts/Runtime/SaveService/BaseEntity.h"
#include "BaseScripts/Runtime/SaveService/EntityType.h"
#include "engine/tasks/Task.h"

namespace Tovane::BaseServices::SaveServices {

class ISaveService {
public:
    virtual ~ISaveService() = default;

    // Registers T under `key` (once; a later call returns the live entity and keeps the first
    // key) and reads its stored text. Returns the stored entity, or null when nothing usable is
    // stored; the live entity is then a default T. A stored text that cannot be read is logged
    // and kept aside; it never stops the caller.
    template <class T>
    Engine::Task<std::shared_ptr<T>> CreateTypeDataAsync(std::string key) {
        auto task = CreateEntityAsync(EntityType::Of<T>(), std::move(key));
        auto entity = co_await task;
        co_return std::static_pointer_cast<T>(entity);
    }
    template <class T>
    std::shared_ptr<T> CreateTypeData(const std::string& key) {
        return std::static_pointer_cast<T>(CreateEntity(EntityType::Of<T>(), key));
    }

    // Writes the entity's text under T's registered key; the text is taken at the call. The async
    // form completes once that text (or a newer one of the same key) is on disk, and faults when
    // that write failed; requests of one key are written in order, the latest text winning.
    template <class T>
    Engine::Task<void> SetTypeDataAsync(const T& saveData) {
        return SetEntityAsync(EntityType::Of<T>(), &saveData);
    }
    template <class T>
    Engine::Task<void> SetTypeDataAsync(const std::shared_ptr<T>& saveData) {
        return SetEntityAsync(EntityType::Of<T>(), saveData.get());
    }
    template <class T>
    void SetTypeData(const T& saveData) {
        SetEntity(EntityType::Of<T>(), &saveData);
    }
    template <class T>
    void SetTypeData(const std::shared_ptr<T>& saveData) {
        SetEntity(EntityType::Of<T>(), saveData.get());
    }

    // The live entity of class T (derived classes count), or null.
    template <class T>
    std::shared_ptr<T> GetTypeData() {
        return std::static_pointer_cast<T>(GetEntity(EntityType::Of<T>()));
    }

    // Sets fields of the live entity by name (an unknown name or a wrong value throws
    // EntityReadError), then writes it.
    template <class T>
    Engine::Task<void> UpdateTypeDataAsync(FieldMap values) {
        return UpdateEntityAsync(EntityType::Of<T>(), std::move(values));
    }
    template <class T>
    void UpdateTypeData(const FieldMap& values) {
        UpdateEntity(EntityType::Of<T>(), values);
    }

    // Reads T's stored text again and makes the read entity the live one; null when nothing
    // usable is stored (the live entity is then kept).
    template <class T>
    Engine::Task<std::shared_ptr<T>> LoadTypeDataAsync() {
        auto task = LoadEntityAsync(EntityType::Of<T>());
        auto entity = co_await task;
        co_return std::static_pointer_cast<T>(entity);
    }
    template <class T>
    std::shared_ptr<T> LoadTypeData() {
        return std::static_pointer_cast<T>(LoadEntity(EntityType::Of<T>()));
    }

    // Raw values: empty text when nothing is stored; numbers that do not parse give 0, a bool
    // other than "true"/"false" (any case, white space around) gives false.
    virtual Engine::Task<std::string> LoadDataAsync(std::string saveKey) = 0;
    virtual Engine::Task<float> LoadFloatDataAsync(std::string saveKey) = 0;
    virtual Engine::Task<std::int64_t> LoadLongDataAsync(std::string saveKey) = 0;
    virtual Engine::Task<double> LoadDoubleDataAsync(std::string saveKey) = 0;
    virtual Engine::Task<std::int32_t> LoadIntDataAsync(std::string saveKey) = 0;
    virtual Engine::Task<bool> LoadBoolDataAsync(std::string saveKey) = 0;
    virtual Engine::Task<void> SaveDataAsync(std::string saveKey, std::string saveData) = 0;
    virtual std::string LoadData(const std::string& saveKey) = 0;
    virtual float LoadFloatData(const std::string& saveKey) = 0;
    virtual std::int64_t LoadLongData(const std::string& saveKey) = 0;
    virtual double LoadDoubleData(const std::string& saveKey) = 0;
    virtual std::int32_t LoadIntData(const std::string& saveKey) = 0;
    virtual bool LoadBoolData(const std::string& saveKey) = 0;
    virtual void SaveData(const std::string& saveKey, const std::string& saveData) = 0;
    virtual bool CheckKeyExist(const std::string& saveKey) = 0;

protected:
    virtual Engine::Task<std::shared_ptr<BaseEntity>> CreateEntityAsync(const EntityType& type, std::string key) = 0;
    virtual std::shared_ptr<BaseEntity> CreateEntity(const EntityType& type, const std::string& key) = 0;
    // A null entity is reported as one that no live entity matches.
    virtual Engine::Task<void> SetEntityAsync(const EntityType& type, const BaseEntity* saveData) = 0;
    virtual void SetEntity(const EntityType& type, const BaseEntity* saveData) = 0;
    virtual std::shared_ptr<BaseEntity> GetEntity(const EntityType& type) = 0;
    virtual Engine::Task<void> UpdateEntityAsync(const EntityType& type, FieldMap values) = 0;
    virtual void UpdateEntity(const EntityType& type, const FieldMap& values) = 0;
    virtual Engine::Task<std::shared_ptr<BaseEntity>> LoadEntityAsync(const EntityType& type) = 0;
    virtual std::shared_ptr<BaseEntity> LoadEntity(const EntityType& type) = 0;
};

} // namespace Tovane::BaseServices::SaveServices

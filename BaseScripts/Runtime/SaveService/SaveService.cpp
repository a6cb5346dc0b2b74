#include "BaseScripts/Runtime/SaveService/SaveService.h"

#include <charconv>
#include <limits>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/text/StringUtil.h"

namespace Tovane::BaseServices::SaveServices {

namespace {

const std::string Tag = "[SaveService] ";

// Integers: white space around, an optional sign, decimal digits only, within the width.
template <class T>
T ParseInteger(const std::string& text) {
    std::string_view s = Engine::Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s.front() < '0' || s.front() > '9') return 0;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    if (error != std::errc() || end != s.data() + s.size()) return 0;
    const std::uint64_t limit = negative ? static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1
                                         : static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    if (magnitude > limit) return 0;
    if (!negative) return static_cast<T>(magnitude);
    return static_cast<T>(-static_cast<std::int64_t>(magnitude - 1) - 1);
}

// Decimals: white space around, an optional sign, digits with an optional point, an optional
// exponent; no group separators and no words such as "inf".
template <class T>
T ParseDecimal(const std::string& text) {
    std::string_view s = Engine::Trim(text);
    std::string_view number = s;
    if (!number.empty() && number.front() == '+') number.remove_prefix(1);
    std::string_view rest = number;
    if (!rest.empty() && rest.front() == '-') rest.remove_prefix(1);
    std::size_t i = 0;
    int digits = 0;
    while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') ++i, ++digits;
    if (i < rest.size() && rest[i] == '.') {
        ++i;
        while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < rest.size() && (rest[i] == 'e' || rest[i] == 'E')) {
        ++i;
        if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) ++i;
        int exponentDigits = 0;
        while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') ++i, ++exponentDigits;
        if (exponentDigits == 0) return 0;
    }
    if (i != rest.size()) return 0;
    T value{};
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) return 0;
    return value;
}

bool ParseBool(const std::string& text) { return Engine::EqualsIgnoreCase(Engine::Trim(text), "true"); }

} // namespace

SaveService::SaveService(std::unique_ptr<ISaveHandler> handler, bool debugLogOn)
    : saveHandler(std::move(handler)), debugLog(debugLogOn) {
    // Saves are written behind the frame; none may be lost when the game closes.
    if (auto* app = Engine::Application::Current())
        quitSubscription = app->quitting.Subscribe([this] { saveHandler->Flush(); });
}

SaveService::~SaveService() { saveHandler->Flush(); }

const std::string* SaveService::KeyOf(const EntityType& type) const {
    for (const auto& [id, key] : typesAndKeys)
        if (id == type.id) return &key;
    return nullptr;
}

int SaveService::IndexOf(const EntityType& type) const {
    for (std::size_t i = 0; i < datas.size(); ++i)
        if (type.isA(*datas[i])) return static_cast<int>(i);
    return -1;
}

void SaveService::Register(const EntityType& type, const std::string& key) {
    typesAndKeys.emplace_back(type.id, key);
    datas.push_back(type.make());
}

void SaveService::MarkUnreadable(const std::string& key, const std::string& reason) {
    unreadableKeys.insert(key);
    Engine::Log::Error(Tag + "LoadData Failed! Entity " + key + " could not be read (" + reason +
                       "). The stored file is left as it is and will not be overwritten this session.");
}

void SaveService::KeepAsideUnreadable(const std::string& key, const std::string& reason) {
    if (auto aside = saveHandler->KeepAside(key)) {
        Engine::Log::Error(Tag + "LoadData Failed! Entity " + key + " could not be read (" + reason +
                           "). The file was kept as " + *aside + " and the defaults are used.");
        return;
    }
    MarkUnreadable(key, reason + "; it could not be kept aside either");
}

bool SaveService::MayWrite(const std::string& key, const std::string& what) const {
    if (unreadableKeys.count(key) == 0) return true;
    Engine::Log::Error(Tag + what + " Failed! Entity " + key +
                       " was not written: its stored file could not be read in this session.");
    return false;
}

std::shared_ptr<BaseEntity> SaveService::ApplyLoaded(const EntityType& type, const std::string& key,
                                                     const SaveReadResult& read) {
    const int index = IndexOf(type);
    std::shared_ptr<BaseEntity> loaded;
    switch (read.status) {
    case SaveReadStatus::Error:
        MarkUnreadable(key, read.error);
        return nullptr;
    case SaveReadStatus::Corrupt:
        KeepAsideUnreadable(key, read.error);
        return nullptr;
    case SaveReadStatus::Ok:
        try {
            loaded = type.make()->Derialize(read.text);
        } catch (const std::exception& e) {
            KeepAsideUnreadable(key, e.what());
            return nullptr;
        }
        break;
    case SaveReadStatus::NotFound: break;
    }
    if (index >= 0 && loaded) {
        if (debugLog)
            Engine::Log::Debug(Tag + "LoadData Success. Entity " + key + ", read data: " + loaded->Serialize());
        datas[static_cast<std::size_t>(index)] = loaded;
        return loaded;
    }
    if (index >= 0) {
        Engine::Log::Warning(Tag + "LoadData Failed! Type " + type.name + " save file doesn't exist.");
        return nullptr;
    }
    Engine::Log::Error(Tag + "LoadData Failed! Type " + type.name + " doesn't exist in save datas.");
    return nullptr;
}

std::shared_ptr<BaseEntity> SaveService::CreateEntity(const EntityType& type, const std::string& key) {
    if (KeyOf(type) != nullptr) return GetEntity(type);
    Register(type, key);
    auto loaded = LoadEntity(type);
    if (debugLog) Engine::Log::Debug(Tag + "AddNewEntity, Entity " + key + ", data: " + datas.back()->Serialize());
    return loaded;
}

Engine::Task<std::shared_ptr<BaseEntity>> SaveService::CreateEntityAsync(const EntityType& type, std::string key) {
    if (KeyOf(type) != nullptr) co_return GetEntity(type);
    Register(type, key);
    const auto watch = life.Watch();
    auto load = LoadEntityAsync(type);
    auto loaded = co_await load;
    if (!watch.IsAlive()) co_return loaded;
    if (debugLog) Engine::Log::Debug(Tag + "AddNewEntity, Entity " + key + ", data: " + datas.back()->Serialize());
    co_return loaded;
}

std::shared_ptr<BaseEntity> SaveService::GetEntity(const EntityType& type) {
    const int index = IndexOf(type);
    if (index < 0) {
        Engine::Log::Error(Tag + "GetData Failed! Type " + type.name + " doesn't exist in save datas.");
        return nullptr;
    }
    const auto& entity = datas[static_cast<std::size_t>(index)];
    if (debugLog) {
        const std::string* key = KeyOf(type);
        Engine::Log::Debug(Tag + "GetData, Entity " + (key != nullptr ? *key : entity->Name()) +
                          ", data: " + entity->Serialize());
    }
    return entity;
}

std::shared_ptr<BaseEntity> SaveService::LoadEntity(const EntityType& type) {
    const std::string* key = KeyOf(type);
    if (key == nullptr) {
        Engine::Log::Error(Tag + "LoadData Failed! Type " + type.name + " doesn't exist in assigned types.");
        return nullptr;
    }
    const std::string savedKey = *key;
    return ApplyLoaded(type, savedKey, saveHandler->LoadData(savedKey));
}

Engine::Task<std::shared_ptr<BaseEntity>> SaveService::LoadEntityAsync(const EntityType& type) {
    const std::string* key = KeyOf(type);
    if (key == nullptr) {
        Engine::Log::Error(Tag + "LoadData Failed! Type " + type.name + " doesn't exist in assigned types.");
        co_return nullptr;
    }
    const std::string savedKey = *key;
    const auto watch = life.Watch();
    auto read = saveHandler->LoadDataAsync(savedKey);
    SaveReadResult result = co_await read;
    if (!watch.IsAlive()) co_return nullptr;
    co_return ApplyLoaded(type, savedKey, result);
}

const std::string* SaveService::CheckedKeyForSet(const EntityType& type, const BaseEntity* saveData) {
    bool live = false;
    if (saveData != nullptr) {
        const std::string name = saveData->Name();
        for (const auto& entity : datas)
            if (entity->Name() == name) live = true;
    }
    if (!live) {
        Engine::Log::Error(Tag + "SetData Failed! Type " + type.name + " doesn't exist in save datas.");
        return nullptr;
    }
    const std::string* key = KeyOf(type);
    if (key == nullptr) {
        Engine::Log::Error(Tag + "SetData Failed! Type " + type.name + " doesn't exist in assigned types.");
        return nullptr;
    }
    return MayWrite(*key, "SetData") ? key : nullptr;
}

void SaveService::SetEntity(const EntityType& type, const BaseEntity* saveData) {
    const std::string* key = CheckedKeyForSet(type, saveData);
    if (key == nullptr) return;
    const std::string text = saveData->Serialize();
    if (debugLog) Engine::Log::Debug(Tag + "SetData, Entity " + *key + ", data: " + text);
    saveHandler->SaveData(*key, text);
}

Engine::Task<void> SaveService::SetEntityAsync(const EntityType& type, const BaseEntity* saveData) {
    const std::string* checked = CheckedKeyForSet(type, saveData);
    if (checked == nullptr) co_return;
    const std::string key = *checked;
    std::string text = saveData->Serialize();
    if (debugLog) Engine::Log::Debug(Tag + "SetData, Entity " + key + ", data: " + text);
    auto write = saveHandler->SaveDataAsync(key, std::move(text));
    co_await write;
}

const std::string* SaveService::CheckedKeyForUpdate(const EntityType& type, const FieldMap& fields,
                                                    std::shared_ptr<BaseEntity>& entity) {
    const int index = IndexOf(type);
    if (index < 0) {
        Engine::Log::Error(Tag + "Update Data Failed! Type " + type.name + " doesn't exist in save datas.");
        return nullptr;
    }
    entity = datas[static_cast<std::size_t>(index)];
    entity->Update(fields);
    const std::string* key = KeyOf(type);
    if (key == nullptr) {
        Engine::Log::Error(Tag + "Update Data Failed! Type " + type.name + " doesn't exist in assigned types.");
        return nullptr;
    }
    if (debugLog) Engine::Log::Debug(Tag + "UpdateData, Entity " + *key + ", data: " + entity->Serialize());
    return MayWrite(*key, "Update Data") ? key : nullptr;
}

void SaveService::UpdateEntity(const EntityType& type, const FieldMap& fields) {
    std::shared_ptr<BaseEntity> entity;
    const std::string* key = CheckedKeyForUpdate(type, fields, entity);
    if (key == nullptr) return;
    if (saveHandler->CanUpdatePartially()) saveHandler->UpdateData(*key, fields);
    else saveHandler->UpdateData(*key, entity->Serialize());
}

Engine::Task<void> SaveService::UpdateEntityAsync(const EntityType& type, FieldMap fields) {
    std::shared_ptr<BaseEntity> entity;
    const std::string* checked = CheckedKeyForUpdate(type, fields, entity);
    if (checked == nullptr) co_return;
    const std::string key = *checked;
    if (saveHandler->CanUpdatePartially()) {
        auto update = saveHandler->UpdateDataAsync(key, std::move(fields));
        co_await update;
    } else {
        auto update = saveHandler->UpdateDataAsync(key, entity->Serialize());
        co_await update;
    }
}

std::string SaveService::RawText(const std::string& key, const SaveReadResult& read) {
    switch (read.status) {
    case SaveReadStatus::Ok: return read.text;
    case SaveReadStatus::NotFound: return {};
    case SaveReadStatus::Corrupt: KeepAsideUnreadable(key, read.error); return {};
    case SaveReadStatus::Error: MarkUnreadable(key, read.error); return {};
    }
    return {};
}

std::string SaveService::LoadData(const std::string& saveKey) { return RawText(saveKey, saveHandler->LoadData(saveKey)); }

Engine::Task<std::string> SaveService::LoadDataAsync(std::string saveKey) {
    const auto watch = life.Watch();
    auto read = saveHandler->LoadDataAsync(saveKey);
    SaveReadResult result = co_await read;
    if (!watch.IsAlive()) co_return std::string();
    co_return RawText(saveKey, result);
}

float SaveService::LoadFloatData(const std::string& saveKey) { return ParseDecimal<float>(LoadData(saveKey)); }
std::int64_t SaveService::LoadLongData(const std::string& saveKey) { return ParseInteger<std::int64_t>(LoadData(saveKey)); }
double SaveService::LoadDoubleData(const std::string& saveKey) { return ParseDecimal<double>(LoadData(saveKey)); }
std::int32_t SaveService::LoadIntData(const std::string& saveKey) { return ParseInteger<std::int32_t>(LoadData(saveKey)); }
bool SaveService::LoadBoolData(const std::string& saveKey) { return ParseBool(LoadData(saveKey)); }

Engine::Task<float> SaveService::LoadFloatDataAsync(std::string saveKey) {
    auto load = LoadDataAsync(std::move(saveKey));
    co_return ParseDecimal<float>(co_await load);
}
Engine::Task<std::int64_t> SaveService::LoadLongDataAsync(std::string saveKey) {
    auto load = LoadDataAsync(std::move(saveKey));
    co_return ParseInteger<std::int64_t>(co_await load);
}
Engine::Task<double> SaveService::LoadDoubleDataAsync(std::string saveKey) {
    auto load = LoadDataAsync(std::move(saveKey));
    co_return ParseDecimal<double>(co_await load);
}
Engine::Task<std::int32_t> SaveService::LoadIntDataAsync(std::string saveKey) {
    auto load = LoadDataAsync(std::move(saveKey));
    co_return ParseInteger<std::int32_t>(co_await load);
}
Engine::Task<bool> SaveService::LoadBoolDataAsync(std::string saveKey) {
    auto load = LoadDataAsync(std::move(saveKey));
    co_return ParseBool(co_await load);
}

void SaveService::SaveData(const std::string& saveKey, const std::string& saveData) {
    if (MayWrite(saveKey, "SaveData")) saveHandler->SaveData(saveKey, saveData);
}

Engine::Task<void> SaveService::SaveDataAsync(std::string saveKey, std::string saveData) {
    if (!MayWrite(saveKey, "SaveData")) co_return;
    auto write = saveHandler->SaveDataAsync(std::move(saveKey), std::move(saveData));
    co_await write;
}

bool SaveService::CheckKeyExist(const std::string& saveKey) { return saveHandler->CheckKeyExist(saveKey); }

} // namespace Tovane::BaseServices::SaveServices

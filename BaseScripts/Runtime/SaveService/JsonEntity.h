#pragma once
// The two text conventions of save entities, for an entity class that declares its fields with
// `template <class V> void Visit(V& v)`:
//   RecordEntity<T>:  the engine's record JSON, public fields only ({"currentLevelIndex":3}).
//   GeneralEntity<T>: the general JSON, fields then the member "Name" holding the key, which is
//                     ignored when read ({"currencies":{"gold":1},"Name":"currencies"}).
// T must be default-constructible and copyable, and derive from the helper:
//   class LevelServiceEntity : public RecordEntity<LevelServiceEntity> { ... };
#include <exception>
#include <memory>
#include <string>

#include "BaseScripts/Runtime/SaveService/BaseEntity.h"
#include "engine/json/JsonRecord.h"

namespace Tovane::BaseServices::SaveServices {

namespace JsonEntityDetail {

template <class T>
std::shared_ptr<BaseEntity> Read(const std::string& data, Engine::JsonConvention convention) {
    if (data.empty()) return nullptr;
    std::string error;
    const auto json = Engine::ParseJson(data, &error);
    if (!json) throw EntityReadError(error);
    if (!json->is_object()) throw EntityReadError("the text is not a JSON object");
    auto entity = std::make_shared<T>();
    try {
        Engine::JsonReader::FromJson(*json, *entity, convention, Engine::JsonPath());
    } catch (const std::exception& e) {
        throw EntityReadError(e.what());
    }
    return entity;
}

template <class T>
void SetField(T& self, const std::string& key, const Engine::Json& value, Engine::JsonConvention convention) {
    const Engine::Json current = Engine::JsonWriter::ToJson(self, convention);
    if (!current.contains(key)) throw EntityReadError("no field named \"" + key + "\"");
    Engine::Json one = Engine::Json::object();
    one[key] = value;
    T copy = self;
    try {
        Engine::JsonReader::FromJson(one, copy, convention, Engine::JsonPath());
    } catch (const std::exception& e) {
        throw EntityReadError(e.what());
    }
    self = std::move(copy);
}

} // namespace JsonEntityDetail

template <class T>
class RecordEntity : public BaseEntity {
public:
    std::string Serialize() const override { return Engine::ToJsonRecordText(Self()); }
    std::shared_ptr<BaseEntity> Derialize(const std::string& data) const override {
        return JsonEntityDetail::Read<T>(data, Engine::JsonConvention::Record);
    }
    void SetField(const std::string& key, const Engine::Json& value) override {
        JsonEntityDetail::SetField(Self(), key, value, Engine::JsonConvention::Record);
    }

private:
    const T& Self() const { return static_cast<const T&>(*this); }
    T& Self() { return static_cast<T&>(*this); }
};

template <class T>
class GeneralEntity : public BaseEntity {
public:
    std::string Serialize() const override {
        Engine::Json json = Engine::ToJsonGeneral(Self());
        json["Name"] = Name();
        return Engine::DumpJson(json);
    }
    std::shared_ptr<BaseEntity> Derialize(const std::string& data) const override {
        return JsonEntityDetail::Read<T>(data, Engine::JsonConvention::General);
    }
    void SetField(const std::string& key, const Engine::Json& value) override {
        JsonEntityDetail::SetField(Self(), key, value, Engine::JsonConvention::General);
    }

private:
    const T& Self() const { return static_cast<const T&>(*this); }
    T& Self() { return static_cast<T&>(*this); }
};

} // namespace Tovane::BaseServices::SaveServices

#pragma once
// The base of every save entity: one object per entity class, stored as one JSON text under its
// save key. RecordEntity and GeneralEntity implement the two text conventions for a record class.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/json/Json.h"
#include "engine/json/OrderedMap.h"

namespace Tovane::BaseServices::SaveServices {

// Field name to value, applied in insertion order by Update.
using FieldMap = Engine::OrderedMap<std::string, Engine::Json>;

// A save text that is present but is no valid entity, or a field update that cannot be applied.
class EntityReadError : public std::runtime_error {
public:
    explicit EntityReadError(const std::string& message) : std::runtime_error(message) {}
};

class BaseEntity {
public:
    virtual ~BaseEntity() = default;

    // The entity's save key, a fixed literal per class; it must equal the key it is registered under.
    virtual std::string Name() const = 0;
    // The entity as JSON text.
    virtual std::string Serialize() const = 0;
    // A new entity of this entity's class read from `data`; null for an empty text. Throws
    // EntityReadError when the text is present but not a valid entity.
    virtual std::shared_ptr<BaseEntity> Derialize(const std::string& data) const = 0;

    // SetField for each pair, in the map's order; stops at the first failure.
    void Update(const FieldMap& values) {
        for (const auto& [key, value] : values) SetField(key, value);
    }
    // Sets the field named `key` to `value`. Throws EntityReadError for an unknown name or a value
    // the field cannot take; the entity is then unchanged.
    virtual void SetField(const std::string& key, const Engine::Json& value) = 0;
};

} // namespace Tovane::BaseServices::SaveServices

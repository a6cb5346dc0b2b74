#pragma once
// What the player store's requests yield: a status with the reason when it is not Ok, and
// for reads the documents (an id and a JSON object of scalar fields).
#include <string>
#include <vector>

#include "engine/cloud/StoreStatus.h"
#include "engine/json/Json.h"

namespace Engine {

struct StoredDocument {
    std::string id;
    Json fields = Json::object();
};

struct StoreResult {
    StoreStatus status = StoreStatus::Failed;
    std::string error; // empty when Ok
    bool Ok() const { return status == StoreStatus::Ok; }
};

struct DocumentReadResult {
    StoreStatus status = StoreStatus::Failed; // Ok (found), NotFound or Failed
    std::string error;
    StoredDocument document; // meaningful when Ok
};

struct DocumentQueryResult {
    StoreStatus status = StoreStatus::Failed; // Ok or Failed
    std::string error;
    std::vector<StoredDocument> documents;
};

} // namespace Engine

#pragma once
// The player store: documents by collection and id, each a JSON object of scalar fields
// (null, booleans, numbers, strings). Every request runs off the main thread and completes on
// it; none throws. A player writes only documents whose id is the player's own user id.
#include <cstdint>
#include <string>

#include "engine/cloud/GuestAccount.h"
#include "engine/cloud/StoreResults.h"
#include "engine/json/Json.h"
#include "engine/tasks/Task.h"

namespace Engine {

class IDocumentStore {
public:
    virtual ~IDocumentStore() = default;

    // Records a new player with the secret's hash. Ok for a new uid and for a uid already held
    // with this same secret (a sign-in repeated after a lost answer); Refused for a uid held with
    // another secret.
    virtual Task<StoreResult> RegisterPlayer(GuestAccount account) = 0;

    // Sets the given fields of collection/id, creating the document when needed; fields not named
    // keep their values, and a null is stored as null. Refused when the writer's secret does not
    // match, when id is not the writer's uid, or when the fields break the limits of DocumentLimits.
    virtual Task<StoreResult> MergeWrite(GuestAccount writer, std::string collection, std::string id, Json fields) = 0;

    // One document: Ok with it, NotFound, or Failed.
    virtual Task<DocumentReadResult> Read(std::string collection, std::string id) = 0;

    // Documents whose `field` holds an integer in [minValue, maxValue], highest first, ties by id
    // ascending, at most `limit`.
    virtual Task<DocumentQueryResult> QueryRange(std::string collection, std::string field, std::int64_t minValue,
                                                 std::int64_t maxValue, int limit) = 0;
};

} // namespace Engine

#pragma once
// The shared player store on PostgreSQL, for a league of many players. Players connect with a
// client role that may only execute the request functions (see PostgresMigrations); when an
// owner connection is given, the migrations are applied before the first request. Requests run
// one at a time on a worker thread over one connection, re-opened once when it was lost.
#include <memory>
#include <string>

#include "engine/cloud/IDocumentStore.h"

namespace Engine {

class PostgresDocumentStore : public IDocumentStore {
public:
    // Connection strings (URLs or key=value lists) of the client and, optionally, the owner role.
    explicit PostgresDocumentStore(std::string clientUrl, std::string ownerUrl = {});
    ~PostgresDocumentStore() override;

    Task<StoreResult> RegisterPlayer(GuestAccount account) override;
    Task<StoreResult> MergeWrite(GuestAccount writer, std::string collection, std::string id, Json fields) override;
    Task<DocumentReadResult> Read(std::string collection, std::string id) override;
    Task<DocumentQueryResult> QueryRange(std::string collection, std::string field, std::int64_t minValue,
                                         std::int64_t maxValue, int limit) override;

private:
    struct Connection;
    std::shared_ptr<Connection> connection; // shared with requests still running on a worker
};

} // namespace Engine

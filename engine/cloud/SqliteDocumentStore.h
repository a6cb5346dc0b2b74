#pragma once
// The embedded player store: one SQLite file in the persistent data folder, made on first use.
// Secrets are kept as salted SHA-256 hashes; the league query is served by an index on the
// documents' integer fields. Requests run one at a time on a worker thread.
#include <memory>
#include <string>

#include "engine/cloud/IDocumentStore.h"

namespace Engine {

class SqliteDocumentStore : public IDocumentStore {
public:
    static constexpr const char* FileName = "player_store.sqlite";

    // The file FileName in the current persistent data folder.
    SqliteDocumentStore();
    explicit SqliteDocumentStore(std::string path);
    ~SqliteDocumentStore() override;

    Task<StoreResult> RegisterPlayer(GuestAccount account) override;
    Task<StoreResult> MergeWrite(GuestAccount writer, std::string collection, std::string id, Json fields) override;
    Task<DocumentReadResult> Read(std::string collection, std::string id) override;
    Task<DocumentQueryResult> QueryRange(std::string collection, std::string field, std::int64_t minValue,
                                         std::int64_t maxValue, int limit) override;

    const std::string& Path() const;

private:
    struct Database;
    std::shared_ptr<Database> database; // shared with requests still running on a worker
};

} // namespace Engine

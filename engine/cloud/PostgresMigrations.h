#pragma once
// The shared store's schema, made by numbered migrations recorded in quellor.schema_migrations
// and applied in order under an advisory lock, so game starts racing each other apply each once.
// Runs as the owner role; afterwards the client role is granted EXECUTE on the request functions
// and nothing else.
#include <string>

typedef struct pg_conn PGconn;

namespace Engine {

class PostgresMigrations {
public:
    // The newest schema version these migrations make.
    static int LatestVersion();
    // Applies what is missing and grants `clientRole`; throws std::runtime_error on failure.
    static void Apply(PGconn* ownerConnection, const std::string& clientRole);
};

} // namespace Engine

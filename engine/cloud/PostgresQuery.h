#pragma once
// One parameterised statement on a PostgreSQL connection (PQexecParams, text parameters).
// Values are never spliced into the SQL text. Failures throw PostgresError with the server's
// primary message only, which never holds parameter values.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace Engine {

struct PostgresError : std::runtime_error {
    PostgresError(const std::string& message, bool connectionLost) : std::runtime_error(message), connectionLost(connectionLost) {}
    bool connectionLost;
};

class PostgresQuery {
public:
    using Result = std::unique_ptr<PGresult, void (*)(PGresult*)>;
    static Result Run(PGconn* connection, const char* sql, const std::vector<std::string>& parameters = {});
};

} // namespace Engine

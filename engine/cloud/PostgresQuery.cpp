/*
 * Sends one statement, returns its owned result on success and turns other outcomes into an
 * exception that also tells whether the connection is gone, so a caller can decide to reconnect.
 */
#include "engine/cloud/PostgresQuery.h"

#include <libpq-fe.h>

namespace Engine {

PostgresQuery::Result PostgresQuery::Run(PGconn* connection, const char* sql, const std::vector<std::string>& parameters) {
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const std::string& p : parameters) values.push_back(p.c_str());
    Result result(PQexecParams(connection, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0),
                  PQclear);
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
    // Asked after the failure, when libpq has marked a broken connection as bad; a plain SQL error
    // leaves it CONNECTION_OK.
    const bool lost = PQstatus(connection) != CONNECTION_OK;
    const char* primary = result ? PQresultErrorField(result.get(), PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    std::string message = primary ? primary : PQerrorMessage(connection);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    throw PostgresError("PostgreSQL: " + message, lost);
}

} // namespace Engine

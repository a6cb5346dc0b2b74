/*
 * Turns each store operation into a call of one SQL function and translates the text or rows it
 * returns into store results. A request captures the shared Connection, so it can finish after the
 * store object is gone, and goes through Call, which holds a mutex, migrates first when an owner
 * string is set and opens the client connection on demand. Refusals come back as ordinary results,
 * while connection and statement failures leave the request as exceptions.
 */
#include "engine/cloud/PostgresDocumentStore.h"

#include <libpq-fe.h>
#include <mutex>

#include "engine/cloud/DocumentLimits.h"
#include "engine/cloud/PlayerAccountRules.h"
#include "engine/cloud/PostgresMigrations.h"
#include "engine/cloud/PostgresQuery.h"
#include "engine/cloud/StoreRequests.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

using ConnectionPtr = std::unique_ptr<PGconn, void (*)(PGconn*)>;

// Opens a connection; a server that does not answer gives up after a few seconds, so a request
// never holds a worker for long. Settings in the connection string win over these defaults.
ConnectionPtr Connect(const std::string& url) {
    // libpq lets later entries override earlier ones, so dbname stands last, and the final
    // argument 1 makes it expand the connection string there. A string with connect_timeout=20
    // thus replaces the 5 seconds given here.
    const char* keys[] = {"connect_timeout", "application_name", "options", "dbname", nullptr};
    const char* values[] = {"5", "quellor", "-c statement_timeout=10000", url.c_str(), nullptr};
    ConnectionPtr connection(PQconnectdbParams(keys, values, 1), PQfinish);
    if (!connection || PQstatus(connection.get()) != CONNECTION_OK) {
        std::string message = connection ? PQerrorMessage(connection.get()) : "out of memory";
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
        // Marked as lost, yet Call connects outside its try block, so a failed connect is not
        // retried.
        throw PostgresError("PostgreSQL: cannot connect: " + message, true);
    }
    return connection;
}

// The role named by a connection string, read without connecting.
std::string RoleOf(const std::string& url) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(url.c_str(), &error);
    if (!options) {
        std::string text = error ? error : "cannot be read";
        PQfreemem(error);
        throw std::runtime_error("the database connection setting " + text);
    }
    std::string role;
    // The array ends at an entry with a null keyword. Parsing fills in no defaults, so only a user
    // written in the string counts.
    for (PQconninfoOption* o = options; o->keyword; ++o)
        if (std::string_view(o->keyword) == "user" && o->val) role = o->val;
    PQconninfoFree(options);
    if (role.empty()) throw std::runtime_error("the client connection setting names no user");
    return role;
}

// The prefix must match the RETURN texts of the SQL functions. It is cut off, so "refused: at most
// 16 fields" becomes Refused with "at most 16 fields"; other text than this and "ok" counts as a
// failure.
StoreResult FromAnswer(const std::string& answer) {
    if (answer == "ok") return {StoreStatus::Ok, {}};
    constexpr std::string_view Refused = "refused: ";
    if (answer.starts_with(Refused)) return {StoreStatus::Refused, answer.substr(Refused.size())};
    return {StoreStatus::Failed, "unexpected answer from the store"};
}

Json ParseFields(const char* text) {
    std::string error;
    auto parsed = ParseJson(text, &error);
    if (!parsed || !parsed->is_object()) throw std::runtime_error("a stored document is not a JSON object: " + error);
    return std::move(*parsed);
}

} // namespace

// The mutex is held through the whole of Call, because a libpq connection cannot serve two threads
// at once; it also guards migrated. The two strings are set by the constructor before a request
// can exist.
struct PostgresDocumentStore::Connection {
    std::mutex mutex;
    std::string clientUrl;
    std::string ownerUrl;
    bool migrated = false;
    ConnectionPtr client{nullptr, PQfinish};

    // Runs one request function, opening (or re-opening, once, after a lost connection) as needed.
    PostgresQuery::Result Call(const char* sql, const std::vector<std::string>& parameters) {
        std::lock_guard lock(mutex);
        // The flag is set after Apply returns, so a failed migration throws and the next call
        // tries again. The owner connection closes at the end of this block.
        if (!migrated && !ownerUrl.empty()) {
            ConnectionPtr owner = Connect(ownerUrl);
            PostgresMigrations::Apply(owner.get(), RoleOf(clientUrl));
            migrated = true;
        }
        // Attempt 0 may find that the connection has died; it is dropped and attempt 1 uses a new
        // one. If the loss came after the statement took effect, it runs twice, so the SQL
        // functions must bear repetition: register_player answers ok to the same secret again, and
        // write_document merges the same fields again.
        for (int attempt = 0;; ++attempt) {
            if (!client) client = Connect(clientUrl);
            try {
                return PostgresQuery::Run(client.get(), sql, parameters);
            } catch (const PostgresError& e) {
                if (!e.connectionLost || attempt > 0) throw;
                client.reset();
            }
        }
    }
};

PostgresDocumentStore::PostgresDocumentStore(std::string clientUrl, std::string ownerUrl)
    : connection(std::make_shared<Connection>()) {
    connection->clientUrl = std::move(clientUrl);
    connection->ownerUrl = std::move(ownerUrl);
}

PostgresDocumentStore::~PostgresDocumentStore() = default;

Task<StoreResult> PostgresDocumentStore::RegisterPlayer(GuestAccount account) {
    return RunStoreRequest<StoreResult>([c = connection, account = std::move(account)]() -> StoreResult {
        const auto result = c->Call("SELECT quellor.register_player($1, $2)", {account.userId, account.secret});
        return FromAnswer(PQgetvalue(result.get(), 0, 0));
    });
}

Task<StoreResult> PostgresDocumentStore::MergeWrite(GuestAccount writer, std::string collection, std::string id, Json fields) {
    return RunStoreRequest<StoreResult>([c = connection, writer = std::move(writer), collection = std::move(collection),
                                         id = std::move(id), fields = std::move(fields)]() -> StoreResult {
        // The server checks again; refusing here spares a round trip for what it would refuse.
        if (auto error = DocumentLimits::CheckFields(fields)) return {StoreStatus::Refused, *error};
        const auto result = c->Call("SELECT quellor.write_document($1, $2, $3, $4, $5::jsonb)",
                                    {writer.userId, writer.secret, collection, id, DumpJson(fields)});
        return FromAnswer(PQgetvalue(result.get(), 0, 0));
    });
}

Task<DocumentReadResult> PostgresDocumentStore::Read(std::string collection, std::string id) {
    return RunStoreRequest<DocumentReadResult>([c = connection, collection = std::move(collection),
                                                id = std::move(id)]() -> DocumentReadResult {
        const auto result = c->Call("SELECT quellor.read_document($1, $2)", {collection, id});
        // The function returns a single value, so a missing document still gives one row, holding
        // SQL null; a row count would not reveal it.
        if (PQgetisnull(result.get(), 0, 0)) return {StoreStatus::NotFound, {}, {}};
        return {StoreStatus::Ok, {}, StoredDocument{id, ParseFields(PQgetvalue(result.get(), 0, 0))}};
    });
}

Task<DocumentQueryResult> PostgresDocumentStore::QueryRange(std::string collection, std::string field, std::int64_t minValue,
                                                            std::int64_t maxValue, int limit) {
    return RunStoreRequest<DocumentQueryResult>([c = connection, collection = std::move(collection), field = std::move(field),
                                                 minValue, maxValue, limit]() -> DocumentQueryResult {
        DocumentQueryResult out{StoreStatus::Ok, {}, {}};
        // The limit is passed as it is and clamped to 0 through 1000 by the SQL function. Rows
        // arrive with the highest value first, and the loop below keeps that order.
        const auto result = c->Call("SELECT id, fields FROM quellor.query_range($1, $2, $3::bigint, $4::bigint, $5::integer)",
                                    {collection, field, std::to_string(minValue), std::to_string(maxValue),
                                     std::to_string(limit)});
        const int rows = PQntuples(result.get());
        for (int row = 0; row < rows; ++row)
            out.documents.push_back({PQgetvalue(result.get(), row, 0), ParseFields(PQgetvalue(result.get(), row, 1))});
        return out;
    });
}

} // namespace Engine

/*
 * Keeps accounts and JSON documents in one local database file. A request captures the shared
 * Database, locks its mutex, opens the file on first use and works through short-lived prepared
 * statements. A merge write verifies the secret, then updates the document and its rows in
 * document_integers in one transaction; the range query finds documents through those rows. Broken
 * rules come back as Refused, while SQLite errors and unreadable documents are thrown.
 */
#include "engine/cloud/SqliteDocumentStore.h"

#include <mutex>
#include <sqlite3.h>
#include <stdexcept>

#include "engine/cloud/DocumentLimits.h"
#include "engine/cloud/PlayerAccountRules.h"
#include "engine/cloud/SecretHash.h"
#include "engine/cloud/StoreRequests.h"
#include "engine/platform/Paths.h"

namespace Engine {

namespace {

// The file's schema version, kept in SQLite's user_version.
constexpr int SchemaVersion = 1;

// Each statement commits on its own, so user_version is set last: a run cut short leaves it at 0,
// and the next open repeats the script, which IF NOT EXISTS permits. The number must match
// SchemaVersion. No foreign key ties document_integers to documents, so the code has to keep them
// in step.
constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS players (
    uid TEXT PRIMARY KEY,
    salt TEXT NOT NULL,
    secret_hash TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS documents (
    collection TEXT NOT NULL,
    id TEXT NOT NULL,
    fields TEXT NOT NULL,
    PRIMARY KEY (collection, id)
);
CREATE TABLE IF NOT EXISTS document_integers (
    collection TEXT NOT NULL,
    id TEXT NOT NULL,
    field TEXT NOT NULL,
    value INTEGER NOT NULL,
    PRIMARY KEY (collection, id, field)
);
CREATE INDEX IF NOT EXISTS document_integers_range ON document_integers (collection, field, value DESC, id);
PRAGMA user_version = 1;
)sql";

// Owns one prepared statement for its scope. Parameters count from 1 and columns from 0. It must
// be gone before the connection closes, since sqlite3_close refuses while statements remain.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("SQLite prepare: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may be bound.
        Check(sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int index, std::int64_t value) {
        Check(sqlite3_bind_int64(statement, index, value));
        return *this;
    }
    // True while a row is available.
    bool Step() {
        // An INSERT or DELETE here completes in one step and gives false, so callers that write
        // ignore the result; failures throw.
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db));
    }
    std::string Text(int column) const {
        // The text is fetched before its byte count, since fetching may convert the value. A NULL
        // column gives an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
    }

private:
    void Check(int rc) const {
        if (rc != SQLITE_OK) throw std::runtime_error(std::string("SQLite bind: ") + sqlite3_errmsg(db));
    }
    sqlite3* db;
    sqlite3_stmt* statement = nullptr;
};

void Execute(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("SQLite: " + text);
    }
}

StoreResult Refused(std::string why) { return {StoreStatus::Refused, std::move(why)}; }

Json ParseFields(const std::string& text) {
    std::string error;
    auto parsed = ParseJson(text, &error);
    if (!parsed || !parsed->is_object()) throw std::runtime_error("a stored document is not a JSON object: " + error);
    return std::move(*parsed);
}

} // namespace

// Shared by the store and its running requests; the last holder closes the file. Verify expects
// the mutex held and Open to have succeeded, because it uses db directly.
struct SqliteDocumentStore::Database {
    std::mutex mutex;
    std::string path;
    sqlite3* db = nullptr;

    ~Database() {
        if (db) sqlite3_close(db);
    }

    // Opens the file and brings its schema up to date; called under the mutex.
    sqlite3* Open() {
        if (db) return db;
        sqlite3* opened = nullptr;
        if (sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                            nullptr) != SQLITE_OK) {
            // A failed open usually still yields a handle, which holds the error text, so the text
            // is copied before closing.
            std::string error = opened ? sqlite3_errmsg(opened) : "out of memory";
            sqlite3_close(opened);
            throw std::runtime_error("cannot open " + path + ": " + error);
        }
        try {
            sqlite3_busy_timeout(opened, 5000);
            Statement version(opened, "PRAGMA user_version");
            // A new file reports 0 and gets the schema, a file at 1 is left as it is, and one at 2
            // or more is refused.
            const int current = version.Step() ? std::stoi(version.Text(0)) : 0;
            if (current > SchemaVersion)
                throw std::runtime_error(path + " was written by a newer version (schema " + std::to_string(current) + ")");
            if (current < SchemaVersion) Execute(opened, Schema);
        } catch (...) {
            // Unwinding has already finalised the version statement, so the close can succeed; db
            // is still null, so the next request tries again.
            sqlite3_close(opened);
            throw;
        }
        db = opened;
        return db;
    }

    // Whether `account` is registered with this secret.
    bool Verify(const GuestAccount& account) {
        Statement find(db, "SELECT salt, secret_hash FROM players WHERE uid = ?1");
        find.Bind(1, account.userId);
        if (!find.Step()) return false;
        return SecretHash::Matches(find.Text(0), account.secret, find.Text(1));
    }
};

SqliteDocumentStore::SqliteDocumentStore() : SqliteDocumentStore(Paths::Combine(Paths::PersistentDataPath(), FileName)) {}

SqliteDocumentStore::SqliteDocumentStore(std::string path) : database(std::make_shared<Database>()) {
    database->path = std::move(path);
}

SqliteDocumentStore::~SqliteDocumentStore() = default;

const std::string& SqliteDocumentStore::Path() const { return database->path; }

Task<StoreResult> SqliteDocumentStore::RegisterPlayer(GuestAccount account) {
    return RunStoreRequest<StoreResult>([d = database, account = std::move(account)]() -> StoreResult {
        if (!PlayerAccountRules::IsValidAccount(account)) return Refused("not a valid guest account");
        std::lock_guard lock(d->mutex);
        sqlite3* db = d->Open();
        Statement find(db, "SELECT 1 FROM players WHERE uid = ?1");
        find.Bind(1, account.userId);
        // Registering again with the same secret succeeds, so the call can be repeated; another
        // secret does not replace the stored one.
        if (find.Step()) {
            if (d->Verify(account)) return {StoreStatus::Ok, {}};
            return Refused("the user id is already registered");
        }
        const std::string salt = SecretHash::NewSalt();
        Statement insert(db, "INSERT INTO players (uid, salt, secret_hash) VALUES (?1, ?2, ?3)");
        insert.Bind(1, account.userId).Bind(2, salt).Bind(3, SecretHash::Hash(salt, account.secret)).Step();
        return {StoreStatus::Ok, {}};
    });
}

Task<StoreResult> SqliteDocumentStore::MergeWrite(GuestAccount writer, std::string collection, std::string id, Json fields) {
    return RunStoreRequest<StoreResult>([d = database, writer = std::move(writer), collection = std::move(collection),
                                         id = std::move(id), fields = std::move(fields)]() -> StoreResult {
        if (auto error = DocumentLimits::CheckName(collection)) return Refused("collection: " + *error);
        if (auto error = DocumentLimits::CheckFields(fields)) return Refused(*error);
        if (id != writer.userId) return Refused("a player writes only its own documents");
        std::lock_guard lock(d->mutex);
        sqlite3* db = d->Open();
        if (!d->Verify(writer)) return Refused("the player's secret does not match");
        // Takes the write lock at once, so no other process can change the document between the
        // read and the write; the mutex covers only requests sharing this Database.
        Execute(db, "BEGIN IMMEDIATE");
        try {
            Json merged = Json::object();
            {
                Statement read(db, "SELECT fields FROM documents WHERE collection = ?1 AND id = ?2");
                read.Bind(1, collection).Bind(2, id);
                if (read.Step()) merged = ParseFields(read.Text(0));
            }
            // Fields sent replace those of the same name and the rest stay. A null value is stored
            // as null and does not remove the field.
            for (const auto& [name, value] : fields.items()) merged[name] = value;
            if (merged.size() > DocumentLimits::MaxFields) {
                // This return does not pass through the catch block, so the transaction is ended
                // here.
                Execute(db, "ROLLBACK");
                return Refused("a document holds at most " + std::to_string(DocumentLimits::MaxFields) + " fields");
            }
            Statement write(db, "INSERT INTO documents (collection, id, fields) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT (collection, id) DO UPDATE SET fields = excluded.fields");
            write.Bind(1, collection).Bind(2, id).Bind(3, DumpJson(merged)).Step();
            for (const auto& [name, value] : fields.items()) {
                // The old index row goes even when the new value is no integer; otherwise a field
                // changed from 7 to "x" would still be found by a range around 7.
                Statement drop(db, "DELETE FROM document_integers WHERE collection = ?1 AND id = ?2 AND field = ?3");
                drop.Bind(1, collection).Bind(2, id).Bind(3, name).Step();
                if (auto number = PlayerAccountRules::IndexedInteger(value)) {
                    Statement add(db, "INSERT INTO document_integers (collection, id, field, value) VALUES (?1, ?2, ?3, ?4)");
                    add.Bind(1, collection).Bind(2, id).Bind(3, name).Bind(4, *number).Step();
                }
            }
            Execute(db, "COMMIT");
        } catch (...) {
            // The result is ignored because SQLite may already have rolled back by itself, and a
            // second error must not hide the first. A transaction left open would make the next
            // BEGIN fail.
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        return {StoreStatus::Ok, {}};
    });
}

Task<DocumentReadResult> SqliteDocumentStore::Read(std::string collection, std::string id) {
    return RunStoreRequest<DocumentReadResult>([d = database, collection = std::move(collection),
                                                id = std::move(id)]() -> DocumentReadResult {
        std::lock_guard lock(d->mutex);
        Statement read(d->Open(), "SELECT fields FROM documents WHERE collection = ?1 AND id = ?2");
        read.Bind(1, collection).Bind(2, id);
        if (!read.Step()) return {StoreStatus::NotFound, {}, {}};
        return {StoreStatus::Ok, {}, StoredDocument{id, ParseFields(read.Text(0))}};
    });
}

Task<DocumentQueryResult> SqliteDocumentStore::QueryRange(std::string collection, std::string field, std::int64_t minValue,
                                                          std::int64_t maxValue, int limit) {
    return RunStoreRequest<DocumentQueryResult>([d = database, collection = std::move(collection), field = std::move(field),
                                                 minValue, maxValue, limit]() -> DocumentQueryResult {
        DocumentQueryResult result{StoreStatus::Ok, {}, {}};
        // SQLite reads a negative LIMIT as no limit, so zero and below are answered here with Ok
        // and no documents, before the file is touched.
        const int capped = std::min(limit, DocumentLimits::MaxQueryLimit);
        if (capped <= 0 || minValue > maxValue) return result;
        std::lock_guard lock(d->mutex);
        // The conditions and the ordering follow the columns of document_integers_range, so SQLite
        // can walk the index instead of sorting. Values 9, 7, 7 with ids c, b, a come back as c,
        // a, b.
        Statement query(d->Open(), "SELECT d.id, d.fields FROM document_integers i "
                                   "JOIN documents d ON d.collection = i.collection AND d.id = i.id "
                                   "WHERE i.collection = ?1 AND i.field = ?2 AND i.value BETWEEN ?3 AND ?4 "
                                   "ORDER BY i.value DESC, i.id LIMIT ?5");
        query.Bind(1, collection).Bind(2, field).Bind(3, minValue).Bind(4, maxValue).Bind(5, static_cast<std::int64_t>(capped));
        while (query.Step()) result.documents.push_back({query.Text(0), ParseFields(query.Text(1))});
        return result;
    });
}

} // namespace Engine

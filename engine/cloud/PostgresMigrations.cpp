/*
 * Builds the database side of the store, its tables, request functions and rights, from a list of
 * versioned SQL statements. Apply takes an advisory lock, makes sure the schema and the version
 * table exist, reads the highest recorded version, runs and records each newer migration, then
 * grants the client role and commits. The SQL write function keeps document_integers in step with
 * documents, and the range function finds documents through it, so a change to one has to consider
 * the other.
 */
#include "engine/cloud/PostgresMigrations.h"

#include <libpq-fe.h>
#include <stdexcept>
#include <vector>

#include "engine/cloud/PostgresQuery.h"

namespace Engine {

namespace {

// Versions must be above 0 and rise through the list, because Apply compares them with the highest
// recorded number: a version 1 added after version 2 would not run where 2 is already recorded.
struct Migration {
    int version;
    // Each entry holds one SQL command, since PQexecParams accepts no more per call. Order
    // matters: documents must exist before the foreign key that refers to it, and the blanket
    // REVOKE on functions reaches just those already created, so grant_client, created later, has
    // its own.
    std::vector<const char*> statements;
};

// Requests run as SECURITY DEFINER functions with a fixed search path, so the client role
// needs no table rights; reads are open, writes check the writer's secret against its hash.
const std::vector<Migration>& Migrations() {
    // write_document merges: stored {"a":1,"b":2} with {"b":3} gives {"a":1,"b":3}. The limit of
    // 16 fields is tested on the input and again after merging, as 10 stored and 10 other new
    // names pass alone but make 20. Written fields have their index rows deleted and, for
    // integers, added again, so a field changed from 7 to text leaves the range query. Integers of
    // up to 18 digits are indexed, which fit bigint; 1.5 is stored but not indexed.
    static const std::vector<Migration> list = {
        {1,
         {
             "CREATE EXTENSION IF NOT EXISTS pgcrypto WITH SCHEMA quellor",
             R"sql(CREATE TABLE quellor.players (
                 uid text COLLATE "C" PRIMARY KEY CHECK (uid ~ '^[A-Za-z0-9]{28}$'),
                 secret_hash text NOT NULL,
                 created_at timestamptz NOT NULL DEFAULT now()))sql",
             R"sql(CREATE TABLE quellor.documents (
                 collection text COLLATE "C" NOT NULL,
                 id text COLLATE "C" NOT NULL,
                 fields jsonb NOT NULL CHECK (jsonb_typeof(fields) = 'object'),
                 updated_at timestamptz NOT NULL DEFAULT now(),
                 PRIMARY KEY (collection, id)))sql",
             R"sql(CREATE TABLE quellor.document_integers (
                 collection text COLLATE "C" NOT NULL,
                 id text COLLATE "C" NOT NULL,
                 field text COLLATE "C" NOT NULL,
                 value bigint NOT NULL,
                 PRIMARY KEY (collection, id, field),
                 FOREIGN KEY (collection, id) REFERENCES quellor.documents ON DELETE CASCADE))sql",
             // The league query: equal collection and field, a value range, highest first, ties by id.
             "CREATE INDEX document_integers_range ON quellor.document_integers (collection, field, value DESC, id)",
             "REVOKE ALL ON ALL TABLES IN SCHEMA quellor FROM PUBLIC",
             R"sql(CREATE FUNCTION quellor.register_player(p_uid text, p_secret text) RETURNS text
                 LANGUAGE plpgsql SECURITY DEFINER SET search_path = quellor, pg_temp AS $fn$
             DECLARE stored text;
             BEGIN
                 IF p_uid IS NULL OR p_uid !~ '^[A-Za-z0-9]{28}$' OR p_secret IS NULL
                    OR length(p_secret) < 16 OR length(p_secret) > 128 THEN
                     RETURN 'refused: not a valid guest account';
                 END IF;
                 INSERT INTO players (uid, secret_hash) VALUES (p_uid, crypt(p_secret, gen_salt('bf', 8)))
                     ON CONFLICT (uid) DO NOTHING;
                 IF FOUND THEN RETURN 'ok'; END IF;
                 SELECT secret_hash INTO stored FROM players WHERE uid = p_uid;
                 IF stored = crypt(p_secret, stored) THEN RETURN 'ok'; END IF;
                 RETURN 'refused: the user id is already registered';
             END $fn$)sql",
             R"sql(CREATE FUNCTION quellor.write_document(p_uid text, p_secret text, p_collection text, p_id text, p_fields jsonb)
                 RETURNS text LANGUAGE plpgsql SECURITY DEFINER SET search_path = quellor, pg_temp AS $fn$
             DECLARE
                 stored text;
                 merged jsonb;
                 entry record;
             BEGIN
                 IF p_collection IS NULL OR p_collection !~ '^[A-Za-z0-9_]{1,64}$' THEN
                     RETURN 'refused: not a valid collection name';
                 END IF;
                 IF p_id IS NULL OR p_id IS DISTINCT FROM p_uid THEN
                     RETURN 'refused: a player writes only its own documents';
                 END IF;
                 IF p_fields IS NULL OR jsonb_typeof(p_fields) <> 'object' THEN
                     RETURN 'refused: the fields must be a JSON object';
                 END IF;
                 IF (SELECT count(*) FROM jsonb_object_keys(p_fields)) > 16 THEN
                     RETURN 'refused: at most 16 fields';
                 END IF;
                 FOR entry IN SELECT key, value FROM jsonb_each(p_fields) LOOP
                     IF entry.key !~ '^[A-Za-z0-9_]{1,64}$' THEN RETURN 'refused: not a valid field name'; END IF;
                     IF jsonb_typeof(entry.value) IN ('object', 'array') THEN
                         RETURN 'refused: field ' || entry.key || ' must hold a scalar';
                     END IF;
                     IF jsonb_typeof(entry.value) = 'string' AND octet_length(entry.value #>> '{}') > 256 THEN
                         RETURN 'refused: field ' || entry.key || ' is longer than 256 bytes';
                     END IF;
                 END LOOP;
                 SELECT secret_hash INTO stored FROM players WHERE uid = p_uid;
                 IF stored IS NULL OR stored <> crypt(p_secret, stored) THEN
                     RETURN 'refused: the player''s secret does not match';
                 END IF;
                 SELECT fields INTO merged FROM documents WHERE collection = p_collection AND id = p_id FOR UPDATE;
                 merged := coalesce(merged, '{}'::jsonb) || p_fields;
                 IF (SELECT count(*) FROM jsonb_object_keys(merged)) > 16 THEN
                     RETURN 'refused: a document holds at most 16 fields';
                 END IF;
                 INSERT INTO documents (collection, id, fields) VALUES (p_collection, p_id, merged)
                     ON CONFLICT (collection, id) DO UPDATE SET fields = excluded.fields, updated_at = now();
                 DELETE FROM document_integers
                     WHERE collection = p_collection AND id = p_id AND field IN (SELECT jsonb_object_keys(p_fields));
                 INSERT INTO document_integers (collection, id, field, value)
                     SELECT p_collection, p_id, key, (value #>> '{}')::bigint FROM jsonb_each(p_fields)
                     WHERE jsonb_typeof(value) = 'number' AND (value #>> '{}') ~ '^-?[0-9]{1,18}$';
                 RETURN 'ok';
             END $fn$)sql",
             R"sql(CREATE FUNCTION quellor.read_document(p_collection text, p_id text) RETURNS jsonb
                 LANGUAGE sql STABLE SECURITY DEFINER SET search_path = quellor, pg_temp AS $fn$
                 SELECT fields FROM documents WHERE collection = p_collection AND id = p_id
             $fn$)sql",
             R"sql(CREATE FUNCTION quellor.query_range(p_collection text, p_field text, p_min bigint, p_max bigint, p_limit integer)
                 RETURNS TABLE (id text, fields jsonb)
                 LANGUAGE sql STABLE SECURITY DEFINER SET search_path = quellor, pg_temp AS $fn$
                 SELECT d.id, d.fields FROM document_integers i
                 JOIN documents d ON d.collection = i.collection AND d.id = i.id
                 WHERE i.collection = p_collection AND i.field = p_field AND i.value BETWEEN p_min AND p_max
                 ORDER BY i.value DESC, i.id
                 LIMIT greatest(least(p_limit, 1000), 0)
             $fn$)sql",
             // Functions are executable by everyone unless revoked; the client role is granted below.
             "REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA quellor FROM PUBLIC",
             R"sql(CREATE FUNCTION quellor.grant_client(p_role text) RETURNS void
                 LANGUAGE plpgsql SET search_path = quellor, pg_temp AS $fn$
             BEGIN
                 EXECUTE format('GRANT USAGE ON SCHEMA quellor TO %I', p_role);
                 EXECUTE format('GRANT EXECUTE ON FUNCTION quellor.register_player(text, text), '
                     'quellor.write_document(text, text, text, text, jsonb), quellor.read_document(text, text), '
                     'quellor.query_range(text, text, bigint, bigint, integer) TO %I', p_role);
             END $fn$)sql",
             "REVOKE EXECUTE ON FUNCTION quellor.grant_client(text) FROM PUBLIC",
         }},
    };
    return list;
}

} // namespace

// Takes the last entry without searching for the highest, so the list must be ascending and not
// empty.
int PostgresMigrations::LatestVersion() { return Migrations().back().version; }

// The connection must have no transaction open, as this begins and ends its own. PostgreSQL can
// roll back schema changes, so a failing statement undoes the tables, functions, version rows and
// grants of this run together.
void PostgresMigrations::Apply(PGconn* connection, const std::string& clientRole) {
    PostgresQuery::Run(connection, "BEGIN");
    try {
        // One game start migrates at a time; the others wait here and then find nothing to do.
        PostgresQuery::Run(connection, "SELECT pg_advisory_xact_lock(7215001)");
        // Both creations run on every call, before a version can be read. They follow the lock
        // because IF NOT EXISTS alone does not stop two sessions creating the same object from
        // colliding.
        PostgresQuery::Run(connection, "CREATE SCHEMA IF NOT EXISTS quellor");
        PostgresQuery::Run(connection, "CREATE TABLE IF NOT EXISTS quellor.schema_migrations ("
                                       "version integer PRIMARY KEY, applied_at timestamptz NOT NULL DEFAULT now())");
        // The maximum of an empty table is null; coalesce makes it 0, so a new database runs the
        // whole list.
        const auto applied = PostgresQuery::Run(connection, "SELECT coalesce(max(version), 0) FROM quellor.schema_migrations");
        const int current = std::stoi(PQgetvalue(applied.get(), 0, 0));
        for (const Migration& migration : Migrations()) {
            // A recorded version is not run again, so editing the SQL of an existing entry reaches
            // new databases alone; others need a further entry with a higher number.
            if (migration.version <= current) continue;
            for (const char* statement : migration.statements) PostgresQuery::Run(connection, statement);
            PostgresQuery::Run(connection, "INSERT INTO quellor.schema_migrations (version) VALUES ($1::integer)",
                               {std::to_string(migration.version)});
        }
        PostgresQuery::Run(connection, "SELECT quellor.grant_client($1)", {clientRole});
        // Ending the transaction also releases the advisory lock, so a waiting start reads the
        // version rows just committed.
        PostgresQuery::Run(connection, "COMMIT");
    } catch (...) {
        // Calls PQexec directly, since Run would throw if the rollback failed on a broken
        // connection and so replace the original error.
        PQclear(PQexec(connection, "ROLLBACK"));
        throw;
    }
}

} // namespace Engine

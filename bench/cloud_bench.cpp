// The league query on the shared PostgreSQL store with 100,000 players (aim: under 5 ms).
// Needs QUELLOR_BENCH_DATABASE_URL (client role) and QUELLOR_BENCH_DATABASE_OWNER_URL (owner,
// seeds the players directly); skips without them.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"
#include <cstdlib>
#include <libpq-fe.h>
#include <string>

#include "engine/cloud/PostgresMigrations.h"
#include "engine/cloud/PostgresQuery.h"

namespace {

// Bound as $1 of the seeding insert, so the seeded ids run from p1 to p100000.
constexpr int Players = 100000;

// PQconnectdb hands back a connection object even when connecting fails, so the status has to be
// checked and the failed object freed here. The caller gets either an open connection, which it
// must close with PQfinish, or null.
PGconn* Connect(const char* url) {
    PGconn* c = PQconnectdb(url);
    if (PQstatus(c) != CONNECTION_OK) {
        PQfinish(c);
        return nullptr;
    }
    return c;
}

// The benchmark library may call this function several times while it settles on an iteration
// count, and each call migrates and seeds again. Only the range-for over state is timed.
void LeagueQuery(benchmark::State& state) {
    const char* client = std::getenv("QUELLOR_BENCH_DATABASE_URL");
    const char* owner = std::getenv("QUELLOR_BENCH_DATABASE_OWNER_URL");
    if (!client || !owner) {
        state.SkipWithError("set QUELLOR_BENCH_DATABASE_URL and QUELLOR_BENCH_DATABASE_OWNER_URL");
        return;
    }
    PGconn* ownerConnection = Connect(owner);
    PGconn* clientConnection = Connect(client);
    if (!ownerConnection || !clientConnection) {
        state.SkipWithError("cannot connect");
        return;
    }
    // The string belongs to the client connection, so it must not be used after
    // PQfinish(clientConnection).
    const char* role = PQuser(clientConnection);
    Engine::PostgresMigrations::Apply(ownerConnection, role);
    // Seeded straight into the tables: registering 100,000 players through the hashed path
    // would take minutes and measure nothing about the query.
    Engine::PostgresQuery::Run(ownerConnection, "DELETE FROM quellor.documents WHERE collection = 'bench_users'");
    // 7919 shares no factor with 3000, so each run of 3000 players takes every cup from 0 to 2999
    // once: p1 gets 1919, p2 gets 838. More than 6,500 players therefore fall between 100 and 300.
    // The product is integer arithmetic and peaks at 791,900,000, within the 32-bit range.
    Engine::PostgresQuery::Run(ownerConnection,
                               "INSERT INTO quellor.documents (collection, id, fields) "
                               "SELECT 'bench_users', 'p' || g, jsonb_build_object('player_id', 'p' || g, "
                               "'player_name', 'Player_' || g, 'player_cup', (g * 7919) % 3000) "
                               "FROM generate_series(1, $1::integer) g",
                               {std::to_string(Players)});
    // Reads the cups back from the documents just inserted, so it must follow that insert. The ->>
    // operator yields text, hence the cast to bigint.
    Engine::PostgresQuery::Run(ownerConnection,
                               "INSERT INTO quellor.document_integers (collection, id, field, value) "
                               "SELECT collection, id, 'player_cup', (fields->>'player_cup')::bigint "
                               "FROM quellor.documents WHERE collection = 'bench_users'");
    // Gives the planner statistics for the freshly loaded rows; without it the plan could rest on
    // the table's earlier state.
    Engine::PostgresQuery::Run(ownerConnection, "ANALYZE quellor.document_integers");
    for (auto _ : state) {
        // Runs as the client role, and the time includes the round trip to the server and the
        // freeing of the result.
        auto result = Engine::PostgresQuery::Run(
            clientConnection, "SELECT id, fields FROM quellor.query_range($1, $2, $3::bigint, $4::bigint, $5::integer)",
            {"bench_users", "player_cup", "100", "300", "50"});
        benchmark::DoNotOptimize(PQntuples(result.get()));
    }
    Engine::PostgresQuery::Run(ownerConnection, "DELETE FROM quellor.documents WHERE collection = 'bench_users'");
    PQfinish(clientConnection);
    PQfinish(ownerConnection);
}
BENCHMARK(LeagueQuery)->Unit(benchmark::kMillisecond);

} // namespace

QUELLOR_BENCHMARK_MAIN()
